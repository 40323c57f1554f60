#pragma once

#include <QString>

namespace kelpo {

/// Whether what the card's reader has done may be shown to whoever is at this desk: in the reader mode only with the
/// card's keyword, which must not be empty; the staff need none.
bool unlocksOwnRecord(const QString& card, const QString& keyword);

}  // namespace kelpo
