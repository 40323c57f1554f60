#include "shell/Unit_kelpo.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "library/Unit_modul_dades.h"
#include "library/rights.h"
#include "library/session.h"
#include "library/settings.h"
#include "platform/printing/printer.h"
#include "platform/system/launcher.h"
#include "schema/build.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/application_folder.h"
#include "shell/frame/backup.h"
#include "shell/frame/logo.h"
#include "shell/users/Unit_paraula_acces.h"

namespace kelpo {

Tform_kelpo::Tform_kelpo() : watchers_(this, remindOfPendingTasks) {
    form_kelpo = this;
    setObjectName("form_kelpo");
    setWindowTitle(QString("%1 [%2]").arg(productName).arg(currentBuild));
    QGuiApplication::setWindowIcon(QPixmap::fromImage(logoImage(128)));
    setConfirmationTitle("Kèlpo------> Confirmar");
    setCentralWidget(desktop_);
    applicationFolderFollowed.connect(this, [this] { help_.reset(); });
    followApplicationFolder();

    for (const QString& name : hiddenItems) menus_.item(name).setVisible(false);
    for (const RightDescription& right : allRights())
        if (!right.menuItem.isEmpty()) menus_.item(right.menuItem).setAllowed(false);
    for (const char* name : {"menu_series", "menu_inventariatdedocuments", "menu_finalitzaruninventari"})
        menus_.item(name).setAllowed(false);
    addOwnCommands();
    menus_.show(menus_.MainMenu2());

    // F12 and F1 work under both menus.
    addActions({&menus_.item("menu_canvi_usuari"), &menus_.item("menu_ajuda_pantalla")});
    desktop_->activeChanged.connect(this, [this] { menuBar()->setEnabled(!desktop_->isModal()); });
    Printer::instance().wrotePdf.connect(this, [this](const QString& file) { footLine_.say(Printer::savedAs(file)); });
}

Tform_kelpo::~Tform_kelpo() {
    // The windows go first, while all that they use is still there.
    delete desktop_;
}

void Tform_kelpo::addOwnCommands() {
    const auto opens = [](const char* file) { return [file] { openDocument(session.path_aplicacio + file); }; };
    const QString support = modul_dades->alias["support_address"], web = modul_dades->alias["web_address"];
    MenuItem &mail = menus_.item("menu_ajuda_on_line"), &site = menus_.item("menu_webdelprograma");
    mail.setText(mail.text() + " (" + support + ')');
    site.setText(site.text() + " (" + web + ')');

    const std::pair<const char*, Handler> commands[] = {
        {"Comprovacionsinicial1", [] { form_caratula->startChecks(); }},
        {"menu_copies_de_seguretat", startBackup},
        {"menu_canvi_usuari", [this] { changeUser(); }},
        {"menu_sortir", [this] { close(); }},
        {"menu2_sortir", [this] { close(); }},
        {"menu_diari", opens("\\Dades\\Diari.rtf")},
        {"menu_cascada", [this] { desktop_->cascade(); }},
        {"menu_mosaic", [this] { desktop_->tile(); }},
        {"menu_tanca_tot", [this] { desktop_->closeAll(form_caratula); }},
        {"menu_index_ajuda", [this] { showHelp({}); }},
        {"menu_ajuda_pantalla", [this] { showHelpOfActiveWindow(); }},
        {"Llegiumetxt1", opens("\\Ajuda\\Llegiu_me.txt")},
        {"ltimesnovetatstxt1", opens("\\Ajuda\\Darreres_novetats.txt")},
        {"Historialinstallacions1", opens("\\Auxiliar\\Historial instal·lacions.txt")},
        {"menu_ajuda_on_line", [support] { openAddress("mailto:" + support); }},
        {"menu_webdelprograma", [web] { openAddress(web); }},
    };
    for (const auto& [name, command] : commands) menus_.item(name).onClick(command);
}

void Tform_kelpo::changeUser() {
    desktop_->closeAll();
    watchers_.stopTellingTheStaff();
    menus_.show(menus_.MainMenu2());
    open(form_paraula_acces);
}

void Tform_kelpo::showHelp(const QString& page) {
    if (!help_) help_ = std::make_unique<HelpViewer>(session.path_aplicacio + "\\Ajuda html");
    help_->showTopic(page);
}

/// A window without a topic shows that of the window that opened it, and failing that the contents.
void Tform_kelpo::showHelpOfActiveWindow() {
    QString page;
    for (const Form* form = desktop_->active(); form && page.isEmpty(); form = form->opener())
        page = db::scalar("SELECT ajuda FROM 'Ajuda.db' WHERE form=:form", {{"form", form->objectName()}}).text();
    showHelp(page);
}

bool Tform_kelpo::mayQuit() {
    modul_dades->reloadSettings();
    if (session.isReaderMode()) {
        if (!settings::m2_sortir()) changeUser();
        return settings::m2_sortir();
    }
    enum { Never, Ask, Always };
    const int policy = rights::copiesdeseguretat() ? settings::copia_seguretat() : Never;
    Answer answer = policy == Always ? Yes : No;
    if (policy == Ask)
        answer = ask({"Voleu realitzar una copia de seguretat abans de tancar el programa?", QMessageBox::Warning,
                      Yes | No | Cancel, Yes});
    if (answer == Cancel) return false;
    // Windows that save as they close do so before the copy is taken.
    desktop_->closeAll();
    if (answer == Yes) clickMenu("menu_copies_de_seguretat");
    return true;
}

void Tform_kelpo::closeEvent(QCloseEvent* event) {
    // A database that fails must not keep a librarian from leaving.
    bool quits = !desktop_->isModal();
    if (quits) guarded([&] { quits = mayQuit(); });
    event->setAccepted(quits);
    if (!quits) return;
    desktop_->closeAll();
    watchers_.stopAll();
    help_.reset();
}

}  // namespace kelpo
