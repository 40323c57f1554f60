#pragma once

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "platform/forms/control.h"

namespace kelpo {

/// What typing may put in a text box. Texts set from code are not held to it.
struct TypingRules {
    int maxLength = 0;
    bool upperCase = false;
    bool lowerCase = false;
    bool digitsOnly = false;

    /// Makes the edit keep to the rules after a change by the user. `boundSize` is the limit when none is set.
    void enforce(QLineEdit& edit, int boundSize, const QString& before) const;
};

class Edit : public Control<Edit, QLineEdit> {
public:
    Edit();
    /// A bound edit takes its column's length by itself.
    Edit& maxLength(int characters) { return assign(rules_.maxLength, characters); }
    Edit& upperCase() { return assign(rules_.upperCase, true); }
    /// For addresses, which are written in small letters.
    Edit& lowerCase() { return assign(rules_.lowerCase, true); }
    Edit& digitsOnly() { return assign(rules_.digitsOnly, true); }
    Edit& password();
    /// A large box for a number of up to that many capitals and digits, as a barcode reader types it.
    Edit& forScanner(int length);
    Edit& readOnly() {
        return with([this] { setReadOnly(true); });
    }

private:
    void display(const db::Value& value) override;

    TypingRules rules_;
    QString latest_;
};

/// Plain text of several lines. Tab leaves it.
class Memo : public Control<Memo, QPlainTextEdit> {
public:
    Memo();
    /// Its least height.
    Memo& lines(int count);
    Memo& readOnly() {
        return with([this] { setReadOnly(true); });
    }
    QString text() const { return toPlainText(); }
    void setText(const QString& text);

private:
    void display(const db::Value& value) override { setText(value.text()); }
    QSize sizeHint() const override { return {240, minimumHeight()}; }
};

/// A whole number within a range. A blank shows as the allowed value nearest 0.
class Spin : public Control<Spin, QSpinBox> {
public:
    Spin();
    Spin& range(int least, int most);
    void setValue(int value) {
        quietly([&] { QSpinBox::setValue(value); });
    }

private:
    void display(const db::Value& value) override { setValue(value.integer()); }
};

/// Always holds a date: given none, it shows today. A date outside its range can be typed on the way to one inside
/// it: the window hears of it only once it is in the range, and one left outside is brought to the nearest end when
/// the typing is over.
class DatePicker : public Control<DatePicker, QDateEdit> {
public:
    DatePicker();
    void setDate(QDate date);
    void setMinimumDate(QDate day);
    void setMaximumDate(QDate day);
    QDate minimumDate() const { return earliest_; }
    QDate maximumDate() const { return latest_; }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    void display(const db::Value& value) override { setDate(value.date()); }
    QDate withinRange(QDate date) const;
    void bringIntoRange();

    QDate earliest_ = QDateEdit::minimumDate(), latest_ = QDateEdit::maximumDate();
};

class TimePicker : public Control<TimePicker, QTimeEdit> {
public:
    TimePicker();
    void setTime(QTime time) {
        quietly([&] { QTimeEdit::setTime(time); });
    }

private:
    void display(const db::Value& value) override { setTime(value.time()); }
};

}  // namespace kelpo
