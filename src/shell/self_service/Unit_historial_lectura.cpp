#include "shell/self_service/Unit_historial_lectura.h"

#include "library/keywords.h"
#include "library/ranking.h"
#include "library/session.h"
#include "shell/self_service/Unit_la_meva_fitxa.h"

namespace kelpo {
namespace {

const QString noSuchReader = "El nº de carnet o paraula clau no coresponen a cap lector";

}  // namespace

Tform_historial_lectura::Tform_historial_lectura() : Form("form_historial_lectura", "La meva fitxa personal") {
    Edit1->upperCase().maxLength(10).characters(11).onEnter(
        [this] { Edit2->isEnabled() ? focus(Edit2) : CarregarFitxaLectura(); });
    Edit2->password().maxLength(10).characters(11).onEnter(
        [this] { Edit2->text().isEmpty() ? warn(noSuchReader) : CarregarFitxaLectura(); });
    Edit2->setEnabled(session.isReaderMode());

    const Condition hasNotices = [this] { return !Query2["avisos"].isBlank(); };
    BtnDades->caption("Dades").icon("user-identity").hint("Consulteu aquí el vostre historial de lectures");
    BtnDades->enabledWhen([this] { return !Query2.isEmpty(); }).onClick([this] {
        focus(Edit1);
        openSubordinate(form_la_meva_fitxa, Query2["dni"].text());
    });
    BtnAvisos->caption("Avís").icon("mail-message").hint("Tens un avis!!").enabledWhen(hasNotices);
    BtnAvisos->blinksWhen([this, hasNotices] { return hasNotices() && !noticesSeen_; });
    BtnAvisos->downWhen([this] { return showsNotices_; }).onClick([this] { toggleNotices(); });
    DBMemo1->bind(Query2, "avisos").readOnly().noTabStop().visibleWhen([this] { return showsNotices_; });
    DBMemo1->viewport()->installEventFilter(this);

    DBGrid1->show(Query1, {{"Títol", "titol", Stretch, "titol"},
                           {"D. Préstec", "datapreste", Auto, "datapreste"},
                           {"D. Retorn", "dataretorn", Auto, "dataretorn"},
                           {"D. Retornat", "d_retornat", Auto, "d_retornat"}});
    DBGrid1->noTabStop().onClick([this] { backToCardNumber(); }).onTitleClick([this](auto&) { backToCardNumber(); });

    const auto shown = [this](const char* column) {
        return &make<Label>(column)->bind(Query2, column).look(Look::Strong).elide();
    };
    Label15->elide();
    setLeastSize(780, 560);
    setContent(Column{
        Toolbar{BtnDades, BtnAvisos, Spacer, BtnSortir},
        Row{"Introdueix el nº del carnet...i la paraula clau", Edit1, Edit2, "...i preu la tecla [Intro]"},
        Card(Fields(2,
                    {{"Nom:", shown("nom"), Wide},
                     {"Categoria:", shown("categoria")},
                     {"Nº màxim documents en préstec:", shown("maximvolums")},
                     {"Data alta:", shown("dataalta")},
                     {"Sancionat fins el:", Label15},
                     {"Carnet vàlit fins:", shown("datarenova")},
                     {"Carnet deshabilitat:", &make<CheckBox>("deshabilit")->bind(Query2, "deshabilit").readOnly()}})),
        DBMemo1,
        grow(DBGrid1, 3),
        Row{Label2, Spacer, Label17},
    });
}

void Tform_historial_lectura::CarregarFitxaLectura() {
    const QString card = Edit1->text(), keyword = Edit2->text();
    Edit1->clear();
    Edit2->clear();
    backToCardNumber();
    noticesSeen_ = false;
    Query1.close();
    for (Label* label : {Label2, Label15, Label17}) label->clear();
    if (const KeywordCheck check = findReader(card, keyword); check != KeywordCheck::Right)
        return warn(toldOf(check, noSuchReader));

    const BusyCursor busy;
    Query1.open({{"dni", card}});
    Query1.last();
    showSanction();
    Label2->setText("Total documents: " + QString::number(Query1.count()));
    Label17->setText(PosicioRanquingLector(card).text);
}

KeywordCheck Tform_historial_lectura::findReader(const QString& card, const QString& keyword) {
    Query2.close();
    if (const KeywordCheck check = unlocksOwnRecord(card, keyword); check != KeywordCheck::Right) return check;
    Query2.open({{"dni", card}});
    return Query2.isEmpty() ? KeywordCheck::Wrong : KeywordCheck::Right;
}

void Tform_historial_lectura::showSanction() {
    const QDate until = Query2["datasancio"].date();
    const bool sanctioned = until > today();
    Label15->look(sanctioned ? Look::Alert : Look::Plain).setText(sanctioned ? dateText(until) : "- -/- -/- - - -");
}

void Tform_historial_lectura::toggleNotices() {
    showsNotices_ = !showsNotices_;
    noticesSeen_ = true;
}

void Tform_historial_lectura::backToCardNumber() {
    showsNotices_ = false;
    focus(Edit1);
}

/// A click on the notices puts them away.
bool Tform_historial_lectura::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) backToCardNumber();
    return false;
}

}  // namespace kelpo
