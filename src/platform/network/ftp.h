#pragma once

#include <QString>

namespace kelpo {

struct FtpAccount {
    QString host;
    int port = 21;
    QString user, password;
    int timeoutSeconds = 8;
};

/// Fetches a small file by its absolute path, while the windows keep painting. Throws when it cannot.
QByteArray downloadByFtp(const FtpAccount& account, const QString& path);

}  // namespace kelpo
