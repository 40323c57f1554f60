#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace kelpo {

struct DailyCheck {
    int step;
    QString label;  ///< Shown while it runs; empty leaves the former one.
    std::function<bool()> isWanted;
    /// Gives the task that it found, or an empty text.
    std::function<QString()> run;
};

/// The cover prepares in the first step and finishes in the last.
inline constexpr int firstDailyStep = 1, lastDailyStep = 23;

/// What the steps between those do, in order. A step may have several checks, or none.
const std::vector<DailyCheck>& dailyChecks();

}  // namespace kelpo
