#pragma once

#include "platform/database/value.h"

/// The labels that wait to be printed. All desks share the queue, and a document may be in it more than once.
namespace kelpo {

/// Queues nothing when neither label is wanted.
void queueLabels(const QString& number, bool barcode, bool spine);

/// Each entry with what its labels show. `document` is blank when the number is no longer in the catalogue.
db::Records queuedLabels();

/// Takes out one entry like each of these, and leaves whatever was queued since they were read.
void unqueueLabels(const db::Records& entries);

}  // namespace kelpo
