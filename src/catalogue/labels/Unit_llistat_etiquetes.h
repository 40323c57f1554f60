#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// The sheet of labels: a row for each entry of the queue, with its barcode label and its spine label.
struct Tform_llistat_etiquetes {
    db::Records entries;  ///< As `queuedLabels` gives them.

    /// Prints until the user says that the labels came out right, which gives true, or cancels.
    bool print() const;
};

}  // namespace kelpo
