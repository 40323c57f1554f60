#include "platform/forms/controls/edits.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QTableView>

#include "platform/base/text.h"
#include "platform/forms/theme.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// Qt goes on to the next section of a date or a time as soon as one is full. The separator that people type then
/// would skip that section too.
class SeparatorGuard : public QObject {
public:
    explicit SeparatorGuard(QDateTimeEdit* picker) : QObject(picker) { picker->installEventFilter(this); }

private:
    bool eventFilter(QObject* picker, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return (typed == "/" || typed == ":") && picker->findChild<QLineEdit*>()->hasSelectedText();
    }
};

}  // namespace

void TypingRules::enforce(QLineEdit& edit, int boundSize, const QString& before) const {
    QString text = upperCase ? kelpo::upperCase(edit.text()) : edit.text();
    qsizetype cursor = edit.cursorPosition();
    if (digitsOnly) {
        const qsizetype typed = text.size();
        cursor -= typed - text.removeIf([](QChar c) { return c < '0' || c > '9'; }).size();
    }
    // What does not fit comes off the characters just entered, never off those that were there.
    const int limit = maxLength ? maxLength : boundSize;
    const qsizetype excess = limit ? text.size() - std::max<qsizetype>(limit, before.size()) : 0;
    if (excess > 0) {
        cursor = std::max<qsizetype>(cursor - excess, 0);
        text.remove(cursor, excess);
    }
    if (text == edit.text()) return;
    edit.setText(text);
    edit.setCursorPosition(int(cursor));
}

Edit::Edit() {
    connect(this, &QLineEdit::textEdited, this, [this] {
        const QString before = latest_;
        rules_.enforce(*this, boundSize(), before);
        latest_ = text();
        if (latest_ != before) userEntered(latest_);
    });
    connect(this, &QLineEdit::textChanged, this, [this] { latest_ = text(); });
}

Edit& Edit::password() {
    setEchoMode(Password);
    setStyleSheet("QLineEdit { lineedit-password-character: 35; }");
    return *this;
}

Edit& Edit::forScanner(int length) {
    setFont(theme::largeFont());
    setProperty("scanner", true);
    return upperCase().maxLength(length).characters(length + 1);
}

void Edit::display(const db::Value& value) {
    if (text() == value.text()) return;
    setText(value.text());
    if (!hasFocus()) setCursorPosition(0);
}

Memo::Memo() {
    setTabChangesFocus(true);
    lines(3);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { userEntered(text()); });
}

Memo& Memo::lines(int count) {
    setMinimumHeight(fontMetrics().lineSpacing() * count + 12);
    return *this;
}

void Memo::setText(const QString& value) {
    if (text() != value) quietly([&] { setPlainText(value); });
}

Spin::Spin() {
    setAlignment(Qt::AlignRight);
    characters(4);
    connect(this, &QSpinBox::valueChanged, this, [this](int value) { userEntered(value); });
}

Spin& Spin::range(int least, int most) {
    quietly([&] { setRange(least, most); });
    return characters(std::max(4, int(QString::number(most).size())));
}

DatePicker::DatePicker() {
    new SeparatorGuard(this);
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    // The calendar reckons its six weeks without the theme's frame, and the last one would be cut off: let the rows
    // share the height that there is.
    if (auto* weeks = calendarWidget()->findChild<QTableView*>()) weeks->verticalHeader()->setMinimumSectionSize(1);
    // A date is typed in the field. What Qt's calendar takes from typing is never freed if the window closes within a
    // second and a half.
    calendarWidget()->setDateEditEnabled(false);
    characters(9);
    setDate({});
    connect(this, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (withinRange(date) == date) {
            userEntered(date);
        } else if (!hasFocus()) {
            // Chosen in the calendar, or stepped with the wheel: not on the way to another date.
            QMetaObject::invokeMethod(
                this, [this] { bringIntoRange(); }, Qt::QueuedConnection);
        }
    });
    connect(this, &QDateEdit::editingFinished, this, [this] { bringIntoRange(); });
}

void DatePicker::setDate(QDate date) {
    quietly([&] { QDateEdit::setDate(withinRange(date.isValid() ? date : today())); });
}

void DatePicker::setMinimumDate(QDate day) {
    earliest_ = day;
    calendarWidget()->setMinimumDate(day);
    latest_ = std::max(latest_, day);
    setDate(date());
}

void DatePicker::setMaximumDate(QDate day) {
    latest_ = day;
    calendarWidget()->setMaximumDate(day);
    earliest_ = std::min(earliest_, day);
    setDate(date());
}

void DatePicker::stepBy(int steps) {
    QDateEdit::stepBy(steps);
    bringIntoRange();
}

QAbstractSpinBox::StepEnabled DatePicker::stepEnabled() const {
    StepEnabled enabled = QDateEdit::stepEnabled();
    if (date() >= latest_) enabled &= ~StepUpEnabled;
    if (date() <= earliest_) enabled &= ~StepDownEnabled;
    return enabled;
}

QDate DatePicker::withinRange(QDate date) const {
    return std::clamp(date, earliest_, latest_);
}

void DatePicker::bringIntoRange() {
    if (const QDate date = QDateEdit::date(); withinRange(date) != date) QDateEdit::setDate(withinRange(date));
}

TimePicker::TimePicker() {
    new SeparatorGuard(this);
    setDisplayFormat("H:mm:ss");
    characters(7);
    connect(this, &QTimeEdit::timeChanged, this, [this](QTime time) { userEntered(time); });
}

}  // namespace kelpo
