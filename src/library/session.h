#pragma once

#include <QString>

namespace kelpo {

/// Who is working at this desk, and where the application folder is. The main window sets it at each login and
/// whenever the settings move the folder; rules read it from here.
struct Session {
    /// Empty in the reader mode and before the first login.
    QString codi_usuari;
    QString path_aplicacio;

    bool isReaderMode() const { return codi_usuari.isEmpty(); }
    /// The master code of the alias file, which holds every right.
    bool isMaster() const;
};

inline Session session;

/// Who saves a card, and when: "ANNA (10/03/2025)".
QString librarianStamp();

}  // namespace kelpo
