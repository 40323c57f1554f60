#include "office/agenda/Unit_agenda_altes.h"

#include "library/session.h"

namespace kelpo {
namespace {

const QStringList weekdayNames{"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenge"},
    monthNames{"Gener",  "Febrer", "Març",     "Abril",   "Maig",     "Juny",
               "Juliol", "Agost",  "Setembre", "Octubre", "Novembre", "Decembre"};

}  // namespace

Tform_agenda_altes::Tform_agenda_altes(QDate day, db::Record entry, Handler whenClosed)
    : Form("form_agenda_altes", "Altes i modificacions a l'agenda"),
      anotacio_nova(!entry),
      entry_(std::move(entry)),
      whenClosed_(std::move(whenClosed)) {
    for (size_t index = 0; index < weekdays_.size(); ++index)
        weekdays_[index] = make<CheckBox>(QString("CheckBox%1").arg(9 + index), weekdayNames[int(index)]);
    for (size_t index = 0; index < months_.size(); ++index)
        months_[index] = make<CheckBox>(QString("CheckBox%1").arg(16 + index), monthNames[int(index)]);
    for (size_t index = 0; index < weekdays_.size(); ++index) {
        CheckBox *weekday = weekdays_[index], *month = months_[index];
        weekday->onChange([weekday, month] { month->setChecked(weekday->isChecked()); });
        month->onChange([weekday, month] { weekday->setChecked(month->isChecked()); });
    }

    BtnVist->onClick([this] { save(); });
    BtnCancellar->onClick([this] { close(); });
    Edit1->maxLength(255).onEnter([this] { save(); });
    DateTimePicker2->enabledWhen([this] { return CheckBox1->isChecked(); });
    DateTimePicker3->enabledWhen([this] { return CheckBox2->isChecked(); });
    ComboBox1->editable().maxLength(10).items(
        QStringList{ownAgenda, allAgendas} +
        db::texts("SELECT codi FROM 'Seguretat.db' WHERE NOT codi=:codi ORDER BY codi",
                  {{"codi", session.codi_usuari}}));
    ComboBox1->setText(ownAgenda);
    RadioGroup1->items({"Un sol cop", "Diaria", "Setmanal", "Mensual"}).onChange([this] {
        Notebook1->setCurrentIndex(RadioGroup1->index());
    });
    RadioGroup1->setIndex(Once);
    for (Spin* spin : {CSpinEdit1, CSpinEdit2}) spin->range(1, 999).setValue(1);
    CSpinEdit1->onChange([this] { CSpinEdit2->setValue(CSpinEdit1->value()); });
    CSpinEdit2->onChange([this] { CSpinEdit1->setValue(CSpinEdit2->value()); });

    const auto boxes = [](const auto& all, size_t from, size_t to) {
        Items row;
        for (size_t index = from; index < to; ++index) row.emplace_back(all[index]);
        return Row(row);
    };
    Notebook1->page("Unsolcop", Spacer)
        .page("Diaria", Row{"Cada", CSpinEdit1, "dies."})
        .page("Setmanal", Column{Row{"Cada", CSpinEdit2, "setmanes."}, boxes(weekdays_, 0, 4), boxes(weekdays_, 4, 7)})
        .page("Mensual", Column{"els mesos...", boxes(months_, 0, 6), boxes(months_, 6, 12)});

    if (anotacio_nova) {
        DateTimePicker1->setMinimumDate(today());
        DateTimePicker1->setDate(std::max(day, today()));
        DateTimePicker2->setTime(now().time());
        DateTimePicker3->setTime(now().time());
    } else {
        load();
    }

    setContent(Column{
        Toolbar{BtnVist, BtnCancellar},
        Fields{{"Activitat:", Edit1},
               {"Data:", DateTimePicker1},
               {"Hora:", Row{CheckBox1, DateTimePicker2}},
               {"Alarma:", Row{CheckBox2, DateTimePicker3}},
               {"Anotar a l'agenda:", ComboBox1}},
        Group("Tipus de programació", Row{RadioGroup1, Separator, grow(Notebook1)}),
        styled("ALARMES desconnectades temporalment", Look::Caption),
    });
}

void Tform_agenda_altes::load() {
    const auto time = [](CheckBox* box, TimePicker* picker, const db::Value& active, const db::Value& value) {
        box->setChecked(active.flag());
        picker->setTime(active.flag() ? value.time() : now().time());
    };
    time(CheckBox1, DateTimePicker2, entry_["hora_activa"], entry_["hora"]);
    time(CheckBox2, DateTimePicker3, entry_["alarma_activa"], entry_["hora_alarma"]);
    // An entry of a past day can be edited where it stands.
    const QDate day = entry_["data"].date();
    DateTimePicker1->setMinimumDate(std::min(day, today()));
    DateTimePicker1->setDate(day);
    Edit1->setText(entry_["activitat"].text());
    const int schedule = std::clamp(entry_["programacio"].integer(), int(Once), int(Monthly));
    RadioGroup1->setIndex(schedule);
    Notebook1->setCurrentIndex(schedule);
    for (Spin* spin : {CSpinEdit1, CSpinEdit2}) spin->setValue(std::max(1, entry_["cada"].integer()));
    const std::array<bool, 12> flags = scheduleFlags(entry_);
    for (size_t index = 0; index < months_.size(); ++index) {
        months_[index]->setChecked(flags[index]);
        if (index < weekdays_.size()) weekdays_[index]->setChecked(flags[index]);
    }
}

AgendaEntry Tform_agenda_altes::OmplirAnotacio() const {
    AgendaEntry entry{.day = DateTimePicker1->date(),
                      .activity = Edit1->text(),
                      .schedule = AgendaSchedule(std::max(0, RadioGroup1->index())),
                      .every = CSpinEdit1->value()};
    // Whole seconds, as the picker shows them.
    const auto shown = [](const TimePicker* picker) {
        const QTime time = picker->time();
        return QTime(time.hour(), time.minute(), time.second());
    };
    if (CheckBox1->isChecked()) entry.time = shown(DateTimePicker2);
    if (CheckBox2->isChecked()) entry.alarm = shown(DateTimePicker3);
    for (size_t index = 0; index < months_.size(); ++index) entry.flags[index] = months_[index]->isChecked();
    return entry;
}

void Tform_agenda_altes::save() {
    writeEntry(OmplirAnotacio(), ComboBox1->text().trimmed(),
               anotacio_nova ? std::nullopt : std::optional(entry_["autoindex"]));
    close();
}

void Tform_agenda_altes::closing() {
    if (!wasForced() && whenClosed_) whenClosed_();
}

}  // namespace kelpo
