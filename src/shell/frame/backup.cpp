#include "shell/frame/backup.h"

#include "library/Unit_modul_dades.h"
#include "library/settings.h"
#include "platform/forms/dialogs.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/launcher.h"
#include "shell/frame/foot_line.h"

namespace kelpo {

int nextBackupSet(int sets, int last) {
    return last >= 1 && last < sets ? last + 1 : 1;
}

void startBackup() {
    const int sets = settings::copia_seguretat2(), last = settings::copia_seguretat_alter();
    const int set = settings::copia_seguretat_data() == today() ? last : nextBackupSet(sets, last);
    const QString script = inApplicationFolder("\\Auxiliar\\copiadeseguretat") +
                           (set > 1 && set <= sets ? QString::number(set) : QString());
    try {
        startScript(script, {{"KELPO_ALIAS", modul_dades->aliasFile}, {"KELPO_SETUP", siblingProgram("kelpo-setup")}});
    } catch (const Error&) {
        return showError("No s'ha pogut iniciar la còpia de seguretat.");
    }
    announce(QString("S'ha iniciat la còpia de seguretat número %1. El resultat quedarà a copies.log, a la "
                     "carpeta de la còpia (si no l'heu canviada, Copies/%1 de la carpeta de la biblioteca).")
                 .arg(set));
    if (settings::copia_seguretat_data() != today())
        saveSettings({{"copia_seguretat_alter", set}, {"copia_seguretat_data", today()}});
}

}  // namespace kelpo
