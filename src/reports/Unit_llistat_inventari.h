#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// One list of the incidents of the inventory finished last, in two columns.
struct Tform_llistat_inventari {
    db::Record results;
    QString subtitle;
    db::Records documents;     ///< nregistre, and titol and signatura where they are registered.
    bool numbersOnly = false;  ///< Unregistered numbers have neither title nor shelf mark.

    void print() const;
};

}  // namespace kelpo
