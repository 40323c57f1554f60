#include "platform/system/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace kelpo {
namespace {

QString pathFor(const QString& name) {
    const QString desktop =
        QDir::homePath() + qEnvironmentVariable("WAYLAND_DISPLAY") + qEnvironmentVariable("DISPLAY");
    const QByteArray digest = QCryptographicHash::hash((name + desktop).toUtf8(), QCryptographicHash::Sha256);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + "/kelpo-" + digest.toHex().left(16);
}

}  // namespace

SingleInstance::SingleInstance(const QString& name) : path_(pathFor(name)), lock_(path_ + ".lock") {
    lock_.setStaleLockTime(0);  // Only the death of its holder frees the lock.
    first_ = lock_.tryLock() || lock_.error() != QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::onSummons(std::function<void()> comeForward) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path_);
    server_->listen(path_);
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this, comeForward] {
        delete server_->nextPendingConnection();
        comeForward();
    });
}

void SingleInstance::summonFirst() const {
    QLocalSocket socket;
    socket.connectToServer(path_);
    socket.waitForConnected(1000);
}

}  // namespace kelpo
