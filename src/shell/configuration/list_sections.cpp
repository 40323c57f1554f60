#include "shell/configuration/list_sections.h"

#include "library/settings.h"
#include "shell/configuration/loan_rules.h"
#include "shell/configuration/pictogram_review.h"

namespace kelpo {
namespace {

const QString holidayQuestion = "Segur que vol borrar aquesta data?";
constexpr int proposedHolidayDays = 30;

void addStartsIn(const ListButtons& buttons, db::DataSet& data, QWidget* firstField) {
    buttons.BtnMes->onClick([&data, firstField] {
        data.append();
        Form::containing(firstField)->focus(firstField);
    });
}

}  // namespace

ListSections::ListSections(Form& form) : form_(form) {
    for (db::Query* list : {&Query4, &Query18, &Query12, &Query19, &Query14}) list->open();
}

// Holidays

Item ListSections::yearlyHolidays() {
    const ListButtons buttons(form_, Query18, holidayQuestion,
                              {{{"BtnMes4", "Afegir [Ctrl+Ins]"},
                                {"BtnMenys4", "Eliminar [Ctrl+Del]"},
                                {"BtnVist5", "Gravar [Ctrl+G]"},
                                {"BtnCancellar5", "Cacel·lar [Esc]"}}});
    return holidays("Festes anuals:", Query18, buttons, "DateTimePicker3", "DBGrid5");
}

Item ListSections::singleHolidays() {
    const ListButtons buttons(form_, Query4, holidayQuestion,
                              {{{"BtnMes", "Afegir (Ctrl+Ins)", "Ctrl+Ins"},
                                {"BtnMenys", "Eliminar (Ctrl+Del)", "Ctrl+Del"},
                                {"BtnVist", "Gravar (Ctrl+G)", "Ctrl+G"},
                                {"BtnCancellar", "Cancel·lar (Esc)", "Esc"}}});
    return holidays("Altres festes:", Query4, buttons, "DateTimePicker2", "DBGrid1");
}

Item ListSections::holidays(const QString& heading, db::Query& dates, const ListButtons& buttons, const QString& picker,
                            const QString& grid) {
    dates.last();
    DatePicker* date = &form_.make<DatePicker>(picker)->bind(dates, "data");
    buttons.BtnMes->onClick([this, &dates, date] {
        dates.append();
        dates.set("data", today().addDays(proposedHolidayDays));
        form_.focus(date);
    });
    return Card(Column{styled(heading, Look::Strong), buttons, Row{date},
                       &form_.make<DiscardingGrid>(grid)->show(dates, {{"Data:", "data"}})});
}

// Supports

Item ListSections::supports(const Handler& loanRulesChanged) {
    Query12.rowsChanged.connect(&form_, loanRulesChanged);
    const Condition adding = [this] { return Query12.isInserting(); };
    Edit* support = &form_.make<Edit>("DBEdit23")->bind(Query12, "suport").enabledWhen(adding);
    Edit* series = &form_.make<Edit>("DBEdit40")->bind(Query12, "serie").upperCase().characters(4).enabledWhen(adding);
    Combo* layout = &form_.make<Combo>("DBLookupComboBox1")->bind(Query12, "modul").enabledWhen(adding);
    layout->items({"Biblioteca", "Cartoteca", "Discoteca", "Emeroteca", "Filmoteca", "Fototeca"});

    const ListButtons buttons(
        form_, Query12, {},
        {{{"BtnMes3", "Afegir"}, {"BtnMenys3", "Eliminar"}, {"BtnVist4", "Gravar"}, {"BtnCancellar4", "Cancel·lar"}}});
    addStartsIn(buttons, Query12, support);
    buttons.BtnVist->onClick([this] { saveSupport(); });
    buttons.BtnMenys->onClick([this] { removeSupport(); });

    Grid* grid = &form_.make<Grid>("DBGrid4")->enabledWhen(std::not_fn(adding));
    grid->show(Query12, {{"Suports", "suport", Stretch}, {"Sèries", "serie", 10}, {"Moduls", "modul", Stretch}});
    return Column{buttons, Card(Fields{{"Suport:", support}, {"Sèrie:", series}, {"Mòdul:", layout}}), grid};
}

void ListSections::saveSupport() {
    bool isNew = false;
    Query12.post({.before = [&] { isNew = beforeAddingSeries(Query12["suport"].text(), Query12["serie"].text()); }});
    if (isNew)
        inform(
            "Per tal de poder realitzar préstecs amb aquest nou tipus, cal que definiu els valors corresponents per a "
            "cada tipus de lectors en l'apartat de Configuració->Prestabilitat");
}

void ListSections::removeSupport() {
    const QString support = Query12["suport"].text(), series = Query12["serie"].text();
    checkSeriesUnused(support, series);
    if (confirm("Segur que voleu eliminar aquest suport i totes les dades relacionades amb la prestabiblitat?", No))
        Query12.remove([&] { beforeRemovingSeries(support, series); });
}

// Pictograms

Item ListSections::pictograms() {
    Query19.editStarted.connect(&form_, [this] {
        if (Query19.isInserting()) Query19.set("exacta", false);
    });
    const Condition hasRule = [this] { return bool(Query19.current()); };
    Edit* shelfMark = &form_.make<Edit>("DBEdit10")->bind(Query19, "signatura").enabledWhen(hasRule);
    Edit* path = &form_.make<Edit>("DBEdit27")->bind(Query19, "path").enabledWhen(hasRule);
    Button* chooser = chooserButton(form_, "BtnObrir5", "Seleccionar el pictograma", [this] { choosePictogram(); });
    chooser->enabledWhen(hasRule);
    CheckBox* exact = &form_.make<CheckBox>("DBCheckBox39")->bind(Query19, "exacta").enabledWhen(hasRule);

    const ListButtons buttons(form_, Query19, "Segur que voleu eliminar aquest pictograma?",
                              {{{"BtnMes5", "Afegir [Ctrl+Ins]", "Ctrl+Ins"},
                                {"BtnMenys5", "Eliminar [Ctrl+Del]", "Ctrl+Del"},
                                {"BtnVist6", "Gravar [Ctrl+G]", "Ctrl+G"},
                                {"BtnCancellar6", "Cancel·lar [Esc]", "Esc"}}});
    addStartsIn(buttons, Query19, shelfMark);
    buttons.BtnVist->onClick([this] { savePictogram(); });

    const auto reach = [](const db::Record& rule) { return rule["exacta"].flag() ? "Exacta" : "Inici"; };
    return Column{
        buttons,
        Card(Fields{{"Signatura:", shelfMark}, {"Path pictograma:", Row{path, chooser}}, {"Signatura exacta", exact}}),
        &form_.make<Grid>("DBGrid6")->show(
            Query19, {{"Sig.:", "signatura"}, {"Path:", "path", Stretch}, {.title = "Exacta/Inici", .text = reach}}),
    };
}

void ListSections::choosePictogram() {
    storeChosenFile(
        Query19, "path",
        chooseFile({"Selecció de pictogrames", inApplicationFolder(Query19["path"].text()), "Pictogames (*.bmp)"}));
}

void ListSections::savePictogram() {
    const PictogramReview review{Query19["signatura"].text(), Query19["exacta"].flag()};
    Query19.post();
    if (!review.documents().empty() && confirm("S'han trobat documents als que caldria afegir aquest pictograma. "
                                               "Voleu marcarlos om 'En revisió' i posar-hi una nota?"))
        review.markDocuments();
}

// Services

Item ListSections::services() {
    Edit* name = &form_.make<Edit>("DBEdit44")->bind(Query14, "nomservei");
    Spin* minutes = &form_.make<Spin>("CSpinEdit19")->range(0, 995).bind(Query14, "durada");
    minutes->setSingleStep(5);
    Edit* group = &form_.make<Edit>("DBEdit45")->bind(Query14, "grup");

    const ListButtons buttons(form_, Query14, "Segur que voleu borrar aquest servei?",
                              {{{"BtnMes7", "Afegir"},
                                {"BtnMenys7", "Eliminar"},
                                {"BtnVist7", "Gravar"},
                                {"BtnCancellar7", "Cancel·lar [Esc]", "Esc"}}});
    addStartsIn(buttons, Query14, name);
    buttons.BtnVist->onClick([this] { saveService(); });

    Grid* grid = &form_.make<Grid>("DBGrid8")->enabledWhen([this] { return !Query14.isEditing(); });
    grid->show(Query14,
               {{"Nom servei", "nomservei", Stretch}, {"Durada", "durada"}, {"Grup", "grup", 20, {}, Centred}});
    return Column{buttons, Card(Fields{{"Nom del Servei:", name}, {"Durada (min):", minutes}, {"Grup:", group}}), grid};
}

/// A saved service is free, even if it was booked.
void ListSections::saveService() {
    const db::Params free{{"data", today()},
                          {"hora_inici", QTime(0, 0)},
                          {"hora_final", QTime(0, 0)},
                          {"avis1", false},
                          {"avis2", false},
                          {"queda", 0},
                          {"lector", {}},
                          {"dni", {}}};
    for (const auto& [column, value] : free) Query14.set(column, value);
    Query14.set("durada", Query14["durada"].integer());
    Query14.post();
}

}  // namespace kelpo
