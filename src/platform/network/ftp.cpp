#include "platform/network/ftp.h"

#include "platform/network/transfer.h"

namespace kelpo {

QByteArray downloadByFtp(const FtpAccount& account, const QString& path) {
    Transfer transfer("ftp", account.host, account.port, account.timeoutSeconds);
    transfer.set(CURLOPT_USERNAME, account.user);
    transfer.set(CURLOPT_PASSWORD, account.password);
    transfer.set(CURLOPT_FTPPORT, "-");  // Active mode, on the address of the control connection.
    // An FTP address starts at the login folder; a second slash starts it at the root.
    return transfer.perform('/' + path, "No s'ha pogut descarregar " + path);
}

}  // namespace kelpo
