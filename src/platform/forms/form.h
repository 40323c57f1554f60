#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace kelpo {

/// A window on the desktop. Its constructor declares it; `open`, `openSubordinate` or `openModal` show it; and it
/// frees itself some time after it closes, when no handler can be using it.
class Form : public QFrame, public Closable {
public:
    Form(const QString& name, const QString& caption);

    /// The window that a widget is part of; null for pop-ups and boxes.
    static Form* containing(const QWidget* widget);

    /// Brings it to the front, under its subordinate window if it has one.
    void activate();
    void sendToBack();
    bool isActive() const;

    /// As the user would: does nothing while it is held or `mayClose` refuses.
    void requestClose();
    /// Runs `closing` at once. If that throws, the window stays open.
    void close();
    /// Closes it whatever happens, as when the user changes; an error in `closing` is only shown.
    void forceClose();
    bool isClosed() const override { return closed_; }
    bool wasForced() const { return forced_; }

    /// Disables a window while it lives. A held window takes no key and the user cannot close it.
    class Hold {
    public:
        explicit Hold(Form* form);
        ~Hold();
        Hold(const Hold&) = delete;

    private:
        QPointer<Form> form_;
    };
    bool isHeld() const { return holds_ > 0; }

    /// Opens a window that disables this one while it is open, and closes with it.
    template <class Window, class... Arguments>
    Window* openSubordinate(QPointer<Window>& global, Arguments&&... arguments);
    void adopt(Form* subordinate);
    /// The window that this one is subordinate to, if any.
    Form* opener() const { return opener_; }

    /// Returns when it has closed; the rest of the program stays usable. Throws Cancelled if it was forced to close.
    void waitUntilClosed();

    /// Gives a control the focus and selects its text, first letting every control follow the current state.
    void focus(QWidget* control);
    /// The control that has the focus within this window, also while a box or another window has the keyboard.
    QWidget* focusedControl() const { return focused_; }
    void updateStates();

    /// Keeps what it shows of these tables as the database holds them: `reread` runs when the window comes to the
    /// front again, and after any action of the program that wrote one of them, once no handler is running and while
    /// the window is not held.
    void followTables(const QStringList& tables, Handler reread);
    /// Reads them again now, as after an action of its own.
    void rereadTables();

    /// Work that the user waits for: the hourglass shows, the window keeps painting, and `notWorking` is false until
    /// the work ends, however it ends.
    void work(const Handler& task);
    bool isWorking() const { return working_; }
    Condition notWorking() const {
        return [this] { return !working_; };
    }

    /// A new control of this window, which its handlers and the tests know by that name.
    template <class Kind, class... Arguments>
    Kind* make(const QString& name, Arguments&&... arguments) {
        auto* control = new Kind(std::forward<Arguments>(arguments)...);
        enrol(*control, *control, name);
        return control;
    }

    /// Closed, and no longer on the desktop.
    Signal<> closed;

protected:
    void setContent(Item content);
    /// The least room for the contents, when they deserve more than they ask for.
    void setLeastSize(int width, int height) { leastSize_ = {width, height}; }
    void setCaption(const QString& caption);
    /// Keeps it in front of the others, without disabling them.
    void stayOnTop() { onTop_ = true; }
    /// Takes the size that its contents now need.
    void fitContent();
    /// A shortcut without a button of its own.
    void addShortcut(const QString& key, Handler handler, Condition available = {});

    /// It is on the desktop and its global pointer is set.
    virtual void opened() {}
    virtual bool mayClose() { return true; }
    /// Something is in hand that Esc must not leave, beyond a bound row that is being edited.
    virtual bool hasWorkInHand() const { return false; }
    virtual void closing() {}
    virtual void activated() {}
    virtual void deactivated() {}
    /// Sees every press and release before anything else; true keeps the key from going further.
    virtual bool previewKey(const QKeyEvent&) { return false; }

    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    friend class Desktop;
    friend class Application;
    class TitleBar;

