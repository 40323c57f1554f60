#pragma once

#include <QString>

namespace kelpo {

/// A photograph that waits in the two temporary files, in low (BR) and high (AR) resolution, for its card to be saved.
struct CapturedPhotograph {
    bool nom_imatge_automatic = true;  ///< Named after the register number, without an extension.
    QString nom_imatge;
    QString carpeta_br, carpeta_ar_provisional, carpeta_ar_definitiva;
};

/// Copies the files for a stored document, asking before it replaces any, and notes on the card those that it could
/// copy. It tells of the others.
void storePhotograph(const CapturedPhotograph& photograph, const QString& number);

}  // namespace kelpo
