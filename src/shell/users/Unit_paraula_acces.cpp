#include "shell/users/Unit_paraula_acces.h"

#include "library/Unit_modul_dades.h"
#include "library/passwords.h"
#include "shell/frame/application_folder.h"
#include "shell/frame/logo.h"
#include "shell/frame/menus.h"
#include "shell/users/sign_in.h"

namespace kelpo {

Tform_paraula_acces::Tform_paraula_acces() : Form("form_paraula_acces", "Paraula d'accés") {
    lockReaderMenu();

    Edit1->onEnter([this] { focus(Edit2); });
    Edit2->password().onEnter([this] { logIn(); });
    BtnVist->primary().hint("OK [Ctrl+G]").onClick([this] { logIn(); });
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { enterReaderMode(); });
    Label4->look(Look::Notice).wrap().align(Qt::AlignHCenter);

    setLeastSize(380, 0);
    setContent(Column{
        brand(),
        Card(Column{Fields{{"Codi:", Edit1}, {"Clau:", Edit2}}, Row{Spacer, BtnVist, BtnCancellar}}),
        Label4,
    });
}

void Tform_paraula_acces::logIn() {
    const QString code = Edit1->text(), password = Edit2->text();
    const bool isUser = authenticate(code, password);
    if (!isUser && !isMasterLogin(code, password)) {
        warn("Codi o clau incorrectes");
        Edit1->clear();
        Edit2->clear();
        return focus(Edit1);
    }
    modul_dades->reloadSettings();
    followApplicationFolder();
    setUser(code);
    menus().show(menus().MainMenu1());
    close();
    isUser ? startAsUser() : startAsMaster();
}

void Tform_paraula_acces::enterReaderMode() {
    startReaderMode();
    close();
}

}  // namespace kelpo
