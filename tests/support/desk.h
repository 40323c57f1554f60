#pragma once

#include <QTemporaryDir>
#include <deque>

#include "platform/forms/application.h"
#include "programs/program.h"
#include "support/window.h"

namespace kelpo::test {

std::unique_ptr<Application> offScreenApplication(int& argc, char** argv);

/// The real program on a 1366 × 768 screen. Only the clock, the timers' pace and the person who answers are scripted:
/// a box or a waiting window that was not announced fails the test, and so does one that never comes.
class Desk : private Person {
public:
    Desk();
    ~Desk() override;

    /// Starts the program, which waits at its login.
    void start(const QString& aliasFile);
    void stop() { program_.reset(); }
    /// Through the login window, changing user first if need be.
    void logIn(const QString& code, const QString& password);
    void logInAsMaster();
    void enterReaderMode();

    /// Chooses a menu item, and gives the window that is then in front.
    Window open(const QString& menuItem);
    /// By name; it may not be open.
    Window window(const QString& name) const { return Window(Desktop::instance()->find(name)); }
    Window activeWindow() const { return Window(Desktop::instance()->active()); }

    /// "13/03/2025 10:00"
    static void setClock(const QString& moment);
    /// Lets the timers tick for that long. The clock stays where it is.
    static void wait(int milliseconds);

    /// The next box must have this in its text. `meanwhile` runs while it is up.
    void expectBox(const QString& text, Answer answer = Ok, Handler meanwhile = {});
    /// The next modal window or preview must be this one, and `use` must leave it closed.
    void expectWindow(const QString& name, std::function<void(Window)> use);
    /// What the next file, picture or folder dialog gives; empty cancels it.
    void willChoose(const QString& path) { paths_.push_back(path); }
    void willChoose(const QColor& colour) { colour_ = colour; }
    const Message& lastBox() const { return lastBox_; }

    /// The PDF files printed so far, in order.
    QStringList printed;

private:
    struct ExpectedBox {
        QString text;
        Answer answer;
        Handler meanwhile;
    };

    Answer answer(const Message& box) override;
    QString choosePath(Wanted wanted, const FileChoice& choice) override;
    QColor chooseColour(const QColor&) override { return std::exchange(colour_, {}); }
    void attend(Form& waiting);

    std::optional<Program> program_;
    std::deque<ExpectedBox> boxes_;
    std::deque<std::pair<QString, std::function<void(Window)>>> windows_;
    std::deque<QString> paths_;
    QColor colour_;
    Message lastBox_;
};

}  // namespace kelpo::test
