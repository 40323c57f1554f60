#pragma once

#include <QMainWindow>

#include "platform/forms/desktop.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/system/help_viewer.h"

namespace kelpo {

/// The main window: the desktop of all other windows and the two menus.
class Tform_kelpo : public QMainWindow {
public:
    Tform_kelpo();
    ~Tform_kelpo() override;

    /// Names the user in the session and in the menu.
    void setUser(const QString& code);
    /// Takes the application folder of the session from the settings row.
    void followApplicationFolder();

    /// The items' enabled states are the user's rights. Throws for a name that no menu has.
    MenuItem& item(const QString& name) const;
    const QList<QAction*>& MainMenu1() const { return staffItems_; }
    const QList<QAction*>& MainMenu2() const { return readerItems_; }
    void showMenu(const QList<QAction*>& items);
    /// Closes every window and shows the login.
    void changeUser();

    /// Says something for a while at the foot of the window, without stopping the user.
    void announce(const QString& text);

    Timer Timer1;  ///< Reminds of pending tasks.
    Timer Timer2;  ///< Looks for agenda alarms.
    Timer Timer3;  ///< Blinks the caption during an inventory.
    Timer Timer4;  ///< Watches the end of booked services.
    /// Timer4 runs for those who may manage the services.
    void watchServicesIfAllowed();

private:
    void addOwnCommands();
    void showHelp(const QString& page);
    void showHelpOfActiveWindow();
    bool mayQuit();
    void closeEvent(QCloseEvent* event) override;

    /// Clears what was announced after a while. The line itself stays, so that the windows above never move.
    Timer announced_;
    Desktop* desktop_ = new Desktop;
    QList<QAction*> staffItems_, readerItems_;
    QHash<QString, MenuItem*> items_;
    std::unique_ptr<HelpViewer> help_;
};

inline QPointer<Tform_kelpo> form_kelpo;

inline bool menuEnabled(const QString& name) {
    return form_kelpo->item(name).isEnabled();
}

/// Runs the item's command if the item itself is enabled, and tells whether it did.
inline bool clickMenu(const QString& name) {
    return form_kelpo->item(name).click();
}

}  // namespace kelpo
