#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Gives a card the code of a class of the library's classification tree.
class Tform_seleccio_cdu : public Form {
public:
    explicit Tform_seleccio_cdu(db::DataSet& card);

private:
    void opened() override;

    Tree* TreeView1 = make<Tree>("TreeView1");
    Edit* Edit1 = make<Edit>("Edit1");
    Button* BtnVist = make<Button>("BtnVist", "Gravar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_seleccio_cdu> form_seleccio_cdu;

}  // namespace kelpo
