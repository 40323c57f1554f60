#include "support/mail_server.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "library/settings.h"
#include "platform/system/files.h"

namespace kelpo::test {

void MailServer::becomeTheLibrarysServer() const {
    saveSettings({{"e_correu_activat", true},
                  {"e_correu_host", "127.0.0.1"},
                  {"e_correu_port", port()},
                  {"e_correu_nom_remitent", "Biblioteca"},
                  {"e_correu_adreça_remitent", "biblioteca@vila.example"}});
}

std::vector<MailServer::Mail> MailServer::received() const {
    std::vector<Mail> mails;
    for (const QFileInfo& file : QDir(folder_.path()).entryInfoList({"*.json"})) {
        const QJsonObject fields = QJsonDocument::fromJson(readFile(file.filePath())).object();
        Mail& mail = mails.emplace_back();
        for (const QString& name : fields.keys()) mail[name] = fields[name].toString();
    }
    return mails;
}

QStringList MailServer::received(const QString& field) const {
    QStringList values;
    for (const Mail& mail : received()) values << mail[field];
    return values;
}

int MailServer::connections() const {
    const QString file = folder_.filePath("connections");
    return QFile::exists(file) ? readFile(file).toInt() : 0;
}

}  // namespace kelpo::test
