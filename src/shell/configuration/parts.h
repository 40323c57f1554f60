#pragma once

#include "platform/forms/kit.h"

/// What several sections of the configuration are made with.
namespace kelpo {

/// The editing buttons of one list. Their shortcuts work only while their section is shown.
struct ListButtons : EditingButtons {
    struct Naming {
        QString name, hint;
        QString key;  ///< Empty for none, whatever the hint says.
    };

    /// The names of add, delete, save and cancel.
    ListButtons(Form& form, db::DataSet& data, const QString& deleteQuestion, const std::array<Naming, 4>& names);
};

/// A click on its rows drops the unsaved change, where a plain grid would save it.
class DiscardingGrid : public Grid {
    void mousePressEvent(QMouseEvent* event) override;
};

/// The small button beside a path.
Button* chooserButton(Form& form, const QString& name, const QString& hint, Handler choose);

/// Stores what a file dialog gave, relative to the application folder. A file that lies elsewhere is refused.
void storeChosenFile(db::DataSet& data, const QString& column, const std::optional<QString>& file);

/// An envelope with the two distances that place the address.
Item envelopeSketch();

}  // namespace kelpo
