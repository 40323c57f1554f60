#pragma once

#include "circulation/rules/borrower.h"

namespace kelpo {

/// A reader's loans and reservations, as the desk lists them.
struct Tform_llistat_historial {
    Borrower reader;
    db::Records rows;
    QString ranking;

    void print() const;
};

}  // namespace kelpo
