#include "platform/network/smtp.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QSysInfo>
#include <QUuid>

#include "platform/base/error.h"
#include "platform/forms/actions.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// The bare address of `address` or `Name <address>`, which can then stand in a command or a header.
QByteArray checkedAddress(const QString& written) {
    static const QRegularExpression form(R"(\A(?|[^<>\r\n]*<((?2))>|(([!#-'*+\-./0-9=?A-Z^-~]+@[A-Za-z0-9.\-]+)))\z)");
    const auto match = form.match(written.trimmed());
    if (!match.hasMatch() || written.contains('\r') || written.contains('\n'))
        throw Error(QString("«%1» no és una adreça de correu vàlida.").arg(written.simplified()));
    return match.captured(1).toLatin1();
}

QByteArrayList addressesIn(const QString& list) {
    static const QRegularExpression entry(R"((?:"[^"]*"|[^,"])+)");
    QByteArrayList addresses;
    for (const auto& match : entry.globalMatch(list))
        if (!match.captured().trimmed().isEmpty()) addresses << checkedAddress(match.captured());
    if (addresses.isEmpty()) throw Error("El missatge no té cap destinatari.");
    return addresses;
}

/// Encoded words, short enough for a header line, in which no character can end the header.
QByteArray headerText(const QString& text) {
    const std::u32string characters = text.simplified().toStdU32String();
    QByteArrayList words;
    QByteArray word;
    for (size_t i = 0; i < characters.size(); ++i) {
        word += QString::fromUcs4(&characters[i], 1).toUtf8();
        if (word.size() >= 42 || i + 1 == characters.size())
            words << "=?UTF-8?B?" + std::exchange(word, {}).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray quotedPrintable(QString text) {
    QByteArray encoded;
    for (const QByteArray& line : text.replace("\r\n", "\n").replace('\r', '\n').toUtf8().split('\n')) {
        qsizetype lineStart = encoded.size();
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (encoded.size() - lineStart > 72) lineStart = encoded.append("=\r\n").size();
            const char c = line[i];
            const bool plain = (c > ' ' && c < 0x7F && c != '=') || (c == ' ' && i + 1 < line.size());
            encoded += plain ? QByteArray(1, c) : '=' + QByteArray(1, c).toHex().toUpper();
        }
        encoded += "\r\n";
    }
    return encoded;
}

QByteArray compose(const MailMessage& message, const QByteArray& sender, const QByteArrayList& recipients) {
    QByteArray text = "Date: " + now().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    text += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + sender.mid(sender.indexOf('@')) + ">\r\n";
    text += "From: " + headerText(message.senderName) + " <" + sender + ">\r\n";
    text += "To: " + recipients.join(", ") + "\r\n";
    text += "Subject: " + headerText(message.subject) + "\r\n";
    if (message.asksForReceipt) text += "Disposition-Notification-To: " + sender + "\r\n";
    text +=
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n";
    return text + quotedPrintable(message.body);
}

/// A line that starts with a dot gets another, so that none ends the message early.
QByteArray dotStuffed(const QByteArray& text) {
    QByteArray stuffed = text.startsWith('.') ? "." + text : text;
    return stuffed.replace("\r\n.", "\r\n..");
}

}  // namespace

/// The conversation with the server: one command, one reply, over a socket that stays open between messages.
class SmtpSession {
public:
    struct Reply {
        int code = 0;
        QByteArrayList lines;
    };

    SmtpSession(const SmtpAccount& account) : host_(account.host.trimmed()), timeoutMs_(account.timeoutSeconds * 1000) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (const QString authorities = qEnvironmentVariable("SSL_CERT_FILE"); !authorities.isEmpty())
            tls.addCaCertificates(authorities, QSsl::Pem);
        socket_.setSslConfiguration(tls);
        socket_.setProxy(QNetworkProxy::NoProxy);
        if (host_.isEmpty() || account.port <= 0 || account.port > 65535)
            throw failure("l'adreça del servidor no és vàlida");

        if (account.implicitTls) {
            socket_.connectToHostEncrypted(host_, quint16(account.port));
            waitUntil([this] { return socket_.waitForEncrypted(slice); }, [this] { return socket_.isEncrypted(); });
        } else {
            socket_.connectToHost(host_, quint16(account.port));
            waitUntil([this] { return socket_.waitForConnected(slice); },
                      [this] { return socket_.state() == QAbstractSocket::ConnectedState; });
        }
        expect(read(), 220);
        Reply hello = greet();
        if (!socket_.isEncrypted() && offers(hello, "STARTTLS")) {
            expect(command("STARTTLS"), 220);
            socket_.startClientEncryption();
            waitUntil([this] { return socket_.waitForEncrypted(slice); }, [this] { return socket_.isEncrypted(); });
            hello = greet();
        }
        if (account.logsIn) logIn(hello, account.user, account.password);
    }

    ~SmtpSession() {
        if (isConnected()) {
            socket_.write("QUIT\r\n");
            socket_.waitForBytesWritten(slice);
        }
        socket_.abort();
    }

    bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState && !broken_; }

    /// One message. After a refusal the server is told to forget it, and the session goes on.
    void send(const QByteArray& sender, const QByteArrayList& recipients, const QByteArray& text) {
        failure_ = "El servidor de correu no ha acceptat el missatge";
        try {
            expect(command("MAIL FROM:<" + sender + ">"), 250);
            for (const QByteArray& recipient : recipients) expect(command("RCPT TO:<" + recipient + ">"), 250, 251);
            expect(command("DATA"), 354);
            expect(command(dotStuffed(text) + "."), 250);
        } catch (const Error&) {
            if (isConnected()) command("RSET");
            throw;
        }
    }

private:
    static constexpr int slice = 40;

    Error failure(const QString& reason) const { return Error(failure_ + ": " + reason + '.'); }

    /// Waits for `done` in short slices, painting between them, until the time runs out or the socket fails.
    void waitUntil(const std::function<bool()>& step, const std::function<bool()>& done) {
        QDeadlineTimer deadline(timeoutMs_);
        while (!done()) {
            if (socket_.state() == QAbstractSocket::UnconnectedState) throw lost(false);
            if (!step() && !done()) {
                if (socket_.error() != QAbstractSocket::SocketTimeoutError || deadline.hasExpired())
                    throw lost(deadline.hasExpired());
                keepPainting();
            }
        }
    }

    Error lost(bool timedOut) {
        broken_ = true;
        if (timedOut) return failure("el servidor no ha respost a temps");
        switch (socket_.error()) {
            case QAbstractSocket::HostNotFoundError: return failure("no es troba el servidor");
            case QAbstractSocket::ConnectionRefusedError: return failure("el servidor no accepta la connexió");
            case QAbstractSocket::SslHandshakeFailedError:
                return failure(socket_.sslHandshakeErrors().isEmpty()
                                   ? "no s'ha pogut xifrar la connexió"
                                   : "el certificat del servidor no és de confiança");
            default: return failure("el servidor ha tallat la connexió");
        }
    }

    Reply read() {
        Reply reply;
        for (;;) {
            waitUntil([this] { return socket_.waitForReadyRead(slice); }, [this] { return socket_.canReadLine(); });
            const QByteArray line = socket_.readLine(largestLine).trimmed();
            reply.lines << line.mid(4);
            if (line.size() < 3 || (line.size() > 3 && line[3] == '-')) continue;
            reply.code = line.left(3).toInt();
            return reply;
        }
    }

    Reply command(const QByteArray& line) {
        socket_.write(line + "\r\n");
        return read();
    }

    void expect(const Reply& reply, int wanted, int alsoWanted = 0) {
        if (reply.code == wanted || (alsoWanted && reply.code == alsoWanted)) return;
        if (reply.code == 421) broken_ = true;
        throw failure(QString("el servidor ha respost amb el codi %1").arg(reply.code));
    }

    Reply greet() {
        Reply hello = command("EHLO " + QSysInfo::machineHostName().toLatin1().replace(' ', '-'));
        if (hello.code == 250) return hello;
        hello = command("HELO localhost");
        expect(hello, 250);
        return hello;
    }

    static bool offers(const Reply& hello, const QByteArray& extension) {
        return std::any_of(hello.lines.begin(), hello.lines.end(),
                           [&](const QByteArray& line) { return line.toUpper().split(' ').contains(extension); });
    }

    void logIn(const Reply& hello, const QString& user, const QString& password) {
        const auto mechanisms = [&] {
            for (const QByteArray& line : hello.lines)
                if (line.toUpper().startsWith("AUTH")) return line.toUpper().split(' ');
            return QByteArrayList{};
        }();
        Reply answer;
        if (mechanisms.contains("PLAIN")) {
            const QByteArray nul(1, '\0');
            answer = command("AUTH PLAIN " + (nul + user.toUtf8() + nul + password.toUtf8()).toBase64());
        } else if (mechanisms.contains("LOGIN")) {
            expect(command("AUTH LOGIN"), 334);
            expect(command(user.toUtf8().toBase64()), 334);
            answer = command(password.toUtf8().toBase64());
        } else {
            throw failure("el servidor no ofereix cap manera d'identificar-se");
        }
        if (answer.code == 535 || answer.code == 534)
            throw failure("el servidor no ha acceptat l'usuari o la contrasenya");
        expect(answer, 235);
    }

    static constexpr qint64 largestLine = 4096;
    QSslSocket socket_;
    QString host_;
    int timeoutMs_;
    bool broken_ = false;
    QString failure_ = "No s'ha pogut connectar amb el servidor de correu";
};

SmtpClient::SmtpClient(const SmtpAccount& account) : session_(std::make_unique<SmtpSession>(account)) {}

SmtpClient::~SmtpClient() = default;

bool SmtpClient::isConnected() const {
    return session_->isConnected();
}

void SmtpClient::send(const MailMessage& message) {
    const QByteArray sender = checkedAddress(message.senderAddress);
    const QByteArrayList recipients = addressesIn(message.recipients);
    session_->send(sender, recipients, compose(message, sender, recipients));
}

}  // namespace kelpo
