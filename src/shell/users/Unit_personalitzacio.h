#pragma once

#include "library/settings.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The current user's own preferences. There is no cancel: closing saves.
class Tform_personalitzacio : public Form {
public:
    Tform_personalitzacio();

private:
    CheckBox* box(Preference<bool> flag, const QString& caption);
    Item startPage();
    Item documentsPage();
    Item loansPage();
    void addPage(const QString& name, Item content);
    void closing() override;

    db::Query Query1{"SELECT * FROM 'Personalitzacio.db' WHERE codi=:codi"};
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    ListBox* ListBox1 = make<ListBox>("ListBox1");
    Notebook* PageControl1 = make<Notebook>("PageControl1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Spin* CSpinEdit2 = make<Spin>("CSpinEdit2");
};

inline QPointer<Tform_personalitzacio> form_personalitzacio;

}  // namespace kelpo
