#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The documents whose labels a new or changed pictogram rule makes out of date.
struct PictogramReview {
    QString shelfMark;
    bool exact;  ///< Otherwise it reaches every shelf mark that begins so.

    db::Records documents() const;
    /// Puts them under review, with a note after those that they have.
    void markDocuments() const;
};

}  // namespace kelpo