    struct Shortcut {
        QKeyCombination key;
        Handler handler;
        Condition available;
    };

    void enrol(QWidget& widget, Behaviour& behaviour, const QString& name);
    bool takesKey(QWidget& receiver, const QKeyEvent& event);
    bool takesShortcut(QKeyCombination key);
    bool takesEscape(QKeyCombination key);
    bool editsARow() const;
    void noteFocus(QWidget* widget);
    void restoreFocus();
    void showAsActive(bool active);
    void finishClosing();
    QList<QWidget*> tabStops() const;
    QSize wantedSize();
    /// Rereads the followed tables if they changed, or if it came to the front since it last read them.
    void catchUp();
    std::vector<qint64> revisions() const;

    TitleBar* titleBar_;
    QWidget* body_ = new QWidget(this);
    QWidget* unplaced_ = new QWidget(this);
    std::vector<Behaviour*> controls_;
    std::vector<Shortcut> shortcuts_;
    QPointer<QWidget> focused_, shadow_;
    QPointer<Form> opener_;
    QList<QPointer<Form>> subordinates_;
    QSize leastSize_;
    QStringList followed_;
    Handler reread_;
    std::vector<qint64> seen_;
    bool stale_ = false, faulted_ = false;
    int holds_ = 0;
    bool modal_ = false, onTop_ = false, placedByUser_ = false, maximised_ = false;
    bool isClosing_ = false, closed_ = false, forced_ = false, working_ = false;
};

namespace detail {

enum class Showing { Normal, Modal };
void putOnDesktop(Form* form, Showing showing);

}  // namespace detail

/// The area that the windows lie on, as they see it. The desktop is the one there is.
class Surface : public QWidget {
public:
    static Surface* instance();

    /// Front to back.
    const QList<Form*>& forms() const { return forms_; }
    Form* active() const { return forms_.value(0); }

    /// A handler is about to wait until this window closes.
    Signal<Form&> waiting;

protected:
    Surface();
    ~Surface() override;

    QList<Form*> forms_;

private:
    friend class Form;
    friend void detail::putOnDesktop(Form*, detail::Showing);

    virtual void add(Form* form, bool modal) = 0;
    virtual void remove(Form& form) = 0;
    virtual void activate(Form& form) = 0;
    virtual void sendToBack(Form& form) = 0;
    /// Keeps it within the surface, and where the user put it.
    virtual void place(Form& form) = 0;
};

namespace detail {

template <class Window, class... Arguments>
Window* create(QPointer<Window>& global, Arguments&&... arguments) {
    auto* window = new Window(std::forward<Arguments>(arguments)...);
    global = window;
    window->closed.connect(window, [&global, window] {
        if (global == window) global.clear();
    });
    return window;
}

}  // namespace detail

/// Creates a window into its global pointer, which is null again once it closes, and shows it.
template <class Window, class... Arguments>
Window* open(QPointer<Window>& global, Arguments&&... arguments) {
    Window* window = detail::create(global, std::forward<Arguments>(arguments)...);
    detail::putOnDesktop(window, detail::Showing::Normal);
    return window;
}

/// Like `open`, but nothing else can be used until the window closes, and only then does it return. The window can
/// still be read until the calling handler ends.
template <class Window, class... Arguments>
Window* openModal(QPointer<Window>& global, Arguments&&... arguments) {
    Window* window = detail::create(global, std::forward<Arguments>(arguments)...);
    detail::putOnDesktop(window, detail::Showing::Modal);
    window->waitUntilClosed();
    return window;
}

template <class Window, class... Arguments>
Window* Form::openSubordinate(QPointer<Window>& global, Arguments&&... arguments) {
    Window* window = detail::create(global, std::forward<Arguments>(arguments)...);
    adopt(window);
    detail::putOnDesktop(window, detail::Showing::Normal);
    return window;
}

}  // namespace kelpo
