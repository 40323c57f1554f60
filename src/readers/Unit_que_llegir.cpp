#include "readers/Unit_que_llegir.h"

#include "library/session.h"
#include "readers/suggestions.h"
#include "reports/output.h"
#include "shell/self_service/own_record.h"

namespace kelpo {
namespace {

const QStringList pages{"1 presentacio", "2 dni",       "4 primera selleccio", "5 segona selleccio",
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
        return step() < 6 ? QString("Pas %1 de 6").arg(step() + 1) : "Pas 6 de 6";
    });
    Label1->visibleWhen([this] { return Notebook1->pageName() != "8 resultat"; });
    Edit1->upperCase().maxLength(10).characters(12).onEnter([this] { BtnSeguentClick(); });
    Edit2->password().maxLength(4).characters(6).onEnter([this] { BtnSeguentClick(); });
    Edit2->visibleWhen([] { return session.isReaderMode(); });
    ComboBox1->editable().items(db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'"));
    ComboBox1->setText({});
    ComboBox2->editable();
    ComboBox3->editable().items(QStringList{""} + db::texts("SELECT DISTINCT nom FROM 'Idioma.db'"));
    ComboBox3->setText({});
    Label5->look(Look::Strong);
    CGauge1->setMaximum(1);
    DBGrid1->show(Query7, {{"i", "nombre", 4, {}, Centred},
                           {"Nº registre", "nregistre", 11},
                           {"Títol", "titol", Stretch},
                           {"Signatura", "signatura", 14}});
    DBGrid1->hint("Més dades ->Doble clic!").onActivate([this] { showDocument(); });

    BtnSeguent->primary().onClick([this] { BtnSeguentClick(); }).enabledWhen([this] {
        const QString page = Notebook1->pageName();
        return step() < 5 && (page != "4 primera selleccio" || !ComboBox1->text().trimmed().isEmpty());
    });
    BtnAnterior->onClick([this] { BtnAnteriorClick(); }).enabledWhen([this] { return step() >= 1 && step() <= 4; });
    BtnCancellar->hint("Inici [Esc]").onClick([this] { BtnCancellarClick(); }).enabledWhen([this] {
        return step() > 0;
    });
    BtnImprimir->hint("Imprimir el resultat").enabledWhen([this] {
        return Notebook1->pageName() == "8 resultat" && !Query7.isEmpty();
    });
    BtnImprimir->onClick([this] { Tform_llistat_que_llegir{Query7.records()}.print(); });

    Notebook1->page(
        pages[0],
        Card(lines({"", "No saps que llegir?", "", "Aquesta pantalla t'ajuda a escollir un llibre segons les teves",
                    "preferencies!", "", "Segueix les instrucions i el programa et proposarà una llista de",
                    "llibres per gaudir de la lectura."})));
    Notebook1->page(pages[1], Column{styled("Introdueix el teu nº de carnet de la biblioteca", Look::Strong),
                                     Fields{{"Nº del carnet de la bibloteca:", Edit1}, {"Paraula clau:", Edit2}},
                                     "Si no tens carnet de la biblioteca, deixa la casella en blanc."});
    Notebook1->page(pages[2], Column{styled("Escull un tema de la següent llista:", Look::Strong), ComboBox1});
    Notebook1->page(pages[3], Column{styled("Escull, si vols, un descriptor:", Look::Strong), ComboBox2});
    Notebook1->page(pages[4], Column{styled("Escull l'idioma amb que vols llegir:", Look::Strong), ComboBox3,
                                     "Si és indiferent deixa la casella en blanc."});
    Notebook1->page(pages[5], Column{CGauge1, Label3});
    Notebook1->page(pages[6], Column{Row{styled("Resultats (Ordenats per millors lectures):", Look::Strong), Label5},
                                     grow(DBGrid1)});
    Notebook1->showPage(pages[0]);

    setLeastSize(640, 420);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Label1,
        grow(Notebook1),
        Row{BtnCancellar, Spacer, BtnAnterior, BtnSeguent},
    });
}

int Tform_que_llegir::step() const {
    return int(pages.indexOf(Notebook1->pageName()));
}

void Tform_que_llegir::BtnSeguentClick() {
    if (!BtnSeguent->isEnabled()) return;
    const QString page = Notebook1->pageName();
    if (page == "2 dni") {
        const QString card = Edit1->text().trimmed();
        if (const KeywordCheck check = card.isEmpty() ? KeywordCheck::Right : unlocksOwnRecord(card, Edit2->text());
            check != KeywordCheck::Right)
            return warn(check == KeywordCheck::Refused ? refusedKeyword : "Aquest numero de carnet no existeix!");
    } else if (page == "4 primera selleccio") {
        ComboBox2->items(db::texts("SELECT DISTINCT detall FROM 'Descriptors.db' WHERE principal=:principal",
                                   {{"principal", ComboBox1->text()}}));
        ComboBox2->setText({});
    } else if (page == "6 idioma") {
        Notebook1->showPage(pages[5]);
        return CalcularQueLlegir();
    }
    Notebook1->showPage(pages[step() + 1]);
    if (Notebook1->pageName() == "2 dni") focus(Edit1);
    if (Notebook1->pageName() == "4 primera selleccio") focus(ComboBox1);
}

void Tform_que_llegir::BtnAnteriorClick() {
    Notebook1->showPage(pages[step() - 1]);
    if (Notebook1->pageName() == "2 dni") focus(Edit1);
}

void Tform_que_llegir::BtnCancellarClick() {
    Notebook1->showPage(pages[0]);
    for (Edit* edit : {Edit1, Edit2}) edit->clear();
    ComboBox1->setText({});
    ComboBox2->items({});
    ComboBox3->setText({});
    Label5->clear();
    Query7.close();
}

/// The reader's card serves only to leave out what he has had; at a public desk it is forgotten at once.
void Tform_que_llegir::CalcularQueLlegir() {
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
    Notebook1->showPage(pages[6]);
    if (Query7.isEmpty()) return warn(nothingFound);
    focus(DBGrid1);
}

void Tform_que_llegir::showDocument() {
    const db::Record document =
        db::first("SELECT titol, autor, signatura, nregistre FROM 'Documents.db' WHERE nregistre=:nregistre",
                  {{"nregistre", Query7["nregistre"]}});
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
