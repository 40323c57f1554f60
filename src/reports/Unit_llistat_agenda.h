#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// The entries of one day, as the agenda shows them. It is always previewed.
struct Tform_llistat_agenda {
    QDate day;
    db::Records entries;

    void print() const;
};

}  // namespace kelpo
