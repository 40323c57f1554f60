#pragma once

#include <array>

#include "platform/database/database.h"

namespace kelpo {

/// The verdicts (1) to (4) on one row of the acquisitions statistics, from its counts and its shares (pe of the
/// documents, pc of the loans). The comparisons are strict: a row may get two marks, or none.
std::array<bool, 4> acquisitionVerdicts(int documents, int loans, double pe, double pc);

/// The acquisitions statistics, as the table holds them.
struct Tform_llistat_adquisicions {
    db::Records rows;

    void print() const;
};

}  // namespace kelpo
