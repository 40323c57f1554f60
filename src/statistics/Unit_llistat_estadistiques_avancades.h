#pragma once

#include <QDate>
#include <QStringList>

#include "platform/database/value.h"

namespace kelpo {

/// The counts of a movement over a period, grouped by one, two or three levels, with a total for each group.
struct Tform_llistat_estadistiques_avancades {
    QString movement;
    QStringList levels;
    QDate first, last;
    db::Records counts;  ///< As `countMovements` gives them.

    void print() const;
};

}  // namespace kelpo
