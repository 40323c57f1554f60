#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// All that is known of one loan or reservation, read only, with the ways to its reader and its document.
class Tform_dades_adicionals : public Form {
public:
    /// `listed` is the caller's row: its `autoindex`, `nregistre` and `dni`.
    explicit Tform_dades_adicionals(const db::Record& listed);

private:
    void CarregarDadesAdicionals(const db::Record& listed);
    Label* valueOf(const db::Record& row, const QString& column);
    CheckBox* flagOf(const db::Record& row, const QString& column);

    db::Record reader_, document_, loan_;
    bool noticesUnseen_ = false;
    ToolButton* BtnFitxa_prestec = make<ToolButton>("BtnFitxa_prestec");
    ToolButton* BtnFitxa_groga = make<ToolButton>("BtnFitxa_groga");
    ToolButton* BtnCarnet = make<ToolButton>("BtnCarnet");
    ToolButton* BtnAvisos = make<ToolButton>("BtnAvisos");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label18 = make<Label>("Label18");
    Label* Label20 = make<Label>("Label20");
};

/// The latest one: each caller can have its own open.
inline QPointer<Tform_dades_adicionals> form_dades_adicionals;

/// Opens the detail of a listed row over the caller, which is disabled until it closes.
inline Form* showLoanDetail(Form& caller, const db::Record& listed) {
    return caller.openSubordinate(form_dades_adicionals, listed);
}

}  // namespace kelpo
