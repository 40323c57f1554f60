#include "platform/forms/controls/edits.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "platform/base/text.h"
#include "platform/forms/theme.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// Typing a date or a time as people do. Qt goes on to the next section as soon as one is full: the separator that
/// people type then would skip that section too. And a click puts the cursor inside a section, where a digit typed
/// would make it too long and be refused: the click chooses the whole section instead, so that typing replaces it.
class TypingGuard : public QObject {
public:
    explicit TypingGuard(QDateTimeEdit* picker)
        : QObject(picker), picker_(picker), line_(picker->findChild<QLineEdit*>()) {
        picker->installEventFilter(this);
        line_->installEventFilter(this);
    }

private:
    // Asks the type of event first: the line's last events come while the picker is being taken apart.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && watched == line_ && !line_->hasSelectedText() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            picker_->setSelectedSection(picker_->currentSection());
            return false;
        }
        if (event->type() != QEvent::KeyPress || watched != picker_) return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return (typed == "/" || typed == ":") && line_->hasSelectedText();
    }

    QDateTimeEdit* picker_;
    QLineEdit* line_;
};

}  // namespace

void TypingRules::enforce(QLineEdit& edit, int boundSize, const QString& before) const {
    QString text = upperCase ? kelpo::upperCase(edit.text()) : edit.text();
    // A character at a time, so that the cursor keeps its place.
    if (lowerCase)
        for (QChar& character : text) character = character.toLower();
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
    new TypingGuard(this);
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
    new TypingGuard(this);
    setDisplayFormat("H:mm:ss");
    characters(7);
    connect(this, &QTimeEdit::timeChanged, this, [this](QTime time) { userEntered(time); });
}

}  // namespace kelpo
