#pragma once

#include <QDateTime>

namespace kelpo {

/// The one clock: nothing else asks the machine for the date or the time.
QDateTime now();
QDate today();

/// Holds the clock at a moment; an invalid one lets it run again.
void setClock(const QDateTime& moment);

}  // namespace kelpo
