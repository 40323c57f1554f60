#pragma once

#include "platform/database/database.h"

namespace kelpo {

bool documentExists(const QString& number);

/// Who saved a card, and when: "ANNA (10/03/2025)".
QString cataloguerStamp();

/// A document of which only this much is known yet. The number is stored as given, padded or not.
void addDocumentForReview(const QString& number, const QString& title, const QString& support,
                          const QString& availability);

}  // namespace kelpo
