#include "platform/database/engine/server_route.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QStringList>
#include <memory>

#include "platform/database/engine/socket_peer.h"

namespace kelpo::db::route {
namespace {

constexpr const char* unsafeRoute =
    "Per arribar a un servidor d'un altre ordinador, l'arxiu d'àlies ha de demanar «sslmode=verify-full» i el "
    "certificat de l'autoritat que el signa («sslrootcert=...»).";

/// A Unix socket, or a name or address of this computer's own loopback.
bool isThisComputer(const QString& host) {
    return host.isEmpty() || host.startsWith('/') || host.startsWith('@') ||
           QStringList{"localhost", "127.0.0.1", "::1"}.contains(host);
}

/// libpq checks the server's certificate before it says anything of the password.
bool checksCertificate(const Options& options) {
    return options["sslmode"] == "verify-full" && !options["sslrootcert"].isEmpty();
}

Error wrongListener(const QString& where, const QString& who, const QString& account) {
    return Error(Error::Unreadable,
                 QString("No s'ha enviat la contrasenya: qui escolta a «%1» és el compte «%2», i no el del servidor de "
                         "la base de dades («%3»). Si el servidor funciona amb un altre compte, l'arxiu d'àlies l'ha "
                         "de dir a la línia «data_server_account».")
                     .arg(where, who, account));
}

Error unknownListener(const QString& where, const QString& account) {
    return Error(Error::Unreadable,
                 QString("No s'ha enviat la contrasenya: no es pot saber quin compte escolta a «%1», i només s'envia "
                         "al del servidor de la base de dades («%2»). Connecteu pel sòcol Unix del servidor, o "
                         "demaneu a l'arxiu d'àlies «channel_binding=require» o «sslmode=verify-full».")
                     .arg(where, account));
}

}  // namespace

Options resolved(const Keywords& given) {
    // libpq reads the service file, the environment and its defaults only as it starts a connection. A setting that
    // it refuses ends that start before any socket is opened, with every other option already read.
    Keywords dry = given;
    dry.keywords.insert(dry.keywords.end() - 1, "target_session_attrs");
    dry.values.insert(dry.values.end() - 1, "-");
    const std::unique_ptr<PGconn, void (*)(PGconn*)> start(
        PQconnectStartParams(dry.keywords.data(), dry.values.data(), 1), PQfinish);
    if (!start) throw std::bad_alloc();
    if (PQstatus(start.get()) != CONNECTION_BAD)
        throw Error(Error::Unreadable, "No es pot saber per on s'arribaria al servidor de la base de dades.");
    PQconninfoOption* read = PQconninfo(start.get());
    if (!read) throw std::bad_alloc();
    Options options;
    for (const PQconninfoOption* option = read; option->keyword; ++option)
        if (option->val && QByteArray(option->keyword) != "target_session_attrs")
            options[option->keyword] = QString::fromUtf8(option->val);
    PQconninfoFree(read);
    if (options["requirepeer"].isEmpty()) options["requirepeer"] = defaultAccount;
    return options;
}

void requireSafeRoute(const Options& options) {
    const QStringList hosts = (options["host"] + ',' + options["hostaddr"]).split(',', Qt::SkipEmptyParts);
    if (!std::ranges::all_of(hosts, isThisComputer) && !checksCertificate(options))
        throw Error(Error::Unreadable, unsafeRoute);
}

void requireProvenListener(int socket, const Options& options, const QDeadlineTimer& deadline) {
    const SocketPeer peer = peerOf(socket);
    switch (peer.kind) {
        case SocketPeer::UnixSocket:
            // libpq's own check of `requirepeer`, which resolved() always sets, comes before it sends anything.
            return;
        case SocketPeer::Network:
            // A name of this computer that led elsewhere.
            if (!checksCertificate(options)) throw Error(Error::Unreadable, unsafeRoute);
            return;
        case SocketPeer::Loopback:
            if (checksCertificate(options) || options["channel_binding"] == "require") return;
            const QString account = options["requirepeer"];
            const std::optional<QString> listener = loopbackPeerAccount(socket, deadline);
            if (!listener) throw unknownListener(peer.address, account);
            if (*listener != account) throw wrongListener(peer.address, *listener, account);
            return;
    }
}

std::optional<Error> refusalOf(const QString& detail, const QString& where, const Options& options) {
    static const QRegularExpression otherPeer(
        R"re(requirepeer specifies "([^"]*)", but actual peer user name is "([^"]*)")re");
    if (const QRegularExpressionMatch found = otherPeer.match(detail); found.hasMatch())
        return wrongListener(where, found.captured(2), found.captured(1));
    if (detail.contains("peer credentials") || detail.contains("requirepeer"))
        return unknownListener(where, options["requirepeer"]);
    if (detail.contains("channel binding"))
        return Error(Error::Unreadable,
                     "No s'ha enviat la contrasenya: l'arxiu d'àlies demana "
                     "«channel_binding=require», i el servidor no s'hi ha avingut (" +
                         detail + ").");
    return std::nullopt;
}

}  // namespace kelpo::db::route
