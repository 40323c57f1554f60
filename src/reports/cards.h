#pragma once

#include "platform/database/value.h"

/// What is printed with the library's own artwork.
namespace kelpo {

/// A reader's card, front and back side by side.
struct Tform_llistat_carnets2 {
    db::Record reader;

    void print() const;
};

/// Five bookmarks to a page.
struct Tform_llistat_punt_llibre {
    int copies;

    void print() const;
};

/// The form that people fill in to ask for a card.
struct Tform_llistat_solicitut_carnet2 {
    int copies;

    void print() const;
};

}  // namespace kelpo
