#pragma once

#include <QDate>
#include <array>
#include <optional>

namespace kelpo {

/// How a periodical's issues or an agenda entry's occurrences follow each other.
enum class Recurrence { Daily, Weekly, Monthly };

/// The date that follows `base`: `every` days; on the first ticked weekday after it (`ticked[0]` Monday to
/// `ticked[6]` Sunday) when weekly every 1 week, or `every` weeks otherwise; monthly, in the first ticked month after
/// it (`ticked[0]` January to `ticked[11]` December), adding a month at a time, so that a day moved back to the end of
/// a shorter month stays moved back. Nothing when no weekday or month is ticked where one is needed.
std::optional<QDate> nextOccurrence(Recurrence kind, int every, const std::array<bool, 12>& ticked, QDate base);

}  // namespace kelpo
