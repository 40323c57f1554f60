#pragma once

#include <QLabel>
#include <functional>

#include "platform/network/smtp.h"

namespace kelpo {

/// One task's mailing, with a connection and message fields of its own from its start to its end.
class MailRun {
public:
    enum Receipt { NoReceipt, AskForReceipt };

    /// Connects, lets `batch` send, and disconnects on every way out, telling each step in `status`, which may be null.
    /// An Error that ends the batch is reported as a lost connection, and gives false. The status line of the main
    /// window then says how many messages left, since `status` closes with its panel.
    static bool perform(const QString& subject, Receipt receipt, QLabel* status,
                        const std::function<void(MailRun&)>& batch);

    /// Tells whether the message left; when it did not, the user has been told and the batch can go on.
    bool EnviarMissatge(const QString& recipients, const QString& body);
    /// For a batch that must end at its first failure: throws instead.
    void sendOrThrow(const QString& recipients, const QString& body);
    /// Before each message. After the server was lost it connects again, and so ends the batch if the server is gone.
    /// A refused message keeps the session.
    void preparing();

private:
    explicit MailRun(QLabel* status) : status_(status) {}
    void ConfigurarCorreu(const QString& subject, Receipt receipt);
    void connect();
    void DesconnectarCorreu();
    void tell(const QString& step);
    void announceSent() const;

    QLabel* status_;
    std::optional<SmtpClient> client_;
    MailMessage message_;
    QString password_;
    int sent_ = 0;
};

}  // namespace kelpo
