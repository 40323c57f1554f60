#pragma once

#include "office/agenda/agenda.h"
#include "platform/forms/kit.h"
#include "shell/frame/watchers.h"

namespace kelpo {

/// Writes an agenda entry, new or in place of the one given, for oneself, another user or everyone. The alarm poll
/// rests while it is open.
class Tform_agenda_altes : public Form {
public:
    /// A blank entry makes a new one on that day, or on today if the day is past.
    Tform_agenda_altes(QDate day, db::Record entry, Handler whenClosed);

private:
    void load();
    AgendaEntry OmplirAnotacio() const;
    void save();
    void closing() override;
    void opened() override { focus(Edit1); }

    const bool anotacio_nova;
    const db::Record entry_;
    const Handler whenClosed_;
    WatcherPause poll_{Watcher::AgendaAlarms, WatcherPause::Afresh, *this};

    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    Edit* Edit1 = make<Edit>("Edit1");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1");
    TimePicker* DateTimePicker2 = make<TimePicker>("DateTimePicker2");
    CheckBox* CheckBox2 = make<CheckBox>("CheckBox2");
    TimePicker* DateTimePicker3 = make<TimePicker>("DateTimePicker3");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Notebook* Notebook1 = make<Notebook>("Notebook1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Spin* CSpinEdit2 = make<Spin>("CSpinEdit2");
    /// Monday to Sunday, then January to December: the weekday and the month of one column mirror each other.
    std::array<CheckBox*, 7> weekdays_;
    std::array<CheckBox*, 12> months_;
};

inline QPointer<Tform_agenda_altes> form_agenda_altes;

}  // namespace kelpo
