#include "collection/periodicals/Unit_cerca_de_publicacions.h"

namespace kelpo {

Tform_cerca_de_publicacions::Tform_cerca_de_publicacions(PeriodicalSearch search)
    : Form("form_cerca_de_publicacions", "Cerca de publicacions periòdiques"), search_(std::move(search)) {
    Edit1->upperCase().maxLength(9).hint("Format: AAA123456 X").onEnter([this] { choose(); });
    DBGrid1->show(Query1, {{"ISSN:", "isbn", 12, "isbn"}, {"Títol:", "titol", Stretch, "titol"}})
        .hint("Doble Click! per sel·leccionar")
        .onClick([this] { Edit1->setText(Query1["isbn"].text()); })
        .onActivate([this] {
            Edit1->setText(Query1["isbn"].text());
            choose();
        });
    BtnVist->primary().hint("Cercar").enabledWhen([this] { return !Edit1->text().isEmpty(); }).onClick([this] {
        choose();
    });
    BtnCancellar->hint("Cancel·lar [Esc]").shortcut("Esc").onClick([this] {
        const Handler cancelled = search_.cancelled;
        close();
        if (cancelled) cancelled();
    });
    Query1.open();

    setLeastSize(560, 420);
    setContent(Column{
        Fields{{"Nº de ISSN:", Edit1}},
        DBGrid1,
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_cerca_de_publicacions::choose() {
    const QString isbn = Edit1->text();
    if (search_.closesFirst) {
        const auto chosen = search_.chosen;
        close();
        chosen(isbn);
        return;
    }
    if (search_.chosen(isbn)) return close();
    warn("No s'ha trobat el Nº de ISSN de la publicació!");
    Edit1->clear();
    focus(Edit1);
}

}  // namespace kelpo
