#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// Tells a reader the keyword of the reader mode. It prints the card as it is given, saved or not.
struct Tform_llistat_paraula_clau2 {
    db::Record reader;

    void print() const;
};

}  // namespace kelpo
