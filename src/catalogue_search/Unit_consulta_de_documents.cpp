#include "catalogue_search/Unit_consulta_de_documents.h"

#include <QClipboard>
#include <QHeaderView>

#include "catalogue_search/Unit_consulta_configuracio_graella.h"
#include "catalogue_search/result_columns.h"
#include "library/records.h"
#include "library/settings.h"
#include "reports/Unit_llistat.h"
#include "shell/frame/jumps.h"

namespace kelpo {
namespace {

/// As of the last daily counters; only a library that has none yet is counted.
int documentsLastCounted() {
    const db::Value counted =
        db::scalar("SELECT documents_registrats FROM 'Estadistiques.db' ORDER BY data DESC LIMIT 1");
    return counted.isBlank() ? db::count("SELECT COUNT(*) FROM 'Documents.db'") : counted.integer();
}

}  // namespace

Tform_consulta_de_documents::Tform_consulta_de_documents()
    : Form("form_consulta_de_documents", "Consulta de documents"),
      total_documents(documentsLastCounted()),
      max_historial(settings::historial_consultes()),
      hasHistory_(db::exists(historyRows)) {
    Query1.scrolled.connect(this, [this] { followRow(); });
    seeAlso.CercarMateix.connect(this, [this](const Search& next) { replaceWith(next); });
    seeAlso.CercarDescriptor.connect(this, [this](const Search& next) { replaceWith(next); });
    seeAlso.RepetirCercaFons.connect(this, [this](const Search& next) { showResult(next); });

    PageControl1->page("Criteris de cerca", criteriaPage())
        .page("Vista llistat", listPage())
        .page("Vista registres", record)
        .page("Vista imatges", imagePage())
        .page("Mireu també...", seeAlso)
        .onChange([this] { turnTo(page()); })
        .setTabToolTip(Criteria, "Establir els criteris de la cerca");

    setLeastSize(1190, 625);
    setContent(Column{toolbar(), PageControl1, Separator, statusLine()});
    declareHistoryList();
}

// The layout

Item Tform_consulta_de_documents::toolbar() {
    const auto button = [this](const char* name, Condition enabled, Handler click) {
        return &make<ToolButton>(name)->enabledWhen(std::move(enabled)).onClick(std::move(click));
    };
    ToolButton* BtnCercar = button(
        "BtnCercar", [this] { return page() != Criteria; }, [this] { turnTo(Criteria); });
    BtnCercar->hint("Nova cercar [Ctrl+A]");
    ToolButton* BtnRestaura = button(
        "BtnRestaura", [this] { return !Query1.isOpen() || Query1.count() != total_documents; },
        [this] { showAllDocuments(); });
    BtnRestaura->caption("Tots").icon("view-list-text").hint("Veure tots els documents");

    const Condition hasHistory = [this] { return hasHistory_; };
    BtnDesfer->caption("Enrere").hint("Tornar a la cerca anterior");
    BtnDesfer->enabledWhen(hasHistory).onClick([this] { goBack(); });
    ToolButton* BtnDesfer2 = button("BtnDesfer2", hasHistory, [this] { toggleHistory(); });
    BtnDesfer2->icon("arrow-down").hint("Altres cerques anteriors").downWhen([this] { return Query3.isOpen(); });

    ToolButton* BtnFitxa_groga = button(
        "BtnFitxa_groga", [this] { return !Query1.isEmpty() && jumps::ObrirFitxaDocument.isAvailable(); },
        [this] { jumps::ObrirFitxaDocument(Query1["nregistre"].text()); });
    BtnFitxa_groga->caption("Document").icon("document-properties").hint("Registre de volums [Ctrl+F8]");
    ToolButton* BtnFitxa_prestec = button(
        "BtnFitxa_prestec", [this] { return record.CheckBox2->isChecked() && jumps::readerAtDesk.isAvailable(); },
        [this] {
            const db::Value card = borrower();
            card.isBlank() ? EstatPrestecConsulta() : jumps::readerAtDesk(card.text());
        });
    BtnFitxa_prestec->caption("Préstecs").icon("view-pim-tasks").hint("Fitxa de prestecs del lector [Ctrl+F7]");

    ToolButton* BtnGraella = button("BtnGraella", {}, [this] { chooseColumns(); });
    BtnGraella->caption("Columnes").icon("configure").hint("Configuració de la taula");
    ToolButton* BtnCopiar = button(
        "BtnCopiar", [this] { return !Query1.isEmpty() && page() == List; }, [this] { copyList(); });
    BtnCopiar->caption("Copiar").icon("edit-copy").hint("Copiar");
    ToolButton* BtnImprimir = button(
        "BtnImprimir", [this] { return !Query1.isEmpty() && (page() == List || page() == Record); },
        [this] { print(); });
    BtnImprimir->hint("Inprimir resultat [Ctrl+I]");

    return Toolbar{BtnCercar,  BtnRestaura, BtnDesfer,      BtnDesfer2,       Separator,
                   navigation, Separator,   BtnFitxa_groga, BtnFitxa_prestec, Separator,
                   BtnGraella, BtnCopiar,   BtnImprimir,    Spacer,           make<ToolButton>("BtnSortir")};
}

Item Tform_consulta_de_documents::criteriaPage() {
    RadioGroup1->items({"Cerca sobre el total de documents", "Cerca sobre el resultat anterior"}).setIndex(0);
    ComboBox3->items(fonsNames()).setIndex(0);
    QStringList captions;
    for (const SearchField& field : searchFields()) captions << field.caption;
    ComboBox1->items(captions).hint("Trien un! ").onPick([this] { offerValues(); }).setIndex(0);
    ComboBox2->editable().hint("F4 per obrir");
    Button* BtnVist = make<Button>("BtnVist", "Cercar...");
    BtnVist->primary().icon("edit-find").hint("Cercar... ").onClick([this] { search(); });
    addShortcut(
        "Enter", [this] { search(); }, [this] { return page() == Criteria && !Query3.isOpen(); });

    const Column steps{
        Group("1- Tipus de cerca", RadioGroup1),
        Group("2- Fons on realitzar la cerca:", ComboBox3),
        Group("3- Criteris de la cerca", Fields{{"Cercar per:", ComboBox1}, {"amb el text:", ComboBox2}}),
        Row{Spacer, BtnVist},
    };
    return Column{Spacer, Row{grow(Column{}.toWidget()), grow(steps, 2), grow(Column{}.toWidget())}, Spacer};
}

Item Tform_consulta_de_documents::listPage() {
    DBGrid1->show(Query1, firstColumns()).hint("Fes DobleClick! per veure la fitxa completa");
    DBGrid1->onActivate([this] { turnTo(Record); });
    DBGrid1->onTitleClick([this](const GridColumn& column) { Label2->setText(sortText(column)); });
    Label2->setText(sortText(DBGrid1->columns().front()));
    return DBGrid1;
}

Item Tform_consulta_de_documents::imagePage() {
    Label* Label108 = make<Label>("Label108", "Imatge no disponible");
    Label108->look(Look::Caption).visibleWhen([this] { return Image2->image().isNull(); });
    Image2->visibleWhen([this] { return !Image2->image().isNull(); }).setFixedSize(409, 409);
    return Column{Spacer, Row{Spacer, Image2, Label108, Spacer}, Spacer};
}

Item Tform_consulta_de_documents::statusLine() {
    Label* Label3 = &make<Label>("Label3")->shows(
        [this] { return QString("%1/%2/%3").arg(Query1.recordNumber()).arg(Query1.count()).arg(total_documents); });
    Label* Label7 = &make<Label>("Label7")->elide().shows([this] { return shown_.text; });
    const auto caption = [](const char* text) { return styled(text, Look::Caption); };
    // Copying a few thousand documents is over at once.
    Gauge1->visibleWhen([this] { return isWorking() && Query1.count() > 20'000; }).setFixedWidth(160);
    return Row{caption("Nº de docs.:"),
               &Label3->characters(15),
               caption("Ordenats per:"),
               &Label2->characters(10),
               caption("Cerca:"),
               Label7,
               Gauge1};
}

/// It drops down over the pages, so it is in no layout.
void Tform_consulta_de_documents::declareHistoryList() {
    const Handler pick = [this] { restore(Query3.current()); };
    DBGrid2->setParent(this);
    DBGrid2->show(Query3, {{"", "text2", Stretch}}).visibleWhen([this] { return Query3.isOpen(); });
    DBGrid2->onClick(pick).onActivate(pick).onLeave([this] { hideHistory(); }).onKey("Esc", [this] { turnTo(page()); });
    DBGrid2->horizontalHeader()->hide();
    DBGrid2->viewport()->setCursor(Qt::PointingHandCursor);
    DBGrid2->resize(480, 242);
}

// Pages and rows

void Tform_consulta_de_documents::turnTo(Page wanted) {
    hideHistory();
    PageControl1->showPage(PageControl1->tabText(wanted));
    followRow();
    if (wanted == Criteria) focus(ComboBox1->currentIndex() > 0 ? ComboBox2 : ComboBox1);
    if (wanted == List) focus(DBGrid1);
}

void Tform_consulta_de_documents::followRow() {
    EstatPrestecConsulta();
    if (page() == Record) record.follow();
    if (page() == Image) Image2->load(Query1["p_foto_br"].text());
    if (page() == SeeAlso) seeAlso.fill();
}

db::Value Tform_consulta_de_documents::borrower() const {
    if (Query1.isEmpty()) return {};
    return runningLoanRow(Query1["nregistre"].text())["dni"];
}

// Searching

void Tform_consulta_de_documents::offerValues() {
    const SearchField& field = searchFields()[ComboBox1->currentIndex()];
    if (field.entry == SearchField::Picked) ComboBox2->setEditable(false);
    if (field.entry == SearchField::Typed && !ComboBox2->isEditable()) ComboBox2->editable();
    ComboBox2->items(field.values()).setText({});
}

void Tform_consulta_de_documents::search() {
    const SearchField& field = searchFields()[ComboBox1->currentIndex()];
    const QString fons = ComboBox3->text(), value = ComboBox2->text();
    replaceWith(RadioGroup1->index() == 0 ? shown_.startedOver(fons, field, value)
                                          : shown_.refined(fons, field, value));
}

void Tform_consulta_de_documents::showAllDocuments() {
    replaceWith(shown_.allDocuments());
    total_documents = Query1.count();
}

void Tform_consulta_de_documents::replaceWith(const Search& next) {
    GuardarCercaHistorial();
    showResult(next);
}

void Tform_consulta_de_documents::showResult(const Search& next) {
    const BusyCursor busy;
    turnTo(List);
    // When the search fails the former result stays, and a sort must still find its clause.
    const auto keepInStep = qScopeGuard([this] { Query1.where(shown_.condition()); });
    Query1.where(next.condition()).open();
    shown_ = next;
}

// The history

void Tform_consulta_de_documents::GuardarCercaHistorial() {
    if (shown_.belongsInHistory()) addToHistory(shown_, Query1.count(), total_documents);
    hasHistory_ = true;
}

void Tform_consulta_de_documents::goBack() {
    hideHistory();
    const db::Record previous = newestInHistory();
    previous ? restore(previous) : GuardarCercaHistorial();
}

void Tform_consulta_de_documents::restore(const db::Record& saved) {
    replaceWith(shown_.restored(saved["text"].text(), saved["cerca"].text(), saved["cercafons"].text()));
}

void Tform_consulta_de_documents::toggleHistory() {
    if (Query3.isOpen()) return turnTo(page());
    Query3.open();
    DBGrid2->move(BtnDesfer->mapTo(this, BtnDesfer->rect().bottomLeft()) + QPoint(0, 4));
    DBGrid2->raise();
    focus(DBGrid2);
    Query3.last();
}

void Tform_consulta_de_documents::closing() {
    try {
        GuardarCercaHistorial();
        trimHistory(max_historial);
    } catch (const Error&) {
        // The history is not worth keeping the window open for.
    }
}

// Columns, clipboard and print

void Tform_consulta_de_documents::chooseColumns() {
    hideHistory();
    openSubordinate(form_consulta_configuracio_graella, itemsOf(DBGrid1->columns()),
                    [this](const QStringList& items) { DBGrid1->setColumns(columnsFor(items)); });
}

/// The whole catalogue can be on the list, so each column is looked up once, the text grows in place, and a long
/// copy shows how far it has got.
void Tform_consulta_de_documents::copyList() {
    std::vector<std::pair<QString, int>> columns;
    for (const GridColumn& column : DBGrid1->columns())
        columns.emplace_back(column.title + ": ", Query1.columns().indexOf(column.field));
    QString text;
    work([&] {
        Gauge1->start(Query1.count());
        constexpr int rowsPerStep = 1000;  // Moving the gauge is dear, and a thousand rows are a moment.
        for (int index = 0; index < Query1.count(); ++index) {
            if (index % rowsPerStep == rowsPerStep - 1) Gauge1->advance(rowsPerStep);
            const db::Record row = Query1.at(index);
            for (const auto& [caption, field] : columns)
                text.append(caption).append(row.at(field).text()).append("\r\n");
            text.append("\r\n");
        }
    });
    QGuiApplication::clipboard()->setText(text);
    Query1.last();
}

void Tform_consulta_de_documents::print() {
    hideHistory();
    const Tform_llistat report;
    if (page() == List) return report.ImprimirLlistaConsulta(Query1, shown_.text);
    const ConsultedDocument document{Query1.current(), record.CheckBox2->isChecked(), record.Label31->text()};
    if (record.Notebook1->pageName() == "Biblioteca") return report.ImprimirFitxaBiblioteca(document);
    report.ImprimirFitxaImatge(document, record.Image1->image());
}

}  // namespace kelpo
