#include "library/Unit_modul_dades.h"

#include <QFileInfo>

#include "platform/forms/dialogs.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

/// A library from before sealed passwords gets its key now; the flag says whether it did. Without a writable alias file
/// it still opens, since only e-mail needs the key: a clear password keeps working, and a new one cannot be saved until
/// the file takes the key.
std::pair<Alias, bool> withSealingKey(const QString& file) {
    Alias alias = Alias::read(file);
    if (!alias[sealingKeyLine].isEmpty()) return {alias, false};
    try {
        giveSealingKey(alias, file);
        return {alias, true};
    } catch (const Error&) {
        warn(QString("No s'ha pogut escriure a l'arxiu d'àlies %1 la clau que segella les contrasenyes desades a la "
                     "base de dades. Fins que s'hi pugui escriure, la contrasenya del correu electrònic queda com era, "
                     "sense segellar, i no se'n pot desar cap de nova.")
                 .arg(file));
        return {alias, false};
    }
}

}  // namespace

Tmodul_dades::Tmodul_dades(const QString& file) : Tmodul_dades(file, withSealingKey(file)) {}

Tmodul_dades::Tmodul_dades(const QString& file, const std::pair<Alias, bool>& keyed)
    : aliasFile(QFileInfo(file).absoluteFilePath()), alias(keyed.first) {
    db::open(libraryPlace(alias));
    try {
        createMissingTables();
    } catch (const Error&) {
        // A library that may only be read opens without them; another desk may have made them meanwhile.
    }
    createMissingIndexes();
    // Only a library worked on without the key keeps secrets in the clear: every other way in seals them as it writes
    // (a new library, a copy, a restore, the upgrade). So they are sealed once, when the alias file takes the key, and
    // no opening after reads every reader for them.
    if (keyed.second) {
        try {
            sealClearSettings(alias[sealingKeyLine]);
        } catch (const Error&) {
            // A library that may only be read, or a key that is none: the clear password works meanwhile.
        }
    }
    reloadSettings();
    modul_dades = this;
}

Tmodul_dades::~Tmodul_dades() {
    db::close();
}

void Tmodul_dades::reloadSettings() {
    Query1.open();
    if (Query1.isEmpty()) throw Error("La base de dades no té la configuració de la biblioteca.");
}

}  // namespace kelpo
