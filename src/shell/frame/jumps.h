#pragma once

#include "library/session.h"
#include "platform/database/database.h"
#include "shell/frame/menus.h"

namespace kelpo {

/// A way into a window that the caller may not include. `programs/windows.cpp` says where each leads.
template <class... Arguments>
class Jump {
public:
    explicit Jump(QString menuItem = {}) : menuItem_(std::move(menuItem)) {}

    /// For the staff only, and only while the target's menu item is enabled.
    bool isAvailable() const { return !session.isReaderMode() && (menuItem_.isEmpty() || menuEnabled(menuItem_)); }

    /// Opens the target through its menu item, or brings it forward, and lets it do the steps.
    void operator()(Arguments... arguments) const {
        if (!isAvailable()) return;
        if (!menuItem_.isEmpty()) clickMenu(menuItem_);
        if (target_) target_(arguments...);
    }

    void leadsTo(std::function<void(Arguments...)> target) { target_ = std::move(target); }

    /// The window may have refused to open; then nothing more happens.
    template <class Window>
    void leadsTo(QPointer<Window>& window, void (Window::*steps)(Arguments...)) {
        target_ = [&window, steps](Arguments... arguments) {
            if (window) (window->*steps)(arguments...);
        };
    }

private:
    QString menuItem_;
    std::function<void(Arguments...)> target_;
};

namespace jumps {

/// The card of the document with that register number.
inline Jump<const QString&> ObrirFitxaDocument{"menu_registre"};
/// The card of the reader with that card number.
inline Jump<const QString&> ObrirFitxaLector{"menu_registre_de_lectors"};
/// The loan desk, with the reader of that card number loaded.
inline Jump<const QString&> readerAtDesk{"menu_prestec2"};
/// The configuration, on the section of that name. It also reaches the open window, which holds its own menu item.
inline Jump<const QString&> configurationSection;
/// The list of the periodicals whose next issue is late.
inline Jump<> periodicalClaims{"menu_registre_de_publicacions"};
/// Prints the loans still out after the last reminder.
inline Jump<> excessiveDelaysListing;
/// The notices of the reader with that card number, modally; the handler runs inside each save.
inline Jump<const QString&, const Handler&> readerNotices;
/// Rings the alarm of that agenda entry.
inline Jump<const db::Record&> agendaAlarm;

}  // namespace jumps
}  // namespace kelpo
