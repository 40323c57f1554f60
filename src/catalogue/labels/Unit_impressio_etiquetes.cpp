#include "catalogue/labels/Unit_impressio_etiquetes.h"

#include "catalogue/labels/Unit_llistat_etiquetes.h"
#include "catalogue/labels/label_queue.h"
#include "library/settings.h"

namespace kelpo {

Tform_impressio_etiquetes::Tform_impressio_etiquetes(const db::Record& document)
    : Form("form_impressio_etiquetes", "Impressió d'etiquetes"), number_(document["nregistre"].text()) {
    DBText1->look(Look::Heading).elide().setText(number_);
    DBText2->look(Look::Heading).elide().setText(document["signatura"].text());
    CheckBox2->setChecked(preferences::codi_barres_automatic());
    CheckBox1->setChecked(preferences::signatura_automatica());

    Query1.open();
    const Handler pick = [this] { picking_ = true; };
    Label4->look(Look::Strong).shows([this] { return QString::number(Query1.count()); });
    DBGrid1->show(Query1, {{"Nº Registre:", "nregistre", Stretch}}).lines(8).multiSelect();
    DBGrid1->hint("15 etiquetes per pàgina").onFocus(pick).onClick(pick);
    BtnMenys->hint("Eliminar etiqueta").onClick([this] { removeSelected(); });
    BtnMenys->enabledWhen([this] { return picking_ && DBGrid1->selectionModel()->hasSelection(); });

    BtnMestart->primary().hint("Imprimir més tard").onClick([this] {
        queueDocument();
        close();
    });
    BtnAra->icon("document-print").hint("Imprimir actual i pendents").onClick([this] {
        queueDocument();
        printQueue();
    });
    BtnPendents->icon("document-print").hint("Imprimir només pendents").onClick([this] { printQueue(); });
    BtnCancellar->hint("Cancellar [Esc]").onClick([this] { close(); });

    setContent(Column{
        Group("Etiqueta actual:", Row{grow(Column{DBText1, CheckBox2}), grow(Column{DBText2, CheckBox1})}),
        Row{styled("Llista d'etiquetes pendents:", Look::Strong), Label4, Spacer, BtnMenys},
        DBGrid1,
        Row{BtnMestart, BtnAra, BtnPendents, Spacer, BtnCancellar},
    });
}

void Tform_impressio_etiquetes::queueDocument() {
    queueLabels(number_, CheckBox2->isChecked(), CheckBox1->isChecked());
}

/// It closes even when the printer fails, or trying again would queue the document twice.
void Tform_impressio_etiquetes::printQueue() {
    guarded([] {
        const Tform_llistat_etiquetes sheet{queuedLabels()};
        if (sheet.print()) unqueueLabels(sheet.entries);
    });
    close();
}

void Tform_impressio_etiquetes::removeSelected() {
    db::Records selected;
    for (const int row : DBGrid1->selection()) selected.push_back(Query1.at(row));
    if (confirm("Segur que vol borrar les etiquetes seleccionades?", No)) {
        unqueueLabels(selected);
        Query1.open();
    }
    picking_ = false;
    focus(BtnCancellar);
}

}  // namespace kelpo
