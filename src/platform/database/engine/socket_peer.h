#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <optional>

/// What the system tells of the other end of a connected socket.
namespace kelpo {

/// Where a connected socket leads: a Unix socket, this computer's loopback, or the network.
struct SocketPeer {
    enum Kind { UnixSocket, Loopback, Network } kind = Network;
    /// As a message shows it: "127.0.0.1:5432", "[::1]:5432", or the socket's path.
    QString address;
};
SocketPeer peerOf(int socket);

/// The account that owns the other end of a TCP connection to this computer's loopback: the one that accepted it,
/// waiting within the deadline for it to do so. Nothing when the system does not tell.
std::optional<QString> loopbackPeerAccount(int socket, const QDeadlineTimer& deadline);

}  // namespace kelpo
