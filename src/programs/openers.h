#pragma once

#include "platform/forms/desktop.h"
#include "platform/forms/dialogs.h"
#include "shell/frame/menus.h"

/// The rules by which a menu item opens its window.
namespace kelpo {

struct Opener {
    /// Gives the window that it created, if it did.
    std::function<Form*()> open;
    bool holdsItsItems = true;
};

/// A new window at each click; its items are disabled while it is open.
template <class Window>
Opener eachClick(QPointer<Window>& global) {
    return {[&global] { return open(global); }};
}

/// Like `eachClick`, but only while the submenu that holds the item is enabled too, whoever clicks it.
template <class Window>
Opener eachClickUnder(const QString& submenu, QPointer<Window>& global) {
    return {[&global, submenu]() -> Form* { return menuEnabled(submenu) ? open(global) : nullptr; }};
}

/// Brings the open window forward, where a window that follows tables reads them again. Its items stay enabled.
template <class Window>
Opener findOrCreate(QPointer<Window>& global) {
    const auto opener = [&global]() -> Form* {
        if (!global) return open(global);
        global->activate();
        return nullptr;
    };
    return {opener, false};
}

/// Like `eachClick`, but only while nothing besides the cover is open.
template <class Window>
Opener alone(QPointer<Window>& global, const QString& refusal) {
    return {[&global, refusal]() -> Form* {
        if (Desktop::instance()->forms().size() < 2) return open(global);
        warn(refusal);
        return nullptr;
    }};
}

}  // namespace kelpo
