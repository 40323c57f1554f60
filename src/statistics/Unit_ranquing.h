#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Prints the top 25 documents or readers of a period, each with its move against an earlier period.
class Tform_ranquing : public Form {
public:
    Tform_ranquing();

    /// The readers who had a loan in the period of the last readers' ranking.
    int n_lectors = 0;

private:
    void rankAndPrint();

    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    DatePicker* DateTimePicker2 = make<DatePicker>("DateTimePicker2");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_ranquing> form_ranquing;

}  // namespace kelpo
