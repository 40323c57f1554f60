#pragma once

#include "reports/mailings/reader_groups.h"

namespace kelpo {

/// An envelope a reader, on the printer's own paper, with the first address where the settings `sobres_a` and
/// `sobres_b` put it. Always previewed.
struct Tform_llistat_sobres {
    ReaderGroup group;

    void print() const;
};

/// Where the name goes, in millimetres from the corner within the margins. The offsets are in tenths of a
/// screen inch's 96 points, as the settings have always held them.
QPointF addressOffset(int across, int down);

}  // namespace kelpo
