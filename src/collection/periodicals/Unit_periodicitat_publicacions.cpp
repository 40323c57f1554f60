#include "collection/periodicals/Unit_periodicitat_publicacions.h"

namespace kelpo {
namespace {

const QStringList kinds{"Diaria", "Setmanal", "Mensual"};
const QStringList weekdays{"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenje"};
const QStringList months{"Gener",  "Febrer", "Març",     "Abril",   "Maig",     "Juny",
                         "Juliol", "Agost",  "Setembre", "Octubre", "Novembre", "Decembre"};

}  // namespace

Tform_periodicitat_publicacions::Tform_periodicitat_publicacions(db::DataSet& periodical)
    : Form("form_periodicitat_publicacions", "Periodicitat publicacions"), Table1(periodical) {
    RadioGroup1->items(kinds, Qt::Horizontal).onChange([this] { Notebook1->showPage(kinds[RadioGroup1->index()]); });
    const int kind = std::clamp(Table1["programacio"].integer(), 0, 2);
    RadioGroup1->setIndex(kind);
    CSpinEdit1->range(1, 999).setValue(Table1["cada"].integer());
    CSpinEdit2->range(1, 999).setValue(Table1["cada"].integer());
    // The two steps are one value.
    CSpinEdit1->onChange([this] {
        CSpinEdit2->setValue(CSpinEdit1->value());
        ModeEdicioPublicacio();
    });
    CSpinEdit2->onChange([this] {
        CSpinEdit1->setValue(CSpinEdit2->value());
        ModeEdicioPublicacio();
    });
    CSpinEdit3->range(1, 99).hint("Dies").setValue(Table1["marge_dies"].integer());
    CSpinEdit3->onChange([this] { ModeEdicioPublicacio(); });
    DateTimePicker1->onChange([this] { ModeEdicioPublicacio(); });
    // A new periodical has no expected day yet: the picker offers today.
    DateTimePicker1->setDate(Table1["data_prevista"].date());
    BtnSortir->hint("Sortir [Ctrl+F4]").onClick([this] { store(); });

    // The boxes change the register's row as they are ticked; the weekdays are the first seven months' flags.
    Items days, firstMonths, lastMonths;
    for (int day = 0; day < 7; ++day)
        days.push_back(&make<CheckBox>("DBCheckBox" + QString::number(13 + day), weekdays[day])
                            ->bind(Table1, "d" + QString::number(day + 1)));
    for (int month = 0; month < 12; ++month)
        (month < 6 ? firstMonths : lastMonths)
            .push_back(&make<CheckBox>("DBCheckBox" + QString::number(1 + month), months[month])
                            ->bind(Table1, "d" + QString::number(month + 1)));
    Notebook1->page("Diaria", Row{"Cada", CSpinEdit1, "dies.", Spacer})
        .page("Setmanal", Column{Row{"Cada", CSpinEdit2, "setmanes.", Spacer}, Row(days)})
        .page("Mensual", Column{"els mesos...", Row(firstMonths), Row(lastMonths)});
    Notebook1->showPage(kinds[kind]);

    setContent(Column{
        Group("Tipus de programació", RadioGroup1),
        Card(Notebook1),
        Fields{{"Data de la propera arrivada:", DateTimePicker1},
               {"Marge de l'arrivada:", Row{CSpinEdit3, "dies.", Spacer}}},
        Row{Spacer, BtnSortir},
    });
}

void Tform_periodicitat_publicacions::ModeEdicioPublicacio() {
    if (!Table1.isEditing()) Table1.edit();
}

void Tform_periodicitat_publicacions::store() {
    ModeEdicioPublicacio();
    Table1.set("cada", CSpinEdit1->value());
    Table1.set("marge_dies", CSpinEdit3->value());
    Table1.set("programacio", RadioGroup1->index());
    Table1.set("data_prevista", DateTimePicker1->date());
    close();
}

}  // namespace kelpo
