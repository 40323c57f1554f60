#include "shell/version/Unit_cerca_de_noves_versions.h"

#include <QScopeGuard>

#include "library/Unit_modul_dades.h"
#include "library/settings.h"
#include "platform/forms/desktop.h"
#include "platform/system/launcher.h"
#include "shell/frame/menus.h"

namespace kelpo {

Tform_cerca_de_noves_versions::Tform_cerca_de_noves_versions()
    : Form("form_cerca_de_noves_versions", "Cerca de noves versions") {
    BtnVist->caption("Cercar").icon("system-software-update").hint("Iniciar la comprovació [Ctrl+G]");
    BtnVist->enabledWhen(notWorking()).onClick([this] { check(); });
    CGauge1->hint("progres de la cerca");

    const Condition hasNewer = [this] { return finding_ == Finding::NewerBuild; };
    const Condition hasChecked = [this] { return finding_ != Finding::Nothing; };
    Label2->look(Look::Heading).visibleWhen([this] { return finding_ >= Finding::UpToDate; }).shows([hasNewer] {
        return hasNewer() ? "Hi ha una nova versió disponible" : "Teniu instal·lada la darrera versió existent.";
    });
    Label3->look(Look::Link).visibleWhen(hasNewer).onClick([this] { startUpdate(); });
    Label4->elide().visibleWhen(hasChecked).shows([this] { return "Versió instal·lada: " + installed_.text(); });
    Label5->elide().visibleWhen(hasChecked).shows([this] { return "Versió disponible: " + published_.text(); });

    // Until the first check there is nothing to tell.
    PanelResultat->content(Card(Column{Label2, Label3, Spacer, Label4, Label5})).visibleWhen(hasChecked);

    setLeastSize(460, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        grow(PanelResultat),
        CGauge1,
    });
}

void Tform_cerca_de_noves_versions::check() {
    finding_ = Finding::Nothing;
    installed_ = installedVersion();
    finding_ = compareVersions();
    fitContent();
    if (finding_ == Finding::UpToDate) recordVersionChecked();
    if (finding_ == Finding::Failure)
        warn(
            "No s'ha pogut contactar amb la base de dades de 'Kèlpo' per comprovar les versions disponibles. "
            "Comroveu la connexió.");
}

Tform_cerca_de_noves_versions::Finding Tform_cerca_de_noves_versions::compareVersions() try {
    // There is no telling how long the server will take, so the gauge only shows that the wait goes on.
    CGauge1->setRange(0, 0);
    const auto rest = qScopeGuard([this] { CGauge1->start(1); });
    work([this] { published_ = downloadPublishedVersion(); });
    return published_.isNewerThan(installed_) ? Finding::NewerBuild : Finding::UpToDate;
} catch (const Error&) {
    return Finding::Failure;
}

void Tform_cerca_de_noves_versions::startUpdate() {
    const bool backsUpAtExit = settings::copia_seguretat() != 0;
    if (!backsUpAtExit &&
        confirm("Abans d'actualitzar recomanem que realitzeu una copia de seguretat. "
                "Voleu realitzar ara la copia automaticament?") &&
        !clickMenu("menu_copies_de_seguretat"))
        warn("No teniu permís per fer còpies de seguretat.");
    if (!confirm("Per continuar amb l'actualització es procedirà a tancar el programa. "
                 "Es perdran les dades no guardades. Continuar?"))
        return;
    openAddress(modul_dades->alias["download_address"]);
    recordVersionChecked();
    // The program ends with the main window, which holds the desktop.
    Desktop::instance()->window()->close();
}

}  // namespace kelpo
