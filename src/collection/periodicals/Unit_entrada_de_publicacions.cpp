#include "collection/periodicals/Unit_entrada_de_publicacions.h"

#include <QScopeGuard>

#include "collection/periodicals/Unit_cerca_de_publicacions.h"
#include "library/session.h"
#include "shell/frame/jumps.h"

namespace kelpo {

Tform_entrada_de_publicacions::Tform_entrada_de_publicacions()
    : Form("form_entrada_de_publicacions", "Entrada de publicacions periòdiques") {
    MenuItem* submenu = &menus().item("menu_publicacions_periodiques");
    submenu->hold();
    closed.connect(submenu, [submenu] { submenu->release(); });

    // A changed ISSN waits for Enter again; a key that changes nothing, such as Ctrl+G, keeps what was found.
    Edit1->upperCase().maxLength(10).onChange([this] { shown_.reset(); });
    Edit1->onEnter([this] { lookUp(Edit1->text()); });
    BtnVist->caption("Entrar").hint("Entrar la publicació[Ctrl+G]").enabledWhen([this] { return shown_.has_value(); });
    BtnVist->onClick([this] { checkIn(); });
    BtnCancellar->enabledWhen([this] { return shown_ || !Edit1->text().isEmpty(); }).onClick([this] { clear(); });
    BtnCercar->hint("Cercar publicació [Ctrl+A]").onClick([this] {
        openSubordinate(form_cerca_de_publicacions, PeriodicalSearch{.chosen =
                                                                         [this](const QString& isbn) {
                                                                             Edit1->setText(isbn);
                                                                             lookUp(isbn);
                                                                             return true;
                                                                         },
                                                                     .closesFirst = true});
    });
    for (Label* shown : {DBText1, DBText2, DBText3}) shown->look(Look::Strong);
    DBText1->shows([this] { return shown_ ? shown_->reference["titol"].text() : QString(); }).elide();
    DBText2->shows([this] { return shown_ ? shown_->reference["ncolleccio"].text() : QString(); });
    DBText3->shows([this] { return shown_ ? dateText(shown_->row["data_prevista"].date()) : QString(); });

    setLeastSize(620, 0);
    setContent(Column{
        Toolbar{BtnVist, BtnCancellar, BtnCercar, Spacer, BtnSortir},
        Fields{{"ISSN:", Edit1},
               {"Registre de referencia:", Heading},
               {"Títol:", DBText1},
               {"Número:", DBText2},
               {"Data prevista d'arrivada del següent exemplar:", DBText3}},
    });
}

void Tform_entrada_de_publicacions::lookUp(const QString& isbn) {
    shown_ = findPeriodical(isbn);
    if (!shown_) {
        clear();
        return warn("No s'ha trobat el ISBN que cerqueu");
    }
}

void Tform_entrada_de_publicacions::checkIn() {
    const QString isbn = shown_->row["isbn"].text();
    const BusyCursor busy;
    const QString issue = checkInIssue(isbn, session.codi_usuari);
    // Once it is in, the window waits for the next ISSN; one that could not be checked in stays, to try again.
    const auto ready = qScopeGuard([this] { clear(); });
    inform("El nº de registre assignat és el:  " + issue);
    jumps::ObrirFitxaDocument(issue);
    inform("Modifiqueu les dades que calguin");
}

void Tform_entrada_de_publicacions::clear() {
    shown_.reset();
    Edit1->clear();
    focus(Edit1);
}

}  // namespace kelpo
