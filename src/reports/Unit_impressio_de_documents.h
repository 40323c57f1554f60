#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Prints bookmarks or card applications.
class Tform_impressio_de_documents : public Form {
public:
    Tform_impressio_de_documents();

private:
    void print();

    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Spin* Edit1 = make<Spin>("Edit1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_impressio_de_documents> form_impressio_de_documents;

}  // namespace kelpo
