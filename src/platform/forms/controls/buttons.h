#pragma once

#include <QBasicTimer>
#include <QPushButton>
#include <QToolButton>

#include "platform/forms/control.h"
#include "platform/forms/theme.h"

namespace kelpo {

/// The key that a hint such as "Gravar [Ctrl+G]" advertises.
QKeyCombination keyInHint(const QString& hint);

/// A button whose shortcut works exactly while it can be clicked.
template <class Self, class Widget>
class AnyButton : public Control<Self, Widget> {
public:
    Self& onClick(Handler handler) { return this->assign(onClick_, std::move(handler)); }
    /// The key in brackets becomes its shortcut.
    Self& hint(const QString& text) {
        this->setToolTip(text);
        this->setAccessibleName(text);
        return this->assign(key_, keyInHint(text));
    }
    /// For a key that the hint does not show; empty for none.
    Self& shortcut(const QString& key) { return this->assign(key_, keyNamed(key)); }
    QKeyCombination key() const { return key_; }
    /// By its name in the Breeze theme.
    Self& icon(const QString& name) {
        return this->with([&] { this->setIcon(theme::icon(name)); });
    }
    /// Shown pressed while the condition holds.
    Self& downWhen(Condition condition) {
        this->setCheckable(true);
        return this->assign(downWhen_, std::move(condition));
    }

    void updateState() override {
        Behaviour::updateState();
        if (downWhen_) this->setChecked(downWhen_());
    }

    bool takesShortcut(QKeyCombination key) override {
        if (key != key_ || key.key() == Qt::Key_unknown || !this->isEnabled() || !this->isVisibleTo(this->window()))
            return false;
        this->click();
        return true;
    }

protected:
    AnyButton() {
        QObject::connect(this, &Widget::clicked, this, [this] { this->run(onClick_); });
    }

private:
    Handler onClick_;
    Condition downWhen_;
    QKeyCombination key_;
};

/// A button with a text. Enter presses it while it has the focus.
class Button : public AnyButton<Button, QPushButton> {
public:
    explicit Button(const QString& text = {});
    /// The window's main action.
    Button& primary();
    /// A square one beside a field, for a letter or an icon. Tab passes it by.
    Button& small();
};

/// A button of a toolbar; it never takes the focus. The usual names (BtnSortir, BtnVist, BtnMes...) bring their icon,
/// hint and shortcut, and BtnSortir closes the window.
class ToolButton : public AnyButton<ToolButton, QToolButton> {
public:
    ToolButton();
    /// A text beside the icon.
    ToolButton& caption(const QString& text);
    /// Shows a blinking dot while the condition holds.
    ToolButton& blinksWhen(Condition condition);
    bool isBlinking() const { return blinking_; }
    void updateState() override;

private:
    void takeUsualRole(const QString& name);
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    Condition blinksWhen_;
    QBasicTimer blink_;
    bool blinking_ = false, lit_ = false;
};

}  // namespace kelpo
