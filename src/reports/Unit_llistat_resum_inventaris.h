#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The summary of one finished inventory, from its results row.
struct Tform_llistat_resum_inventaris {
    db::Record results;

    void print() const;
};

}  // namespace kelpo
