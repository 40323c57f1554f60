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
/// a handler of its own. A window with several sets tells them apart by a suffix to their names.
struct EditingButtons {
    EditingButtons(Form& form, db::DataSet& data, const QString& deleteQuestion = {}, const QString& suffix = {});
    operator Item() const;

    ToolButton *BtnMes, *BtnMenys, *BtnVist, *BtnCancellar;
};

}  // namespace kelpo
