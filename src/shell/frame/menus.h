#pragma once

#include <QMainWindow>

#include "platform/forms/menu.h"

namespace kelpo {

extern const std::vector<MenuEntry> staffMenu, readerMenu;
/// Items that exist, with their rights, but that no menu shows.
extern const QStringList hiddenItems;

/// The items of both menus, children of the main window, whose menu bar shows one menu at a time.
class Menus {
public:
    explicit Menus(QMainWindow* window);
    ~Menus();
    Menus(const Menus&) = delete;

    /// The items' enabled states are the user's rights. Throws for a name that no menu has.
    MenuItem& item(const QString& name) const;
    /// The staff's menu, and the reader mode's, which shows before the first login.
    const QList<QAction*>& MainMenu1() const { return staffItems_; }
    const QList<QAction*>& MainMenu2() const { return readerItems_; }
    void show(const QList<QAction*>& items);

private:
    QMainWindow* window_;
    QList<QAction*> staffItems_, readerItems_;
    QHash<QString, MenuItem*> items_;
};

/// Those of the main window that is open.
Menus& menus();

inline bool menuEnabled(const QString& name) {
    return menus().item(name).isEnabled();
}

/// Runs the item's command if the item itself is enabled, and tells whether it did.
inline bool clickMenu(const QString& name) {
    return menus().item(name).click();
}

/// Names the user in the session and in the menu.
void setUser(const QString& code);

}  // namespace kelpo
