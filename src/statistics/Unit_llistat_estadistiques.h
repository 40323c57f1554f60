#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The counters of one stored day, on one page.
struct Tform_llistat_estadistiques {
    db::Record day;

    /// Always in the preview, from where the user prints it.
    void print() const;
};

/// Says so when no row holds that day.
void printDailyCounters(QDate day);

}  // namespace kelpo
