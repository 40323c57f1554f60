#pragma once

#include <QStringList>
#include <memory>

namespace kelpo {

class Transfer;

struct SmtpAccount {
    QString host;
    int port = 25;
    bool logsIn = false;
    QString user, password;
    int timeoutSeconds = 20;
    /// TLS from the first byte, as servers do on port 465, in place of STARTTLS where the server offers it.
    bool implicitTls = port == 465;
};

struct MailMessage {
    QString senderName, senderAddress;
    QString recipients;  ///< Separated by commas, each an address or `"Name" <address>`.
    QString subject;
    QString body;
    bool asksForReceipt = false;
};

/// A connection to a mail server, encrypted whenever the server offers it. The server's certificate must be signed by
/// an authority of the system, or of the file that SSL_CERT_FILE names. The windows keep painting while it waits.
class SmtpClient {
public:
    /// Connects and logs in, or throws.
    explicit SmtpClient(const SmtpAccount& account);
    ~SmtpClient();

    /// Throws unless the server took the message for every recipient. The client stays usable either way.
    void send(const MailMessage& message);

private:
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace kelpo
