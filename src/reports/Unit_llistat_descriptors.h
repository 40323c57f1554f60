#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The whole descriptor thesaurus, by module and main term; always previewed.
struct Tform_llistat_descriptors {
    db::Records terms;

    void print() const;
};

/// Reads every term, and says so when there is none.
void listDescriptors();

}  // namespace kelpo
