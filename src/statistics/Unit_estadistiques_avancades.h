#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Counts a kind of movement over a period, grouped by up to three levels, for the report of the year.
class Tform_estadistiques_avancades : public Form {
public:
    Tform_estadistiques_avancades();

private:
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void print();
    QStringList levels() const;

    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    DatePicker* DateTimePicker2 = make<DatePicker>("DateTimePicker2");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Combo* ComboBox4 = make<Combo>("ComboBox4");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
};

inline QPointer<Tform_estadistiques_avancades> form_estadistiques_avancades;

}  // namespace kelpo
