#pragma once

#include "platform/printing/chart.h"

namespace kelpo {

/// The statistics chart as it is shown, on a landscape page.
struct Tform_llistat_resultats {
    LineChart chart;

    /// Always at once, without the library's header picture.
    void print() const;
};

}  // namespace kelpo
