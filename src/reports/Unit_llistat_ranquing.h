#pragma once

#include <QDate>

#include "platform/database/value.h"

namespace kelpo {

/// The 25 documents most lent, most consulted, or most lent or consulted, of a period, with how each moved.
struct Tform_llistat_ranquing_llibres {
    int kind;  ///< 0 lent, 1 consulted, 2 lent or consulted.
    QDate first, last;
    db::Records places;  ///< `titol`, `nombre` and `pos_anterior`, in place order.

    void print() const;
};

/// The 25 readers with most loans of a period, out of all those who had any.
struct Tform_llistat_ranquing_lectors {
    int n_lectors;
    QDate first, last;
    db::Records places;

    void print() const;
};

}  // namespace kelpo
