#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// One letter to the director, as the mailbox shows it.
struct Tform_llistat_cartes_al_director {
    db::Record letter;

    void print() const;
};

}  // namespace kelpo
