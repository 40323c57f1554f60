#include "readers/Unit_que_llegir.h"

#include "library/keywords.h"
#include "library/session.h"
#include "readers/suggestions.h"
#include "reports/output.h"

namespace kelpo {
namespace {

/// The pages' names, by step.
const QStringList pageNames{"1 presentacio", "2 dni",       "4 primera selleccio", "5 segona selleccio",
                            "6 idioma",      "7 calculant", "8 resultat"};
const QString nothingFound = "No s'han trobat documents per la cerca establerta";

Item lines(const QStringList& texts) {
    Items items;
    for (const QString& text : texts) items.push_back(text.isEmpty() ? Item(" ") : Item(text));
    return Column(items);
}

}  // namespace

Tform_que_llegir::Tform_que_llegir() : Form("form_que_llegir", "Que puc llegir?") {
    Label1->look(Look::Heading).shows([this] {
        return step() < Step::Result ? QString("Pas %1 de 6").arg(int(step()) + 1) : "Pas 6 de 6";
    });
    Label1->visibleWhen([this] { return step() != Step::Result; });
    Edit1->upperCase().maxLength(10).characters(12).onEnter([this] { BtnSeguentClick(); });
    Edit2->password().maxLength(4).characters(6).onEnter([this] { BtnSeguentClick(); });
    Edit2->visibleWhen([] { return session.isReaderMode(); });
    ComboBox1->editable().items(readingThemes());
    ComboBox1->setText({});
    ComboBox2->editable();
    ComboBox3->editable().items(QStringList{""} + readingLanguages());
    ComboBox3->setText({});
    Label5->look(Look::Strong);
    CGauge1->setMaximum(1);
    DBGrid1->show(Query7, {{"i", "nombre", 4, {}, Centred},
                           {"Nº registre", "nregistre", 11},
                           {"Títol", "titol", Stretch},
                           {"Signatura", "signatura", 14}});
    DBGrid1->hint("Més dades ->Doble clic!").onActivate([this] { showDocument(); });

    BtnSeguent->primary().onClick([this] { BtnSeguentClick(); }).enabledWhen([this] {
        return step() < Step::Searching && (step() != Step::Theme || !ComboBox1->text().trimmed().isEmpty());
    });
    BtnAnterior->onClick([this] { BtnAnteriorClick(); }).enabledWhen([this] {
        return step() >= Step::Card && step() <= Step::Language;
    });
    BtnCancellar->hint("Inici [Esc]").onClick([this] { BtnCancellarClick(); }).enabledWhen([this] {
        return step() != Step::Welcome;
    });
    BtnImprimir->hint("Imprimir el resultat").enabledWhen([this] {
        return step() == Step::Result && !Query7.isEmpty();
    });
    BtnImprimir->onClick([this] { Tform_llistat_que_llegir{Query7.records()}.print(); });

    // The pages go in the order of the steps.
    const auto page = [this](Step step, Item content) { Notebook1->page(pageNames[int(step)], content); };
    page(Step::Welcome,
         Card(lines({"", "No saps que llegir?", "", "Aquesta pantalla t'ajuda a escollir un llibre segons les teves",
                     "preferencies!", "", "Segueix les instrucions i el programa et proposarà una llista de",
                     "llibres per gaudir de la lectura."})));
    page(Step::Card, Column{styled("Introdueix el teu nº de carnet de la biblioteca", Look::Strong),
                            Fields{{"Nº del carnet de la bibloteca:", Edit1}, {"Paraula clau:", Edit2}},
                            "Si no tens carnet de la biblioteca, deixa la casella en blanc."});
    page(Step::Theme, Column{styled("Escull un tema de la següent llista:", Look::Strong), ComboBox1});
    page(Step::Descriptor, Column{styled("Escull, si vols, un descriptor:", Look::Strong), ComboBox2});
    page(Step::Language, Column{styled("Escull l'idioma amb que vols llegir:", Look::Strong), ComboBox3,
                                "Si és indiferent deixa la casella en blanc."});
    page(Step::Searching, Column{CGauge1, Label3});
    page(Step::Result,
         Column{Row{styled("Resultats (Ordenats per millors lectures):", Look::Strong), Label5}, grow(DBGrid1)});
    goTo(Step::Welcome);

    setLeastSize(640, 420);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Label1,
        grow(Notebook1),
        Row{BtnCancellar, Spacer, BtnAnterior, BtnSeguent},
    });
}

Tform_que_llegir::Step Tform_que_llegir::step() const {
    return Step(Notebook1->currentIndex());
}

void Tform_que_llegir::goTo(Step step) {
    Notebook1->showPage(pageNames[int(step)]);
}

void Tform_que_llegir::BtnSeguentClick() {
    if (!BtnSeguent->isEnabled()) return;
    switch (step()) {
        case Step::Card: {
            const QString card = Edit1->text().trimmed();
            const KeywordCheck check = card.isEmpty() ? KeywordCheck::Right : unlocksOwnRecord(card, Edit2->text());
            if (check != KeywordCheck::Right) return warn(toldOf(check, "Aquest numero de carnet no existeix!"));
            break;
        }
        case Step::Theme:
            ComboBox2->items(descriptorsOf(ComboBox1->text()));
            ComboBox2->setText({});
            break;
        case Step::Language: return CalcularQueLlegir();
        default: break;
    }
    goTo(Step(int(step()) + 1));
    if (step() == Step::Card) focus(Edit1);
    if (step() == Step::Theme) focus(ComboBox1);
}

void Tform_que_llegir::BtnAnteriorClick() {
    goTo(Step(int(step()) - 1));
    if (step() == Step::Card) focus(Edit1);
}

void Tform_que_llegir::BtnCancellarClick() {
    goTo(Step::Welcome);
    for (Edit* edit : {Edit1, Edit2}) edit->clear();
    ComboBox1->setText({});
    ComboBox2->items({});
    ComboBox3->setText({});
    Label5->clear();
    Query7.close();
}

/// The reader's card serves only to leave out what he has had; at a public desk it is forgotten at once.
void Tform_que_llegir::CalcularQueLlegir() {
    goTo(Step::Searching);
    const BusyCursor busy;
    CGauge1->start(2);
    Label3->setText("Cercant...");
    const Suggestions suggestions = suggestionsFor({ComboBox1->text().trimmed(), ComboBox2->text().trimmed(),
                                                    ComboBox3->text().trimmed(), Edit1->text().trimmed()});
    Edit2->clear();
    if (session.isReaderMode()) Edit1->clear();
    CGauge1->advance();
    Label3->setText("Preparant resultats...");
    Query7.setLines(suggestions.lines).open();
    CGauge1->advance();
    Label5->setText(QString::number(Query7.count()));
    goTo(Step::Result);
    if (Query7.isEmpty()) return warn(nothingFound);
    focus(DBGrid1);
}

void Tform_que_llegir::showDocument() {
    const db::Record document = suggestedDocument(Query7["nregistre"]);
    inform("Títol: " + document["titol"].text() + "\nAutor: " + document["autor"].text() +
           "\nSignatura: " + document["signatura"].text() + "\nNº registre: " + document["nregistre"].text());
}

void Tform_llistat_que_llegir::print() const {
    Report report{"Que puc llegir?", rows};
    report.columns({{"Títol:", "titol"},
                    {"Autor:", "autor", 50_mm},
                    {"Signatura:", "signatura", 28_mm},
                    {"Nº registre:", "nregistre", 24_mm}});
    previewOrPrint(report, false);
}

}  // namespace kelpo
