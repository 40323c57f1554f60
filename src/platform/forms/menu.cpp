#include "platform/forms/menu.h"

#include <QMenu>

#include "platform/forms/desktop.h"

namespace kelpo {

MenuItem::MenuItem(const MenuEntry& entry, QWidget* window) : QAction(entry.caption, window) {
    setObjectName(entry.name);
    setSeparator(entry.name.isEmpty());
    setShortcut(QKeySequence(entry.key, QKeySequence::PortableText));
    setAutoRepeat(false);
    connect(this, &QAction::triggered, this, [this] {
        if (!Desktop::instance()->isModal()) guarded([this] { click(); });
    });
    if (entry.submenu.empty()) return;
    auto* submenu = new QMenu(window);
    for (const MenuEntry& child : entry.submenu) submenu->addAction(new MenuItem(child, window));
    setMenu(submenu);
}

bool MenuItem::click() {
    if (!allowed_ || holds_ > 0 || !command_) return false;
    command_();
    return true;
}

void MenuItem::setAllowed(bool allowed) {
    allowed_ = allowed;
    setEnabled(allowed_ && holds_ == 0);
}

void MenuItem::hold() {
    ++holds_;
    setAllowed(allowed_);
}

void MenuItem::release() {
    --holds_;
    setAllowed(allowed_);
}

}  // namespace kelpo
