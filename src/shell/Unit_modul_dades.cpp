#include "shell/Unit_modul_dades.h"

#include <QFileInfo>

#include "platform/system/files.h"
#include "upgrade/new_library.h"
#include "upgrade/schema.h"

namespace kelpo {

Tmodul_dades::Tmodul_dades(const QString& file)
    : aliasFile(QFileInfo(file).absoluteFilePath()), alias(Alias::read(file)) {
    db::open(libraryPlace(alias));
    createMissingIndexes();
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
