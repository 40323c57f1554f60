#include "platform/database/engine/socket_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include <QFile>

namespace kelpo {
namespace {

/// An address and port of either family, IPv4 ones as IPv6 maps them, which is how a dual-stack server sees them.
struct Endpoint {
    std::array<unsigned char, 16> address{};
    unsigned port = 0;
    bool operator==(const Endpoint&) const = default;
};

std::optional<Endpoint> endpointOf(const sockaddr_storage& stored) {
    Endpoint endpoint;
    if (stored.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(stored);
        endpoint.address[10] = endpoint.address[11] = 0xff;
        std::memcpy(endpoint.address.data() + 12, &v4.sin_addr, 4);
        endpoint.port = ntohs(v4.sin_port);
    } else if (stored.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(stored);
        std::memcpy(endpoint.address.data(), &v6.sin6_addr, 16);
        endpoint.port = ntohs(v6.sin6_port);
    } else {
        return std::nullopt;
    }
    return endpoint;
}

/// "0100007F:1538" of /proc/net/tcp, or the 32 digits of /proc/net/tcp6: words in the machine's own byte order.
std::optional<Endpoint> parsedEndpoint(const QByteArray& text) {
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 2 || (parts[0].size() != 8 && parts[0].size() != 32)) return std::nullopt;
    Endpoint endpoint;
    const bool v4 = parts[0].size() == 8;
    if (v4) endpoint.address[10] = endpoint.address[11] = 0xff;
    for (qsizetype word = 0; word < parts[0].size() / 8; ++word) {
        bool ok = false;
        const quint32 value = parts[0].mid(word * 8, 8).toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        std::memcpy(endpoint.address.data() + (v4 ? 12 : word * 4), &value, 4);
    }
    bool ok = false;
    endpoint.port = parts[1].toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return endpoint;
}

bool isLoopback(const Endpoint& endpoint) {
    static constexpr std::array<unsigned char, 16> v6{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const bool mapped =
        std::all_of(endpoint.address.begin(), endpoint.address.begin() + 10, [](auto b) { return !b; }) &&
        endpoint.address[10] == 0xff && endpoint.address[11] == 0xff;
    return endpoint.address == v6 || (mapped && endpoint.address[12] == 127);
}

QString shown(const sockaddr_storage& stored) {
    char text[INET6_ADDRSTRLEN] = {};
    if (stored.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(stored);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return QString("%1:%2").arg(text).arg(ntohs(v4.sin_port));
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(stored);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return QString("[%1]:%2").arg(text).arg(ntohs(v6.sin6_port));
}

struct SocketEntry {
    QByteArray uid, inode;
};

/// The system's entry of the socket with those ends, in either family's table.
std::optional<SocketEntry> entryOf(const Endpoint& local, const Endpoint& remote) {
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly)) continue;
        file.readLine();  // the heading
        for (QByteArray line; !(line = file.readLine()).isEmpty();) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 10) continue;
            if (parsedEndpoint(fields[1]) == local && parsedEndpoint(fields[2]) == remote)
                return SocketEntry{fields[7], fields[9]};
        }
    }
    return std::nullopt;
}

QString accountName(uid_t uid) {
    passwd entry{}, *found = nullptr;
    std::array<char, 4096> buffer{};
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return entry.pw_name;
    return QString::number(uid);
}

}  // namespace

SocketPeer peerOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    if (peer.ss_family == AF_UNIX) {
        const auto& named = reinterpret_cast<const sockaddr_un&>(peer);
        const qsizetype length = qsizetype(size) - qsizetype(offsetof(sockaddr_un, sun_path));
        QByteArray path(named.sun_path, std::max<qsizetype>(length, 0));
        // An abstract socket's name begins with a zero byte, which is shown as "@".
        if (!path.isEmpty() && path[0] == '\0') path[0] = '@';
        if (const qsizetype end = path.indexOf('\0'); end >= 0) path.truncate(end);
        return {SocketPeer::UnixSocket, QString::fromUtf8(path)};
    }
    const std::optional<Endpoint> endpoint = endpointOf(peer);
    if (!endpoint) return {};
    return {isLoopback(*endpoint) ? SocketPeer::Loopback : SocketPeer::Network, shown(peer)};
}

std::optional<QString> loopbackPeerAccount(int socket, const QDeadlineTimer& deadline) {
    sockaddr_storage ours{}, theirs{};
    socklen_t ourSize = sizeof ours, theirSize = sizeof theirs;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &ourSize) != 0 ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &theirSize) != 0)
        return std::nullopt;
    const std::optional<Endpoint> local = endpointOf(ours), remote = endpointOf(theirs);
    if (!local || !remote || !isLoopback(*remote)) return std::nullopt;
    // The other end is the entry whose local end is our remote one. Until the listener accepts the connection, that
    // entry has no inode, and an older system counts it as root's; it is taken once accepted.
    for (;;) {
        const std::optional<SocketEntry> entry = entryOf(*remote, *local);
        if (!entry) return std::nullopt;
        if (entry->inode != "0") {
            bool ok = false;
            const uint uid = entry->uid.toUInt(&ok);
            return ok ? std::optional(accountName(uid)) : std::nullopt;
        }
        if (deadline.hasExpired()) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace kelpo
