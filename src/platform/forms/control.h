#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "platform/database/data_set.h"
#include "platform/forms/actions.h"

namespace kelpo {

using Condition = std::function<bool()>;

/// A window whose controls may still hear from Qt after it has closed: they run no handler then.
class Closable {
public:
    virtual bool isClosed() const = 0;

protected:
    ~Closable() = default;
};

/// The nearest of a widget and its parents, within its window, that is a `Kind`.
template <class Kind>
Kind* nearest(const QWidget* widget) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (const auto* found = dynamic_cast<const Kind*>(widget)) return const_cast<Kind*>(found);
    return nullptr;
}

/// "Ctrl+G", "Ctrl+Del", "Esc", "Enter"... as a key event would give it.
QKeyCombination keyNamed(const QString& name);
QKeyCombination keyOf(const QKeyEvent& event);

/// What every control can do, whichever Qt widget it is. Handlers run for the user's doings, never for values set
/// from code.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Follows the conditions that the window declared.
    virtual void updateState();
    /// Gives the key to the control's handlers; true when one of them has used it up.
    bool takesKey(const QKeyEvent& event);
    /// True when this is its shortcut and it could act on it.
    virtual bool takesShortcut(QKeyCombination) { return false; }
    void focusCame() { run(onFocus_); }
    void focusLeft() { run(onLeave_); }
    /// It is bound to a row that is being edited.
    bool editsARow() const { return data_ && data_->isEditing(); }

protected:
    explicit Behaviour(QWidget& widget) : widget_(widget) {}

    /// Runs a handler, guarded, unless the window is closed.
    void run(const Handler& handler);
    void bindTo(db::DataSet& data, const QString& column);
    /// Shows the value of the bound column.
    virtual void display(const db::Value&) {}
    /// The user changed the control: writes the bound column, then tells the window.
    void userEntered(const db::Value& value);
    /// The most characters of the bound column; 0 for no limit.
    int boundSize() const;
    bool isDisplaying() const { return displaying_; }
    /// Changes the widget without that counting as the user's doing.
    void quietly(const Handler& change);
    void setWidthInCharacters(int characters);

    Condition enabledWhen_, visibleWhen_;
    Handler onChange_, onFocus_, onLeave_;
    std::function<void(const QKeyEvent&)> onKeyDown_;
    std::vector<std::pair<QKeyCombination, Handler>> keys_;

private:
    void showBoundValue();

    QWidget& widget_;
    QPointer<db::DataSet> data_;
    QString column_;
    bool displaying_ = false, writing_ = false;
};

/// Adds the chainable declarations to a Qt widget: Edit1->hint("...").enabledWhen(...).onEnter(...).
template <class Self, class Widget>
class Control : public Widget, public Behaviour {
public:
    Self& hint(const QString& text) {
        return with([&] { this->setToolTip(text); });
    }
    /// Conditions are asked again after every handler and tick, so they must be cheap.
    Self& enabledWhen(Condition condition) { return assign(enabledWhen_, std::move(condition)); }
    Self& visibleWhen(Condition condition) { return assign(visibleWhen_, std::move(condition)); }
    /// A fixed width, for that many characters.
    Self& characters(int count) {
        return with([&] { setWidthInCharacters(count); });
    }
    Self& noTabStop() {
        return with([&] { this->setFocusPolicy(Qt::ClickFocus); });
    }

    /// Every key, before it changes the text.
    Self& onKeyDown(std::function<void(const QKeyEvent&)> handler) { return assign(onKeyDown_, std::move(handler)); }
    /// One key, which then does nothing else.
    Self& onKey(const QString& key, Handler handler) {
        return with([&] { keys_.emplace_back(keyNamed(key), std::move(handler)); });
    }
    Self& onEnter(Handler handler) { return onKey("Enter", std::move(handler)); }
    /// The focus came from, or went to, another control of the window. Boxes and pop-ups do not count.
    Self& onFocus(Handler handler) { return assign(onFocus_, std::move(handler)); }
    Self& onLeave(Handler handler) { return assign(onLeave_, std::move(handler)); }
    /// The user changed the value; a bound column already has it.
    Self& onChange(Handler handler) { return assign(onChange_, std::move(handler)); }
    /// Shows a column of the current row. A change by the user starts editing that row.
    Self& bind(db::DataSet& data, const QString& column) {
        return with([&] { bindTo(data, column); });
    }

protected:
    Control() : Behaviour(static_cast<QWidget&>(*this)) {}

    Self& with(const auto& change) {
        change();
        return static_cast<Self&>(*this);
    }
    template <class T>
    Self& assign(T& member, T value) {
        member = std::move(value);
        return static_cast<Self&>(*this);
    }
};

}  // namespace kelpo
