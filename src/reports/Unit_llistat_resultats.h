#pragma once

#include "platform/printing/chart.h"

namespace kelpo {

/// The statistics chart as it is shown, on a landscape page.
struct Tform_llistat_resultats {
    LineChart chart;

    /// Always at once, under the heading of the library's pages.
    void print() const;
};

}  // namespace kelpo
