#pragma once

#include "library/Unit_modul_dades.h"
#include "shell/Unit_kelpo.h"

namespace kelpo {

/// The main program on the library that an alias file names, waiting at its login. Throws when it cannot open it.
struct Program {
    explicit Program(const QString& aliasFile);

    Tmodul_dades data;
    Tform_kelpo window;
};

}  // namespace kelpo
