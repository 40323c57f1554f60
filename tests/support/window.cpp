#include "support/window.h"

#include <QLabel>
#include <QTest>

#include "platform/forms/controls/buttons.h"
#include "platform/forms/desktop.h"

namespace kelpo::test {
namespace {

[[noreturn]] void misuse(const QString& problem) {
    ADD_FAILURE() << problem.toStdString();
    throw std::logic_error(problem.toStdString());
}

QWidget* keyboard() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : Desktop::instance()->window();
}

/// Press and release each go to what has the focus at that moment, as real ones do.
void stroke(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::simulateEvent(keyboard(), true, key, modifiers, text, false);
    QTest::simulateEvent(keyboard(), false, key, modifiers, text, false);
}

void clickAt(QWidget* widget, const QPoint& point) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    settle();
}

void clickItem(QAbstractItemView& view, const QModelIndex& index) {
    view.scrollTo(index);
    clickAt(view.viewport(), view.visualRect(index).center());
}

int sectionOf(const Grid& grid, const QString& title) {
    const auto column = std::ranges::find(grid.columns(), title, &GridColumn::title);
    if (column == grid.columns().end()) misuse("no column " + title);
    return int(column - grid.columns().begin());
}

}  // namespace

void settle() {
    QCoreApplication::processEvents();
    Desktop::instance()->updateStates();
}

void press(const QString& name) {
    const QKeyCombination key = keyNamed(name);
    if (key.key() == Qt::Key_unknown) misuse("no key " + name);
    const bool prints = key.key() <= Qt::Key_ydiaeresis && !key.keyboardModifiers();
    stroke(key.key(),
           prints                        ? QString(QChar(key.key()).toLower())
           : key.key() == Qt::Key_Return ? "\r"
                                         : "",
           key.keyboardModifiers());
    settle();
}

void typeKeys(const QString& text) {
    for (const QChar character : text)
        character == '\n' ? stroke(Qt::Key_Return, "\r", {})
                          : stroke(Qt::Key(character.toUpper().unicode()), character, {});
}

Form& Window::form() const {
    if (!isOpen()) misuse("the window is not open");
    return *form_;
}

QWidget& Window::find(const QString& name) const {
    auto* widget = form().findChild<QWidget*>(name);
    if (!widget) misuse(form().objectName() + " has no " + name);
    Desktop::instance()->updateStates();
    return *widget;
}

QWidget& Window::usable(const QString& name) {
    form().activate();
    QWidget& widget = find(name);
    if (!widget.isVisible() || !widget.isEnabled()) misuse(name + (widget.isVisible() ? " is disabled" : " is hidden"));
    return widget;
}

Window& Window::focus(const QString& name) {
    usable(name).setFocus(Qt::MouseFocusReason);
    return *this;
}

Window& Window::type(const QString& name, const QString& text) {
    QWidget& widget = focus(name).find(name);
    auto* line = qobject_cast<QLineEdit*>(&widget) ? qobject_cast<QLineEdit*>(&widget) : widget.findChild<QLineEdit*>();
    if (auto* picker = qobject_cast<QDateTimeEdit*>(&widget)) {
        picker->setSelectedSection(picker->sectionAt(0));
    } else if (line) {
        line->selectAll();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) memo->selectAll();
    text.isEmpty() ? test::press("Del") : typeKeys(text);
    return *this;
}

Window& Window::press(const QString& key) {
    form().activate();
    test::press(key);
    return *this;
}

Window& Window::click(const QString& name) {
    QWidget& widget = usable(name);
    clickAt(&widget, qobject_cast<QCheckBox*>(&widget) ? QPoint(7, widget.height() / 2) : widget.rect().center());
    return *this;
}

