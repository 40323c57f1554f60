#pragma once

#include <QPageSize>
#include <QString>

namespace kelpo {

/// Framed copies of one text, stacked down a landscape page: a bookcase's heading, or a shelf's subdivision, at the
/// sizes and in the colour of the configuration.
struct Tform_llistat_titols_prestatges {
    enum Kind { Heading, Subdivision };

    Kind kind;
    QString text;
    int copies;  ///< 1 to 9.
    QPageSize::PageSizeId paper;

    void print() const;
};

/// A page of large letters, each but Ñ twice, to cut and stand among the shelves of fiction.
struct Tform_llistat_abecedari {
    int copies;

    void print() const;
};

}  // namespace kelpo
