#include "shell/version/versions.h"

#include "library/Unit_modul_dades.h"
#include "library/settings.h"
#include "platform/base/text.h"
#include "platform/network/ftp.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

int buildNumber(const Version& version) {
    bool isNumber = false;
    const int number = version.build.toInt(&isNumber);
    if (!isNumber) throw Error(QString("«%1» no és un número de versió.").arg(version.build));
    return number;
}

}  // namespace

bool Version::isNewerThan(const Version& other) const {
    return buildNumber(*this) > buildNumber(other);
}

Version installedVersion() {
    const db::Record installed = db::first("SELECT c, d FROM 'Installacio.db'");
    return {installed["c"].text(), installed["d"].text()};
}

Version downloadPublishedVersion() {
    const Alias& alias = modul_dades->alias;
    const QByteArray file =
        downloadByFtp({alias["ftp_host"], alias["ftp_port"].toInt(), alias["ftp_user"], alias["ftp_password"]},
                      "/html/versio/versio.txt");
    writeFile(inApplicationFolder("\\Dades\\versio.txt"), file);
    const QStringList lines = decodeText(file).split('\n');
    return {lines.value(0).trimmed(), lines.value(1).trimmed()};
}

void recordVersionChecked() {
    saveSettings({{"data_versio", today()}});
}

}  // namespace kelpo
