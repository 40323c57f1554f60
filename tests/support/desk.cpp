#include "support/desk.h"

#include <QTest>

#include "platform/printing/printer.h"
#include "schema/build.h"

namespace kelpo::test {

std::unique_ptr<Application> offScreenApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    static QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                usual(type, context, text);
        });
    Timer::takeOverTime();
    Printer::instance().alwaysPdf = true;
    auto application = std::make_unique<Application>(argc, argv);
    Application::setApplicationName(productName);
    return application;
}

Desk::Desk() {
    Person::replaceWith(this);
}

Desk::~Desk() {
    stop();
    for (const ExpectedBox& box : boxes_) ADD_FAILURE() << "this box never came: " << box.text.toStdString();
    for (const auto& [name, use] : windows_) ADD_FAILURE() << "this window never came: " << name.toStdString();
    Person::replaceWith(nullptr);
    kelpo::setClock({});
}

void Desk::start(const QString& aliasFile) {
    stop();
    QWidget& screen = program_.emplace(aliasFile).window;
    Desktop::instance()->waiting.connect(&screen, [this](Form& form) { attend(form); });
    Printer::instance().wrotePdf.connect(&screen, [this](const QString& file) { printed << file; });
    // What a title bar and a task bar leave of the screen.
    screen.setFixedSize(1366, 704);
    screen.show();
    screen.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    settle();
}

void Desk::logIn(const QString& code, const QString& password) {
    if (!window("form_paraula_acces").isOpen()) press("F12");
    window("form_paraula_acces").scan("Edit1", code).scan("Edit2", password);
}

void Desk::logInAsMaster() {
    logIn(modul_dades->alias["master_code"], modul_dades->alias["master_password"]);
}

void Desk::enterReaderMode() {
    press("F12");
    press("Esc");
}

Window Desk::open(const QString& menuItem) {
    EXPECT_TRUE(menuEnabled(menuItem)) << menuItem.toStdString() << " is disabled";
    menus().item(menuItem).trigger();
    settle();
    return activeWindow();
}

void Desk::setClock(const QString& moment) {
    kelpo::setClock({parseDate(moment.section(' ', 0, 0)), parseTime(moment.section(' ', 1))});
}

void Desk::wait(int milliseconds) {
    Timer::advance(milliseconds);
    settle();
}

void Desk::expectBox(const QString& text, Answer answer, Handler meanwhile) {
    boxes_.push_back({text, answer, std::move(meanwhile)});
}

void Desk::expectWindow(const QString& name, std::function<void(Window)> use) {
    windows_.emplace_back(name, std::move(use));
}

Answer Desk::answer(const Message& box) {
    lastBox_ = box;
    EXPECT_FALSE(db::inTransaction()) << "a transaction is open across: " << box.text.toStdString();
    if (boxes_.empty() || !box.text.contains(boxes_.front().text)) {
        ADD_FAILURE() << "unexpected box: " << box.text.toStdString();
        return box.buttons & Cancel ? Cancel : box.buttons & No ? No : Ok;
    }
    const ExpectedBox expected = boxes_.front();
    boxes_.pop_front();
    EXPECT_TRUE(box.buttons & expected.answer) << "that answer is not offered by: " << box.text.toStdString();
    if (expected.meanwhile) expected.meanwhile();
    return expected.answer;
}

QString Desk::choosePath(Wanted, const FileChoice& choice) {
    if (paths_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << choice.title.toStdString();
        return {};
    }
    const QString path = paths_.front();
    paths_.pop_front();
    return path;
}

void Desk::attend(Form& waiting) {
    EXPECT_FALSE(db::inTransaction()) << "a transaction is open across " << waiting.objectName().toStdString();
    if (!windows_.empty() && windows_.front().first == waiting.objectName()) {
        const auto use = windows_.front().second;
        windows_.pop_front();
        settle();
        guarded([&] { use(Window(&waiting)); });
    }
    if (waiting.isClosed()) return;
    ADD_FAILURE() << waiting.objectName().toStdString() << " is waiting for the user";
    waiting.forceClose();
}

}  // namespace kelpo::test
