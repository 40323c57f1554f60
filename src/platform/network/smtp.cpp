#include "platform/network/smtp.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include "platform/base/error.h"
#include "platform/network/transfer.h"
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

/// libcurl doubles the dots that start a line.
size_t supply(char* target, size_t, size_t room, void* source) {
    return size_t(static_cast<QBuffer*>(source)->read(target, qint64(room)));
}

}  // namespace

SmtpClient::SmtpClient(const SmtpAccount& account)
    : transfer_(std::make_unique<Transfer>(account.implicitTls ? "smtps" : "smtp", account.host, account.port,
                                           account.timeoutSeconds)) {
    transfer_->set(CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    if (const QString authorities = qEnvironmentVariable("SSL_CERT_FILE"); !authorities.isEmpty())
        transfer_->set(CURLOPT_CAINFO, authorities);
    if (account.logsIn) {
        transfer_->set(CURLOPT_USERNAME, account.user);
        transfer_->set(CURLOPT_PASSWORD, account.password);
    }
    transfer_->set(CURLOPT_CUSTOMREQUEST, "NOOP");
    transfer_->perform({}, "No s'ha pogut connectar amb el servidor de correu");
    transfer_->set(CURLOPT_CUSTOMREQUEST, nullptr);
    transfer_->set(CURLOPT_UPLOAD, 1L);
    transfer_->set(CURLOPT_READFUNCTION, supply);
}

SmtpClient::~SmtpClient() = default;

void SmtpClient::send(const MailMessage& message) {
    const QByteArray sender = checkedAddress(message.senderAddress);
    const QByteArrayList recipients = addressesIn(message.recipients);
    QBuffer text;
    text.setData(compose(message, sender, recipients));
    text.open(QIODevice::ReadOnly);

    curl_slist* envelope = nullptr;
    const auto freeEnvelope = qScopeGuard([&] { curl_slist_free_all(envelope); });
    for (const QByteArray& recipient : recipients) envelope = curl_slist_append(envelope, recipient.constData());
    transfer_->set(CURLOPT_MAIL_FROM, sender.constData());
    transfer_->set(CURLOPT_MAIL_RCPT, envelope);
    transfer_->set(CURLOPT_READDATA, &text);
    transfer_->perform({}, "El servidor de correu no ha acceptat el missatge");
}

}  // namespace kelpo
