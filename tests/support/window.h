#pragma once

#include "platform/forms/kit.h"
#include "support/printers.h"

namespace kelpo::test {

/// Sends a key, such as "Ctrl+G" or "F12", to whatever has the focus.
void press(const QString& key);
/// Types into whatever has the focus.
void typeKeys(const QString& text);
/// Lets the program paint, and free what it has closed.
void settle();

/// Works one window as a person would, with real keys and clicks; controls go by their names. Using a control that is
/// missing, hidden or disabled fails the test.
class Window {
public:
    explicit Window(Form* form) : form_(form) {}

    bool isOpen() const { return form_ && !form_->isClosed(); }
    Form& form() const;
    template <class Kind = QWidget>
    Kind& control(const QString& name) const {
        return dynamic_cast<Kind&>(find(name));
    }

    Window& focus(const QString& name);
    /// Replaces the control's text; dates are typed as "13/03/2025".
    Window& type(const QString& name, const QString& text);
    /// As a barcode reader: the text and Enter.
    Window& scan(const QString& name, const QString& text) { return type(name, text).press("Enter"); }
    Window& press(const QString& key);
    Window& click(const QString& name);
    /// An item of a combo, list or radio group, or a tab, by its text.
    Window& choose(const QString& name, const QString& item);
    /// Clicks the first row of a grid in which some cell reads so.
    Window& row(const QString& grid, const QString& cell);
    Window& clickTitle(const QString& grid, const QString& title);

    /// What an edit, memo, label, combo, list, picker or button shows, or the page that is in front.
    QString text(const QString& name) const;
    bool isEnabled(const QString& name) const { return find(name).isEnabled(); }
    bool isVisible(const QString& name) const { return find(name).isVisible(); }
    bool isChecked(const QString& name) const { return control<QAbstractButton>(name).isChecked(); }
    /// The name of the control that has the keyboard.
    QString focused() const;
    /// What a grid shows under a title, top to bottom.
    QStringList column(const QString& grid, const QString& title) const;

    /// Fails unless the window fits a 1366 × 768 screen, cuts no label and gives each tool button an icon and a hint.
    /// With KELPO_SHOTS=DIR it also saves a picture of the screen.
    Window& shot(const QString& suffix = {});
    /// The same for each of its tabs.
    Window& shotEachPage();

private:
    QWidget& find(const QString& name) const;
    QWidget& usable(const QString& name);

    QPointer<Form> form_;
};

}  // namespace kelpo::test
