#pragma once

#include <QMainWindow>

#include "platform/forms/desktop.h"
#include "platform/system/help_viewer.h"
#include "shell/frame/foot_line.h"
#include "shell/frame/menus.h"
#include "shell/frame/watchers.h"

namespace kelpo {

/// The main window: the desktop of all other windows and the two menus.
class Tform_kelpo : public QMainWindow {
public:
    Tform_kelpo();
    ~Tform_kelpo() override;

    /// Closes every window and shows the login.
    void changeUser();

private:
    void addOwnCommands();
    void showHelp(const QString& page);
    void showHelpOfActiveWindow();
    bool mayQuit();
    void closeEvent(QCloseEvent* event) override;

    Desktop* desktop_ = new Desktop;
    Menus menus_{this};
    Watchers watchers_;
    FootLine footLine_{this};
    std::unique_ptr<HelpViewer> help_;
};

inline QPointer<Tform_kelpo> form_kelpo;

}  // namespace kelpo
