#pragma once

#include <QElapsedTimer>

#include "platform/forms/kit.h"

namespace kelpo {

/// Counts the stored days again from a chosen day on, after loans or documents were entered late.
class Tform_recalcul_estadistiques : public Form {
public:
    Tform_recalcul_estadistiques();

private:
    void showStoredDays();
    void recalculate();
    void follow(QDate day, int done, int steps);

    bool recalculated_ = false;
    QElapsedTimer started_;
    Label* Label2 = make<Label>("Label2");
    Label* Label3 = make<Label>("Label3");
    Label* Label4 = make<Label>("Label4");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label10 = make<Label>("Label10", "--/--/----");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Gauge* CGauge2 = make<Gauge>("CGauge2");
    Label* Label12 = make<Label>("Label12", "00:00:00");
};

inline QPointer<Tform_recalcul_estadistiques> form_recalcul_estadistiques;

/// "01:02:03" for a time left; a day or more shows its whole hours.
QString timeLeftText(qint64 milliseconds);

}  // namespace kelpo
