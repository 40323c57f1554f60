#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The list of mass availability changes: which documents, by their descriptors, go from one availability to another
/// until a day. Nothing applies them yet, so its menu item stays hidden.
class Tform_canvi_de_disponibilitat_massiu : public Form {
public:
    Tform_canvi_de_disponibilitat_massiu();

private:
    void add();
    void store();
    void remove();

    db::Query Query1{"SELECT * FROM 'Disponibilitat_massiu.db'"};
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Edit* DBEdit1 = make<Edit>("DBEdit1");
    Combo* DBComboBox1 = make<Combo>("DBComboBox1");
    Combo* DBComboBox2 = make<Combo>("DBComboBox2");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    ToolButton* BtnMes = make<ToolButton>("BtnMes");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_canvi_de_disponibilitat_massiu> form_canvi_de_disponibilitat_massiu;

}  // namespace kelpo
