#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "platform/database/value.h"

/// The rules of the route to the server: the password goes only to the server that it belongs to, and the library's
/// data travel in the clear only within this computer.
namespace kelpo::db::route {

/// The options that libpq takes for a connection, by their keywords.
using Options = QHash<QString, QString>;

/// The account that runs a server on this computer, unless the alias file or the connection string names another.
inline constexpr const char* defaultAccount = "postgres";

/// Keywords and values for libpq, ended by nulls.
struct Keywords {
    std::vector<const char*> keywords, values;
};

/// The options that libpq would take for these keywords, once the service file and the environment have given theirs,
/// read without opening any connection; with the server's account (`requirepeer`) always set.
Options resolved(const Keywords& given);

/// Before connecting: a server on another computer is reached only over TLS that checks its certificate.
void requireSafeRoute(const Options& options);

/// Once a socket is connected, before anything is sent on it: who listens must be the server. On a Unix socket libpq
/// checks the account (`requirepeer`); on this computer's loopback, the account that accepted the connection is
/// checked, unless libpq will check the server itself, by its certificate or by a login that never gives the password
/// away; anywhere else, only TLS that checks the certificate will do.
void requireProvenListener(int socket, const Options& options, const QDeadlineTimer& deadline);

/// The refusal, in Catalan, of a connection to `where` that libpq ended because it could not prove the server.
std::optional<Error> refusalOf(const QString& detail, const QString& where, const Options& options);

}  // namespace kelpo::db::route
