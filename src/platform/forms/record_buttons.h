#pragma once

#include "platform/forms/controls/buttons.h"
#include "platform/forms/form.h"

namespace kelpo {

/// First, previous, next and last over a data set; off while it is being edited.
struct NavigationButtons {
    NavigationButtons(Form& form, db::DataSet& data);
    operator Item() const;

    ToolButton *BtnPrimer, *BtnAnterior, *BtnSeguent, *BtnUltim;
};

/// Add, delete, save and cancel, enabled by the data set's state. They do the plain thing until the window gives them
/// a handler of its own.
struct EditingButtons {
    EditingButtons(Form& form, db::DataSet& data, const QString& deleteQuestion = {});
    operator Item() const;

    ToolButton *BtnMes, *BtnMenys, *BtnVist, *BtnCancellar;
};

}  // namespace kelpo
