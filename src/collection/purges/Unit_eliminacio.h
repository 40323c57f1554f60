#pragma once

#include "collection/purges/purges.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// What the five purges share: a title, the instructions, and one button that asks and then removes.
class PurgeForm : public Form {
protected:
    PurgeForm(const QString& name, const QString& caption, const QString& instructions);
    /// Lays the window out around the figures of its purge.
    void lay(Item figures);
    virtual void purge() = 0;

    int toRemove_ = 0;
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Memo* Memo1 = make<Memo>("Memo1");
    Label* Label4 = make<Label>("Label4");
    Label* Label6 = make<Label>("Label6");

private:
    QString caption_;
};

/// The texts and rows of a purge by a day.
struct DatedPurge {
    QString name, caption, instructions;
    QString boundCaption, oldestCaption, question;
    bool asksOkCancel = false;
    int boundShift = 0;           ///< The day before the picked one is the bound of the history.
    bool resetsOnCancel = false;  ///< The history shows its opening state again whatever the answer.
    DatedRows rows;
};

/// Removes the rows dated before a day that the user picks, between the oldest one and today.
class DatedPurgeForm : public PurgeForm {
protected:
    explicit DatedPurgeForm(DatedPurge purge);

private:
    void showStored(bool noneDisables);
    void purge() override;
    QDate bound() const { return DateTimePicker1->date().addDays(purge_.boundShift); }

    DatedPurge purge_;
    bool pickerEnabled_ = true;
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    Label* Label8 = make<Label>("Label8");
};

class Tform_eliminacio_agenda : public DatedPurgeForm {
public:
    Tform_eliminacio_agenda();
};

class Tform_eliminacio_estadistiques : public DatedPurgeForm {
public:
    Tform_eliminacio_estadistiques();
};

class Tform_eliminacio_historials : public DatedPurgeForm {
public:
    Tform_eliminacio_historials();
};

/// Keeps the newest copies of sent letters, as many as the configuration says.
class Tform_eliminacio_duplicats : public PurgeForm {
public:
    Tform_eliminacio_duplicats();

private:
    void purge() override;
};

/// Removes the readers whose card lapsed many years ago and who have nothing out, with their history.
class Tform_eliminacio_lectors : public PurgeForm {
public:
    Tform_eliminacio_lectors();

private:
    void opened() override;
    void purge() override;

    Label* Label3 = make<Label>("Label3", "0");
};

inline QPointer<Tform_eliminacio_agenda> form_eliminacio_agenda;
inline QPointer<Tform_eliminacio_estadistiques> form_eliminacio_estadistiques;
inline QPointer<Tform_eliminacio_historials> form_eliminacio_historials;
inline QPointer<Tform_eliminacio_duplicats> form_eliminacio_duplicats;
inline QPointer<Tform_eliminacio_lectors> form_eliminacio_lectors;

}  // namespace kelpo