Window& Window::choose(const QString& name, const QString& item) {
    QWidget& widget = usable(name);
    if (auto* combo = dynamic_cast<Combo*>(&widget); combo && combo->items().contains(item)) {
        combo->setFocus();
        combo->setCurrentIndex(int(combo->items().indexOf(item)));
        Q_EMIT combo->activated(combo->currentIndex());
        return *this;
    }
    if (auto* list = dynamic_cast<ListBox*>(&widget); list && list->items().contains(item)) {
        clickItem(*list, list->model()->index(int(list->items().indexOf(item)), 0));
        return *this;
    }
    auto* pages = qobject_cast<QTabWidget*>(&widget);
    QTabBar* tabs = pages ? pages->tabBar() : qobject_cast<QTabBar*>(&widget);
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != item) continue;
        clickAt(tabs, tabs->tabRect(tab).center());
        return *this;
    }
    for (auto* button : widget.findChildren<QRadioButton*>()) {
        if (button->text() != item) continue;
        clickAt(button, {7, button->height() / 2});
        return *this;
    }
    misuse(name + " does not offer " + item);
}

Window& Window::row(const QString& name, const QString& cell) {
    auto& grid = dynamic_cast<Grid&>(usable(name));
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.index(row, column).data().toString() != cell) continue;
            clickItem(grid, model.index(row, column));
            return *this;
        }
    }
    misuse(name + " has no row with " + cell);
}

Window& Window::clickTitle(const QString& name, const QString& title) {
    auto& grid = dynamic_cast<Grid&>(usable(name));
    const QHeaderView& header = *grid.horizontalHeader();
    const int section = sectionOf(grid, title);
    clickAt(header.viewport(),
            {header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2});
    return *this;
}

QString Window::text(const QString& name) const {
    QWidget* widget = &find(name);
    if (auto* combo = dynamic_cast<Combo*>(widget)) return combo->text();
    if (auto* list = dynamic_cast<ListBox*>(widget)) return list->text();
    if (auto* notebook = dynamic_cast<Notebook*>(widget)) return notebook->pageName();
    if (auto* pages = dynamic_cast<PageControl*>(widget)) return pages->pageName();
    if (auto* tabs = dynamic_cast<TabStrip*>(widget)) return tabs->text();
    const QVariant plain = widget->property("plainText");
    return (plain.isValid() ? plain : widget->property("text")).toString();
}

QString Window::focused() const {
    const QWidget* widget = keyboard();
    while (widget && !dynamic_cast<const Behaviour*>(widget)) widget = widget->parentWidget();
    return widget && form().isAncestorOf(widget) ? widget->objectName() : QString();
}

QStringList Window::column(const QString& name, const QString& title) const {
    const Grid& grid = control<Grid>(name);
    QStringList cells;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        cells << grid.model()->index(row, sectionOf(grid, title)).data().toString();
    return cells;
}

Window& Window::shot(const QString& suffix) {
    settle();
    const QSize needed = form().minimumSizeHint(), room = Desktop::instance()->size();
    EXPECT_TRUE(needed.boundedTo(room) == needed)
        << form().objectName().toStdString() << " needs " << needed.width() << " × " << needed.height();
    const std::string window = form().objectName().toStdString();
    for (const QLabel* label : form().findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
        const int wanted = label->fontMetrics().boundingRect({}, 0, label->text()).width() + label->indent();
        EXPECT_GE(label->contentsRect().width() + 1, wanted)
            << window << " cuts «" << label->text().toStdString() << "»";
    }
    // Also the buttons that show only in some states, which a walk through the windows may never see.
    for (const QToolButton* button : form().findChildren<QToolButton*>()) {
        if (!dynamic_cast<const ToolButton*>(button)) continue;
        EXPECT_FALSE(button->icon().isNull() || button->toolTip().isEmpty())
            << window << ": " << button->objectName().toStdString() << " wants an icon and a hint";
    }
    const QString folder = qEnvironmentVariable("KELPO_SHOTS");
    if (folder.isEmpty()) return *this;
    QDir().mkpath(folder);
    const QString name =
        form().objectName() + (suffix.isEmpty() ? "" : '-' + QString(suffix).replace(QRegularExpression("[ /]+"), "_"));
    form().window()->grab().save(folder + '/' + name + ".png");
    return *this;
}

Window& Window::shotEachPage() {
    shot();
    for (QTabWidget* pages : form().findChildren<QTabWidget*>()) {
        const int first = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            if (page == first || !pages->isEnabled() || !pages->isTabEnabled(page)) continue;
            pages->setCurrentIndex(page);
            shot(pages->tabText(page));
        }
        pages->setCurrentIndex(first);
    }
    return *this;
}

}  // namespace kelpo::test
