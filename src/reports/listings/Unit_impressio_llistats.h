#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Prints a listing of readers, loans or documents, and copies the newest documents for the library's bulletin.
class Tform_impressio_llistats : public Form {
public:
    Tform_impressio_llistats();

private:
    struct Item {
        QString caption;
        std::function<void()> print;
    };
    std::vector<Item> listings();
    void copyNewestDocuments();

    std::vector<Item> items_ = listings();
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Combo* DBLookupComboBox1 = make<Combo>("DBLookupComboBox1");
    Edit* Edit1 = make<Edit>("Edit1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnCopiar = make<ToolButton>("BtnCopiar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_impressio_llistats> form_impressio_llistats;

}  // namespace kelpo
