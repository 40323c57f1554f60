#pragma once

#include <QAction>
#include <vector>

#include "platform/forms/actions.h"

namespace kelpo {

/// One line of a menu's declaration; an empty one is a separator.
struct MenuEntry {
    QString name;
    QString caption;
    QString key;
    std::vector<MenuEntry> submenu;
};

/// A command or a submenu. Its state is its own: a disabled submenu keeps the user from its items, not `click`.
class MenuItem : public QAction {
public:
    MenuItem(const MenuEntry& entry, QWidget* window);

    void onClick(Handler command) { command_ = std::move(command); }
    bool hasCommand() const { return bool(command_); }
    /// Runs the command if the item is enabled, and tells whether it did.
    bool click();

    /// It is enabled while it is allowed and no open window holds it.
    void setAllowed(bool allowed);
    /// Its own state, also while it is hidden, when Qt calls every hidden action disabled.
    bool isEnabled() const { return allowed_ && holds_ == 0; }
    /// An open window keeps it off.
    bool isHeld() const { return holds_ > 0; }
    void hold();
    void release();

private:
    using QAction::setEnabled;

    Handler command_;
    bool allowed_ = true;
    int holds_ = 0;
};

}  // namespace kelpo
