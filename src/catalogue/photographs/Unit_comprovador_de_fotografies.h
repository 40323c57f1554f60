#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Finds the photograph cards whose low-resolution picture is missing, lists them and marks them under review.
class Tform_comprovador_de_fotografies : public Form {
public:
    Tform_comprovador_de_fotografies();

private:
    void check();

    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label1 = make<Label>("Label1");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Memo* Memo1 = make<Memo>("Memo1");
};

inline QPointer<Tform_comprovador_de_fotografies> form_comprovador_de_fotografies;

}  // namespace kelpo
