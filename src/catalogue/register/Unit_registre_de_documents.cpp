#include "catalogue/register/Unit_registre_de_documents.h"

#include "catalogue/documents.h"
#include "catalogue/labels/Unit_impressio_etiquetes.h"
#include "catalogue/numbering.h"
#include "catalogue/pickers/Unit_seleccio_descriptors.h"
#include "catalogue/pickers/Unit_seleccio_teixell.h"
#include "catalogue/register/Unit_cerca_registres.h"
#include "catalogue/register/Unit_historial_del_document.h"
#include "catalogue/register/Unit_navegador.h"
#include "catalogue/register/Unit_registre_de_documents_suport.h"
#include "library/availability.h"
#include "library/rights.h"
#include "library/session.h"
#include "library/settings.h"
#include "library/supports.h"
#include "platform/system/files.h"

namespace kelpo {

Tform_registre_de_documents::Tform_registre_de_documents()
    : Form("form_registre_de_documents", "Registre de documents"), recoversNumbers_(settings::recuperacio_nregistre()) {
    Table1.open();
    declareCommands();
    Label34->look(Look::Caption).elide().visibleWhen([this] { return !Label34->text().isEmpty(); });

    setLeastSize(1190, 570);
    setContent(Column{
        Toolbar{BtnCercar, BtnNavegador, BtnHistorial, BtnImprimir, Separator, navigation, Separator, editing,
                Separator, BtnCopiar, BtnEnganxar, Spacer, BtnSortir},
        Label34,
        declareHeader(),
        Notebook1,
    });

    Table1.scrolled.connect(this, [this] { showCard(); });
    showCard();
    if (Notebook1->count() == 0) showPage("Blanca");
}

void Tform_registre_de_documents::declareCommands() {
    const Condition onCard = [this] { return Table1.isBrowsing() && Table1.current(); };
    editing.BtnMes->onClick([this] { add(); });
    editing.BtnVist->onClick([this] { save(); });
    editing.BtnCancellar->onClick([this] { cancel(); });
    editing.BtnMenys->onClick([this] { remove(); });
    editing.BtnMenys->enabledWhen([onCard, mayDelete = rights::eliminar_documents()] { return mayDelete && onCard(); });

    BtnCercar->hint("Cercar registre [Ctrl+A]").enabledWhen([this] { return Table1.isBrowsing(); });
    BtnCercar->onClick([this] { openSubordinate(form_cerca_registres, Table1); });
    BtnNavegador->caption("Navegador").icon("view-filter").hint("Navegador").onClick([this] { filter(); });
    BtnNavegador->enabledWhen([this] { return !Table1.isEditing() && !deletedLastCard_; });
    BtnHistorial->caption("Historial").icon("view-history").hint("Historial de lectures [Ctrl+H]");
    BtnHistorial->enabledWhen(onCard);
    BtnHistorial->onClick([this] { openSubordinate(form_historial_del_document, Table1.current()); });
    BtnImprimir->caption("Etiquetes").hint("Imprimir etiquetes [Ctrl+I]").enabledWhen(onCard);
    BtnImprimir->onClick([this] { openSubordinate(form_impressio_etiquetes, Table1.current()); });
    // These two are handed the focus: on opening, and after a deletion or a save.
    for (ToolButton* button : {BtnCercar, BtnImprimir}) button->onEnter([button] { button->click(); });

    BtnCopiar->icon("edit-copy").hint("Copiar tota la fitxa").enabledWhen(onCard);
    BtnCopiar->onClick([this] { copia_fitxa = Table1.current(); });
    BtnEnganxar->icon("edit-paste").hint("Enganxar tota la fitxa").onClick([this] { paste(); });
    BtnEnganxar->enabledWhen([this] { return Table1.isInserting() && copia_fitxa && !pasted_; });
    BtnSortir->enabledWhen([this] { return !Table1.isEditing(); });
}

Item Tform_registre_de_documents::declareHeader() {
    const Condition automatic = [this] { return automaticNumber_; };
    DBComboBox1->editable().bind(Table1, "serie").characters(9);
    editsOnKey(DBEdit6)->bind(Table1, "numero").maxLength(6).characters(6).onLeave([this] { warnOfTakenNumber(); });
    DBEdit6->enabledWhen([this] { return !automaticNumber_; });
    DateTimePicker1->bind(Table1, "dataalta");

    auto* BtnNumeracio = make<Button>("BtnNumeracio", recoversNumbers_ ? "Nr" : "N");
    BtnNumeracio->small().downWhen(automatic).onClick([this] { switchAutomaticNumber(); });
    BtnNumeracio->enabledWhen([this] { return Table1.isInserting(); });
    BtnNumeracio->hint(recoversNumbers_ ? "Numeració automàtica amb recuperació de números saltats"
                                        : "Numeració automàtica consecutiva");
    BtnNumeracio->setFocusPolicy(Qt::TabFocus);
    auto* Label24 =
        &make<Label>("Label24", recoversNumbers_ ? "Auto Rec." : "AUTO")->look(Look::Strong).visibleWhen(automatic);

    auto* DBComboBox2 = &make<Combo>("DBComboBox2")->bind(Table1, "disponibilitat");
    DBComboBox2->items(availabilityNames()).characters(13);
    auto* DBEdit7 = &editsOnKey(make<Edit>("DBEdit7"))->bind(Table1, "databaixa").characters(10);
    auto* DBCheckBox1 = &make<CheckBox>("DBCheckBox1")->bind(Table1, "revisio");
    auto* DBText1 = &make<Label>("DBText1")->bind(Table1, "bibliotecari").elide();
    auto* DBText2 = &make<Label>("DBText2")->bind(Table1, "suport").look(Look::Strong).elide();

    auto* header = &make<Section>("header")->enabledWhen([this] { return bool(Table1.current()); });
    return &header->content(Card(Fields(4, {
                                               {"Sèrie:", DBComboBox1},
                                               {"Nº:", Row{DBEdit6, BtnNumeracio, Label24}},
                                               {"Disponibilitat:", DBComboBox2},
                                               {"Suport:", DBText2},
                                               {"Data d'alta:", DateTimePicker1},
                                               {"Data de baixa:", DBEdit7},
                                               {"En revisió:", DBCheckBox1},
                                               {"Bibliotecari:", DBText1},
                                           })));
}

/// The keys that only move the focus or begin a shortcut must leave the commands as they are.
void Tform_registre_de_documents::editOnKey(const QKeyEvent& key) {
    const bool isCommand = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
                           (key.key() >= Qt::Key_Escape && key.key() <= Qt::Key_Backtab) ||
                           (key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_F35);
    if (!isCommand) ModeEdicioDocument();
}

void Tform_registre_de_documents::moveFocus(QWidget* control) {
    authorityFields.withoutChecks([&] { focus(control); });
}

// The card in view

void Tform_registre_de_documents::ObrirFitxaDocument(const QString& number) {
    if (Table1.isEditing()) return warn("Cal gravar o cancel·lar la fitxa abans d'obrir-ne una altra.");
    if (isHeld()) return warn("Cal tancar aquesta finestra abans d'obrir una altra fitxa.");
    if (!Table1.findKey(number)) warn(unknownRegisterNumber);
}

void Tform_registre_de_documents::showCard() {
    fitxa_nova = automaticNumber_ = false;
    authorityFields.dropTypedNames();
    if (!Table1.current()) {
        suport_actual.reset();
        DBComboBox1->items({});
        return showPage("Blanca");
    }
    deletedLastCard_ = false;
    if (const QString support = Table1["suport"].text(); support != suport_actual) CarregarPaginaSuport(support);
    MostrarFoto();
}

void Tform_registre_de_documents::CarregarPaginaSuport(const QString& support) {
    const SupportLayout layout = layoutOfSupport(support);
    showPage(layout.module);
    DBComboBox1->items(layout.series);
    suport_actual = support;
}

void Tform_registre_de_documents::MostrarFoto() {
    if (!Notebook1->pageName().startsWith("Fototeca") || Image1->load(Table1["p_foto_br"].text())) return;
    const QString placeholder = inApplicationFolder("\\Auxiliar\\no_imatge.bmp");
    if (!Image1->load(placeholder)) showError("No es pot llegir l'arxiu " + resolvePath(placeholder));
}

// Its number

QString Tform_registre_de_documents::nregistre_actual() const {
    return registerNumber(DBComboBox1->text(), DBEdit6->text());
}

void Tform_registre_de_documents::switchAutomaticNumber() {
    automaticNumber_ = !automaticNumber_;
    if (!automaticNumber_) return;
    Table1.set("numero", 0);
    moveFocus(DateTimePicker1);
}

void Tform_registre_de_documents::warnOfTakenNumber() {
    if (!Table1.isEditing() || automaticNumber_ || nregistre_actual() == nregistre_anterior()) return;
    if (isRegisterNumberTaken(nregistre_actual())) alert("Atenció Aquest nº de registre ja exixteix.");
}

// Adding, saving and deleting

void Tform_registre_de_documents::add() {
    if (definedSupports().isEmpty()) return warn("Cal definir almenys un suport a la configuració.");
    moveFocus(DBComboBox1);
    Table1.append();
    fitxa_nova = true;
    pasted_ = false;
    imatge_capturada.reset();
    Image1->setImage({});
    showPage("Blanca");
    applyNewCardDefaults(Table1);
    openSubordinate(form_registre_de_documents_suport, Table1, [this] { startOnSupport(); });
}

void Tform_registre_de_documents::startOnSupport() {
    CarregarPaginaSuport(Table1["suport"].text());
    if (preferences::serie_automatica() && DBComboBox1->items().contains(preferences::serie()))
        Table1.set("serie", preferences::serie());
    moveFocus(DBComboBox1);
}

void Tform_registre_de_documents::paste() {
    pasteCard(copia_fitxa, Table1);
    pasted_ = true;
    fitxa_nova = false;
}

void Tform_registre_de_documents::save() {
    fitxa_nova = false;
    if (!authorityFields.takeTypedNames() || !DadesMinimes() || !ValidarNumeroRegistre()) return;
    ComprovarSignatura();
    Table1.set("bibliotecari", librarianStamp());
    Table1.set("dataalta", DateTimePicker1->date());
    Table1.isInserting() ? GravarAlta() : GravarModificacio();
    moveFocus(BtnImprimir);
}

bool Tform_registre_de_documents::DadesMinimes() const {
    const bool numbered = !Table1.isInserting() || !DBEdit6->text().isEmpty();
    if (numbered && !Table1["titol"].isBlank() && !Table1["suport"].isBlank() && !Table1["disponibilitat"].isBlank())
        return true;
    alert("Atenció! Les dades mínimes per registrar un document son: Nº de registre, títol, suport i disponibilitat.");
    return false;
}

bool Tform_registre_de_documents::ValidarNumeroRegistre() const {
    const QString series = DBComboBox1->text();
    if (automaticNumber_ && !series.trimmed().isEmpty()) return true;
    const QString refusal = registerNumberRefusal(series, DBEdit6->text(), nregistre_anterior());
    if (!refusal.isEmpty()) alert(refusal);
    return refusal.isEmpty();
}

void Tform_registre_de_documents::ComprovarSignatura() {
    const auto correction = signatureCorrection(Table1.current());
    if (correction && (correction->question.isEmpty() || confirm(correction->question, No)))
        Table1.set("signatura", correction->signature);
}

void Tform_registre_de_documents::GravarAlta() {
    QString number;
    Table1.post({.before = [&] {
        if (automaticNumber_) Table1.set("numero", NumeracioAutomatica(DBComboBox1->text(), recoversNumbers_));
        number = nregistre_actual();
        Table1.set("nregistre", number);
    }});
    if (imatge_capturada) {
        storePhotograph(*imatge_capturada, number);
        Table1.findKey(number);
    }
    inform("El nº de registre assignat és el:  " + number);
}

void Tform_registre_de_documents::GravarModificacio() {
    const QString former = nregistre_anterior(), number = nregistre_actual();
    if (number == former) return Table1.post();
    Table1.post(
        {.before = [&] { Table1.set("nregistre", number); }, .after = [&] { followRenumbering(former, number); }});
    inform("IMPORTANT!!  El nou nº de registre és el:  " + number +
           "  Recordeu modificar les etiquetes de 'Codi de barres' del document");
}

void Tform_registre_de_documents::cancel() {
    suport_actual.reset();
    Table1.cancel();
}

void Tform_registre_de_documents::remove() {
    const QString number = nregistre_anterior();
    requireDeletable(number);
    if (!confirm("Segur que voleu eliminar la fitxa d'aquest document?", No)) return;
    Table1.remove([&] { forgetDocument(number); });
    deletedLastCard_ = Table1.isEmpty();
    if (!deletedLastCard_) moveFocus(BtnCercar);
}

// The windows that serve it

void Tform_registre_de_documents::filter() {
    openSubordinate(form_navegador, [this](const DocumentFilter& filter) {
        suport_actual.reset();
        Table1.setFilter(filter.condition, filter.params);
        Label34->setText(filter.text);
    });
}

void Tform_registre_de_documents::pickDescriptors() {
    openSubordinate(form_seleccio_descriptors, Table1)->closed.connect(this, [this] {
        if (Notebook1->pageName() == "Biblioteca") moveFocus(findChild<QWidget*>("Biblioteca_donacio"));
    });
}

void Tform_registre_de_documents::pickPictograms() {
    const bool byRules = std::exchange(fitxa_nova, false) && preferences::pictogrames_automatics();
    openSubordinate(form_seleccio_teixell, Table1, byRules);
}

void Tform_registre_de_documents::choosePhotograph(const QString& column, const QString& title,
                                                   const QString& failure) {
    const std::optional<QString> file = choosePicture(title, Table1[column].text());
    if (!file) return;
    setWhole(Table1, column, *file);
    if (!Image1->load(*file)) warn(failure);
}

}  // namespace kelpo
