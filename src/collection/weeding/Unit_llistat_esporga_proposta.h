#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The weeding proposal under the criteria that made it, in two columns.
struct Tform_llistat_esporga_proposta {
    QStringList criteria;
    db::Records documents;  ///< nregistre, titol, signatura

    void print() const;
};

}  // namespace kelpo
