#pragma once

#include "platform/forms/kit.h"
#include "platform/printing/chart.h"

namespace kelpo {

/// One daily counter as a line over a period of past days, beside the average of the period.
class Tform_resultats_estadistics : public Form {
public:
    Tform_resultats_estadistics();

private:
    void draw();
    LineChart chartOfPeriod() const;

    db::Query Query1;
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    DatePicker* DateTimePicker2 = make<DatePicker>("DateTimePicker2");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    RadioGroup* RadioGroup2 = make<RadioGroup>("RadioGroup2");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Chart* DBChart1 = make<Chart>("DBChart1");
    ToolButton* BtnCopiar = make<ToolButton>("BtnCopiar");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_resultats_estadistics> form_resultats_estadistics;

}  // namespace kelpo
