#pragma once

#include <QTemporaryDir>

#include "support/tools.h"

namespace kelpo::test {

/// A real SMTP server; smtp_server.py lists its options. It refuses addresses that start with "refused".
class MailServer {
public:
    /// Its headers by their lower-case names, with "recipients", "body" and "encrypted".
    using Mail = QMap<QString, QString>;

    explicit MailServer(const QStringList& options = {})
        : server_("smtp_server.py", QStringList{folder_.path()} + options) {}

    int port() const { return server_.port(); }
    /// Switches the running program's e-mail on, through this server.
    void becomeTheLibrarysServer() const;
    std::vector<Mail> received() const;
    /// That field of each message.
    QStringList received(const QString& field) const;
    /// How many connections it has taken.
    int connections() const;

private:
    QTemporaryDir folder_;
    Server server_;
};

}  // namespace kelpo::test
