#pragma once

#include <QString>

namespace kelpo::db {

/// Where a library's tables are: a file in a data folder, or a database on a server.
struct Place {
    QString folder;    ///< The data folder, which holds the file.
    QString password;  ///< The file's key, and the key of its backups.
    /// A libpq connection string; empty for the file.
    QString server;
    /// The server account's password, when neither the connection string nor a password file holds it.
    QString serverPassword;
    /// The account that runs a server on this computer, when it is not the usual `postgres`: only a server of that
    /// account is given the password.
    QString serverAccount;

    bool isFile() const { return server.isEmpty(); }
};

}  // namespace kelpo::db
