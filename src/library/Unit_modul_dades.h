#pragma once

#include "platform/database/data_set.h"
#include "platform/system/alias.h"

namespace kelpo {

/// Keeps the database open for the whole run, with the settings row that every window reads (see settings.h).
class Tmodul_dades : public QObject {
public:
    explicit Tmodul_dades(const QString& aliasFile);
    ~Tmodul_dades() override;

    /// Whoever writes the settings row calls this afterwards.
    void reloadSettings();

    const QString aliasFile;
    const Alias alias;
    db::Query Query1{"SELECT * FROM 'Configuracio.db'"};

private:
    /// With the alias as it reads once it has its key, and whether it took the key at this opening.
    Tmodul_dades(const QString& aliasFile, const std::pair<Alias, bool>& keyed);
};

inline QPointer<Tmodul_dades> modul_dades;

}  // namespace kelpo
