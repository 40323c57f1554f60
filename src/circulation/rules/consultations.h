#pragma once

#include "circulation/rules/loans.h"

/// The use of a document in the reading room is a row of the anonymous reader, born ended.
namespace kelpo {

/// Throws a Refusal while the document is lent or reserved.
void recordConsultation(const QString& number);

}  // namespace kelpo
