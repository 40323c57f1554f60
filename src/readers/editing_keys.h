#pragma once

#include "platform/forms/control.h"

namespace kelpo {

/// In a field of a reader's card any key starts the edit, also Tab and the arrows. Commands, and the modifiers that
/// lead up to them, do not.
inline bool startsEditing(const QKeyEvent& event) {
    const int key = event.key();
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !isCommand && key != Qt::Key_Escape && (key < Qt::Key_Shift || key > Qt::Key_F35);
}

template <class Kind>
Kind& bindToCard(db::DataSet& card, Kind* control, const QString& column) {
    return control->bind(card, column).onKeyDown([&card](const QKeyEvent& key) {
        if (startsEditing(key)) card.edit();
    });
}

}  // namespace kelpo
