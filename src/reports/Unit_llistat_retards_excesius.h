#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The loans still out long after their last reminder, by reader.
struct Tform_llistat_retards_excesius {
    db::Records loans;

    void print() const;
};

/// Lists them, and then marks them, even if the user only looked at the preview.
void listExcessiveDelays();

}  // namespace kelpo
