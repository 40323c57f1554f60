#include "readers/Unit_registre_de_lectors.h"

#include "library/Unit_modul_dades.h"
#include "library/records.h"
#include "library/session.h"
#include "readers/Unit_cerca_lectors.h"
#include "readers/Unit_registre_lectors2.h"
#include "readers/editing_keys.h"
#include "readers/keyword_letter.h"
#include "readers/readers.h"
#include "reports/cards.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"
#include "shell/frame/jumps.h"

namespace kelpo {
namespace {

/// Stand for the card number until the save assigns one.
const QString plainMarker = "AUTO", recoveryMarker = "AUTO REC";

}  // namespace

Tform_registre_de_lectors::Tform_registre_de_lectors() : Form("form_registre_de_lectors", "Registre de lectors") {
    Table1.setFilter("dni<>:anonymous", {{"anonymous", anonymousReader}});
    Table1.open();
    Table1.editStarted.connect(this, [this] {
        if (Table1.isInserting()) fillNewCard();
    });
    declareToolbar();
    declareFields();
    declareCardButtons();

    setLeastSize(980, 0);
    setContent(Column{
        Toolbar{BtnCercar, BtnImprimir, BtnFitxa_prestec, Separator, navigation, Separator, editing, Spacer, BtnSortir},
        Row{grow(Group("Dades personals:", personalData())), Group("Tipus de lector:", membership())},
        Row{Column{styled("Avisos:", Look::Caption), DBMemo2}, Column{styled("Notes:", Look::Caption), DBMemo1}},
    });
}

Item Tform_registre_de_lectors::personalData() {
    return Fields(2, {{"DNI:", Row{BtnNumeracio, DBEdit1}.toWidget(), Wide},
                      {"Cognoms:", DBEdit2, Wide},
                      {"Nom:", DBEdit3},
                      {"Nat el:", DBEdit10},
                      {"Adreça #1:", DBEdit4, Wide},
                      {"Adreça #2:", DBEdit5, Wide},
                      {"Població:", DBEdit6},
                      {"CP:", DBEdit7},
                      {"Província:", DBEdit8, Wide},
                      {"Telèfon #1:", DBEdit11},
                      {"Telèfon #2:", DBEdit12},
                      {"Correu-e:", DBEdit9, Wide},
                      {"No vol publicitat:", Row{DBCheckBox2, Spacer, BtnMes_dades}, Wide}});
}

Item Tform_registre_de_lectors::membership() {
    return Column{
        Fields{{"Categoria:", Row{BtnCategoria, DBLookupComboBox1}},
               {"Data alta:", DateTimePicker1},
               {"Vàlid fins el:", Row{DateTimePicker2, BtnRenovar}},
               {"Deshabilitat:", DBCheckBox1},
               {"Sancionat fins el:", Row{DateTimePicker3, BtnTreure_sancio}}},
        Separator,
        Row{styled("Paraula clau: (Activar / Eliminar ):", Look::Caption), BtnVist2, BtnMenys2},
        Separator,
        Fields{{"Bibliotecari:", DBText1}},
    };
}

void Tform_registre_de_lectors::declareToolbar() {
    const Condition browsing = [this] { return Table1.isBrowsing(); };
    BtnCercar->enabledWhen(browsing).onClick([this] { openSubordinate(form_cerca_lectors, Table1); });
    BtnImprimir->caption("Carnet").hint("Imprimir carnet [Ctrl+I]").enabledWhen(browsing);
    BtnImprimir->onClick([this] { Tform_llistat_carnets2{Table1.current()}.print(); });
    // The focus rests on these two, where a stray key changes nothing and Enter does the likely next thing.
    for (ToolButton* button : {BtnCercar, BtnImprimir})
        button->onEnter([button] { button->click(); }).setFocusPolicy(Qt::TabFocus);
    BtnFitxa_prestec->caption("Préstecs").icon("view-pim-tasks").hint("Fitxa de prestecs del lector [Ctrl+F7]");
    BtnFitxa_prestec->enabledWhen([this] { return Table1.isBrowsing() && jumps::readerAtDesk.isAvailable(); });
    BtnFitxa_prestec->onClick([this] { jumps::readerAtDesk(shownNumber()); });

    editing.BtnMes->onClick([this] {
        Table1.append();
        focus(BtnNumeracio);
    });
    editing.BtnMenys->enabledWhen([this] { return mayDelete_ && Table1.isBrowsing(); }).onClick([this] { remove(); });
    editing.BtnVist->onClick([this] { save(); });
    editing.BtnCancellar->onClick([this] {
        Table1.cancel();
        if (!Table1.isEmpty()) focus(BtnCercar);
    });
    BtnSortir->enabledWhen([this] { return !Table1.isEditing(); });
}

void Tform_registre_de_lectors::declareFields() {
    bindToCard(Table1, DBEdit1, "dni").upperCase().characters(12).hint("Format: 12345678  X");
    DBEdit1->onLeave([this] { checkCardNumber(); });
    bindToCard(Table1, DBEdit2, "cognoms");
    bindToCard(Table1, DBEdit3, "nom");
    bindToCard(Table1, DBEdit10, "dnaixement").characters(10).hint("Format: dd/mm/aaaa");
    bindToCard(Table1, DBEdit4, "adreça1");
    bindToCard(Table1, DBEdit5, "adreça2");
    bindToCard(Table1, DBEdit6, "poblacio");
    bindToCard(Table1, DBEdit7, "codipostal").characters(6);
    bindToCard(Table1, DBEdit8, "provincia");
    bindToCard(Table1, DBEdit11, "telefon1").digitsOnly().maxLength(13);
    bindToCard(Table1, DBEdit12, "telefon2").digitsOnly().maxLength(13);
    bindToCard(Table1, DBEdit9, "e_correu");
    bindToCard(Table1, DBLookupComboBox1, "categoria").items(categoryNames()).characters(15);
    bindToCard(Table1, DBMemo1, "notes").lines(5);
    bindToCard(Table1, DBMemo2, "avisos").lines(5);
    for (const auto& [picker, column] : dates_) bindToCard(Table1, picker, column).noTabStop();
    DateTimePicker1->enabledWhen([this] { return bool(Table1.current()); });
    DateTimePicker3->enabledWhen([this] { return mayLiftSanctions_ && Table1.current(); });
    DBCheckBox1->bind(Table1, "deshabilit").hint("Inactiu o deshabilitat");
    DBCheckBox1->enabledWhen([this] { return mayDisable_ && Table1.current(); });
    DBCheckBox2->bind(Table1, "publicitat");
    DBText1->bind(Table1, "bibliotecari").elide();
}

void Tform_registre_de_lectors::declareCardButtons() {
    for (Button* button : {BtnNumeracio, BtnCategoria, BtnRenovar, BtnTreure_sancio, BtnVist2, BtnMenys2})
        button->small().setFocusPolicy(Qt::TabFocus);
    BtnNumeracio->hint(recoversNumbers_ ? "Numeració automàtica amb recuperació de números saltats"
                                        : "Numeració automàtica consecutiva");
    BtnNumeracio->enabledWhen([this] { return Table1.isInserting() && !numberAsked_; });
    BtnNumeracio->onClick([this] { askForAutomaticNumber(); });
    BtnCategoria->hint("Selecció de categoria automàticament").onClick([this] { proposeCategory(); });
    BtnRenovar->hint("Renovar per un any [Ctrl+R]").onClick([this] { renew(); });
    BtnTreure_sancio->hint("Eliminar sanció [Ctrl+S]").onClick([this] { liftSanction(); });
    BtnTreure_sancio->enabledWhen([this] { return mayLiftSanctions_ && Table1["datasancio"].date() > today(); });
    BtnMes_dades->hint("2ª adressa / Responsable").onClick([this] { openSubordinate(form_registre_lectors2, Table1); });

    const Condition keywords = [this] { return mayGiveKeywords_ && Table1.current(); };
    BtnVist2->icon("dialog-ok-apply").hint("Activar la paraula clau del lector");
    BtnVist2->enabledWhen(keywords).onClick([this] { giveKeyword(); });
    BtnMenys2->icon("edit-delete").hint("Eliminar la paraula clau del lector");
    BtnMenys2->enabledWhen(keywords).onClick([this] { removeKeyword(); });
}

void Tform_registre_de_lectors::ObrirFitxaLector(const QString& card) {
    if (isHeld() || Table1.isEditing() || Table1.findKey(card)) return;
    openSubordinate(form_cerca_lectors, Table1)->search(card);
}

void Tform_registre_de_lectors::fillNewCard() {
    numberAsked_ = false;
    for (const char* flag : {"deshabilit", "avisrenova", "publicitat", "segonnom", "segonadres"})
        Table1.set(flag, false);
    Table1.set("dataalta", today());
    Table1.set("datarenova", cardExpiry(today()));
    Table1.set("datasancio", today());
}

void Tform_registre_de_lectors::askForAutomaticNumber() {
    Table1.set("dni", recoversNumbers_ ? recoveryMarker : plainMarker);
    focus(DBEdit2);
    numberAsked_ = true;
}

bool Tform_registre_de_lectors::numberIsAnothers() const {
    return shownNumber() != dni_actual() && readerExists(shownNumber());
}

void Tform_registre_de_lectors::checkCardNumber() {
    if (numberIsAnothers()) alert("ATENCIÓ!. Aquest nº de dni ja existeix!!");
    if (shownNumber() == anonymousReader) alert("ATENCIÓ!. Aquest nº de dni no és vàlit!!");
}

void Tform_registre_de_lectors::proposeCategory() {
    ModeEdicioLector();
    const db::Value birth = Table1["dnaixement"].as(db::Type::Date);
    if (!birth.isBlank()) Table1.set("categoria", CategoriaPerEdat(birth.date()));
}

void Tform_registre_de_lectors::renew() {
    if (!agrees("Voleu renovar el carnet?")) return;
    Table1.set("datarenova", cardExpiry(today()));
    Table1.set("avisrenova", false);
}

void Tform_registre_de_lectors::liftSanction() {
    if (agrees("Segur que voleu eliminar la sanció d'aquest lector?")) Table1.set("datasancio", today());
}

void Tform_registre_de_lectors::giveKeyword() {
    if (Table1["paraula_clau"].isBlank() ||
        confirm("Aquest lector ja te una paraula clau assignada. Voleu elimnar-la i crearne una de nova??", No))
        Table1.set("paraula_clau", storedKeyword(GenerarParaulaClau(), modul_dades->alias[sealingKeyLine]));
    Tform_llistat_paraula_clau2{Table1.current()}.print();
}

void Tform_registre_de_lectors::removeKeyword() {
    if (confirm("Esteu segurs que voleu eliminar la paraula clau d'aquest lector?", No)) Table1.set("paraula_clau", {});
}

void Tform_registre_de_lectors::save() {
    const QString typed = shownNumber(), former = dni_actual();
    if (typed.isEmpty() || Table1["cognoms"].isBlank() || Table1["categoria"].isBlank())
        return alert("Les dades mínimes per registrar un lector son: Nº CARNET, COGNOMS, CATEGORIA!!");
    if (numberIsAnothers()) return alert("ATENCIÓ. Aquest nº de carnet ja existeix!!");
    const bool isAutomatic = Table1.isInserting() && (typed == plainMarker || typed == recoveryMarker);
    const bool isRenumbered = !Table1.isInserting() && typed != former;

    Table1.post({.before = [&] {
        Table1.set("bibliotecari", librarianStamp());
        // A blank date is shown as today, and so it is stored.
        for (const auto& [picker, column] : dates_) Table1.set(column, picker->date());
        if (isAutomatic) Table1.set("dni", NumeracioAutomaticaLector(recoversNumbers_));
        if (isRenumbered) followCardNumber(former, typed);
    }});

    focus(BtnImprimir);
    if (isAutomatic) inform("El nº de lector assignat és el: " + shownNumber() + " !!");
    if (isRenumbered) inform("IMPORTANT!!  Heu modificat el dni. Recordeu modificar el carnet de lector");
}

void Tform_registre_de_lectors::remove() {
    const QString card = dni_actual();
    const QString refusal = "Aquest lector no pot ser eliminat per que te documents en préstec";
    if (hasOpenRows(card)) return inform(refusal);
    if (!confirm("Este segurs que voleu eliminar la fitxa d'aquest lector i el seu historial de lectura?", No)) return;
    Table1.remove([&] {
        if (hasOpenRows(card)) throw Error(refusal);
        removeReaderHistory(card);
    });
    if (!Table1.isEmpty()) focus(BtnCercar);
}

}  // namespace kelpo
