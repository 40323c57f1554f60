#include "collection/periodicals/Unit_publicacions_periodiques.h"

#include "collection/periodicals/Unit_cerca_de_publicacions.h"
#include "collection/periodicals/Unit_periodicitat_publicacions.h"
#include "collection/periodicals/Unit_reclamacio_de_publicacions.h"
#include "library/availability.h"
#include "shell/frame/jumps.h"

namespace kelpo {

Tform_publicacions_periodiques::Tform_publicacions_periodiques()
    : Form("form_publicacions_periodiques", "Publicacions periòdiques") {
    // Neither this register nor the check-in a second time.
    MenuItem* submenu = &menus().item("menu_publicacions_periodiques");
    submenu->hold();
    closed.connect(submenu, [submenu] { submenu->release(); });

    const Condition browsing = [this] { return !Table1.isEditing(); };
    const Condition onPeriodical = [this] { return Table1.isBrowsing(); };
    BtnMes->hint("afegir [Ctrl+Ins]").enabledWhen(browsing).onClick([this] { add(); });
    BtnVist->enabledWhen([this] { return Table1.isEditing(); }).onClick([this] { save(); });
    BtnCancellar->enabledWhen([this] { return Table1.isEditing(); }).onClick([this] { Table1.cancel(); });
    BtnCercar->enabledWhen(onPeriodical).onClick([this] {
        const QString shown = Table1["isbn"].text();
        openSubordinate(form_cerca_de_publicacions,
                        PeriodicalSearch{.chosen = [this](const QString& isbn) { return showPeriodical(isbn); },
                                         .cancelled =
                                             [this, shown] {
                                                 if (!showPeriodical(shown)) Table1.first();
                                             }});
    });
    BtnFitxa_groga->caption("Fitxa").icon("document-preview").hint("Registre del document [Ctrl+F8]");
    BtnFitxa_groga->enabledWhen([browsing] { return browsing() && jumps::ObrirFitxaDocument.isAvailable(); });
    BtnFitxa_groga->onClick([this] { jumps::ObrirFitxaDocument(Table1["nregistre_referencia"].text()); });
    // Choosing a late periodical moves the table: never away from a row that is being edited.
    BtnLlistat->caption("Reclamacions").icon("mail-mark-important").hint("Reclamació de publicacions");
    BtnLlistat->enabledWhen(browsing).onClick([this] { showLateIssues(); });
    BtnPeriodicitat->caption("Periodicitat").icon("view-calendar").hint("Programació periodicitat");
    BtnPeriodicitat->enabledWhen([this] { return !Table1.isEmpty() || Table1.isInserting(); }).onClick([this] {
        openSubordinate(form_periodicitat_publicacions, Table1);
    });
    BtnSortir->enabledWhen(browsing);

    const auto field = [this](const QString& name, const QString& column) {
        return &make<Edit>(name)->bind(Table1, column);
    };
    DBEdit2->bind(Table1, "titol");
    auto* reference = field("DBEdit4", "nregistre_referencia");
    reference->upperCase();
    auto* mail = &field("DBEdit15", "e_correu")->lowerCase();
    auto* web = &field("DBEdit16", "web")->lowerCase();
    auto* current = make<Combo>("DBComboBox1");
    current->editable().items(currentAvailabilityNames()).bind(Table1, "disponibilitat_act");
    auto* earlier = make<Combo>("DBComboBox2");
    earlier->editable().items(availabilityNames()).bind(Table1, "disponibilitat_ant");
    const Fields publication(2, {{"ISBN / ISSN:", field("DBEdit1", "isbn")},
                                 {"Registre de referencia:", reference},
                                 {"Títol de la publicació", DBEdit2, Wide},
                                 {"Editorial:", field("DBEdit3", "editorial"), Wide},
                                 {"Disponibilitat actual:", current},
                                 {"Disponibilitat anteriors:", earlier}});
    const Fields supplier(2, {{"Distribuidor", field("DBEdit5", "distribuidor")},
                              {"Nom de contacta", field("DBEdit6", "contacta")},
                              {"Adreça distribuidor", field("DBEdit7", "adreca1"), Wide},
                              {"Adreça distribuidor 2", field("DBEdit8", "adreca2"), Wide},
                              {"Codi postal", field("DBEdit9", "cp")},
                              {"Població", field("DBEdit10", "poblacio")},
                              {"Provincia", field("DBEdit11", "provincia")},
                              {"Pais", field("DBEdit12", "pais")},
                              {"Telefon distribuidor 1", field("DBEdit13", "telefon1")},
                              {"Telefon distribuidor 2", field("DBEdit14", "telefon2")},
                              {"Fax:", field("DBEdit17", "fax")},
                              {"Correu electrònic", mail},
                              {"Web", web, Wide}});
    lineUp({&publication, &supplier});
    Table1.open();

    setLeastSize(820, 0);
    setContent(Column{
        Toolbar{BtnCercar, Separator, navigation, Separator, BtnMes, BtnVist, BtnCancellar, Separator, BtnPeriodicitat,
                BtnLlistat, BtnFitxa_groga, Spacer, BtnSortir},
        Group("Publicació", publication),
        Group("Distribuidor", supplier),
    });
}

void Tform_publicacions_periodiques::add() {
    Table1.append();
    for (int flag = 1; flag <= 12; ++flag) Table1.set("d" + QString::number(flag), false);
    focus(DBEdit2);
}

void Tform_publicacions_periodiques::save() {
    // A periodical needs the card of an issue that is already catalogued.
    if (!db::exists("SELECT nregistre FROM 'Documents.db' WHERE nregistre=:nregistre",
                    {{"nregistre", Table1["nregistre_referencia"]}}))
        return warn("El registre de referencia no existeix");
    Table1.post();
}

bool Tform_publicacions_periodiques::showPeriodical(const QString& isbn) {
    return Table1.findKey(isbn);
}

void Tform_publicacions_periodiques::showLateIssues() {
    if (Table1.isEditing() || isHeld()) return;
    openSubordinate(form_reclamacio_de_publicacions, [this](const QString& isbn) { return showPeriodical(isbn); });
}

}  // namespace kelpo
