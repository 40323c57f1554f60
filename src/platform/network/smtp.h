#pragma once

#include <QStringList>
#include <memory>

namespace kelpo {

class SmtpSession;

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

/// One session with a mail server, encrypted whenever the server offers it, that serves any number of messages. The
/// server's certificate must be signed by an authority of the system, or of the file that SSL_CERT_FILE names. The
/// windows keep painting while it waits.
class SmtpClient {
public:
    /// Connects and logs in, or throws.
    explicit SmtpClient(const SmtpAccount& account);
    ~SmtpClient();

    /// Throws unless the server took the message for every recipient. A refused message leaves the session as it was,
    /// ready for the next one.
    void send(const MailMessage& message);
    /// False once the server has cut the session or stopped answering.
    bool isConnected() const;

private:
    std::unique_ptr<SmtpSession> session_;
};

}  // namespace kelpo
