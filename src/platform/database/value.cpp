#include "platform/database/value.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/base/text.h"

namespace kelpo::db {
namespace {

const Value blank;

std::optional<double> parseNumber(QString text) {
    bool ok = false;
    const double number = text.replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString cut(QString text, int size) {
    if (size == 0 || text.size() <= size) return text;
    qsizetype end = 0;
    for (int count = 0; count < size && end < text.size(); ++count) end += text[end].isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

}  // namespace

Value::Value(QString text) {
    if (!text.isEmpty()) data_ = std::move(text);
}

Value::Value(QDate date) {
    if (date.isValid()) data_ = date;
}

Value::Value(QTime time) {
    if (time.isValid()) data_ = QTime(time.hour(), time.minute(), time.second());
}

QString Value::text() const {
    switch (type()) {
        case Type::Blank: return {};
        case Type::Flag: return flag() ? "True" : "False";
        case Type::Integer: return QString::number(wideInteger());
        case Type::Number: return numberText(number());
        case Type::Text: return std::get<QString>(data_);
        case Type::Date: return dateText(date());
        case Type::Time: return timeText(time());
    }
    return {};
}

qint64 Value::wideInteger() const {
    return type() == Type::Integer ? std::get<qint64>(data_) : qint64(std::clamp(number(), -9e18, 9e18));
}

double Value::number() const {
    switch (type()) {
        case Type::Flag: return std::get<bool>(data_);
        case Type::Integer: return double(std::get<qint64>(data_));
        case Type::Number: return std::get<double>(data_);
        case Type::Text: return parseNumber(text()).value_or(0);
        default: return 0;
    }
}

bool Value::flag() const {
    return type() == Type::Text ? text().compare("True", Qt::CaseInsensitive) == 0 : number() != 0;
}

QDate Value::date() const {
    return type() == Type::Date ? std::get<QDate>(data_) : type() == Type::Text ? parseDate(text()) : QDate();
}

QTime Value::time() const {
    return type() == Type::Time ? std::get<QTime>(data_) : type() == Type::Text ? parseTime(text()) : QTime(0, 0);
}

Value Value::as(Type wanted, int size) const {
    if (wanted == Type::Text) return cut(text(), size);
    if (isBlank() || wanted == type() || wanted == Type::Blank) return *this;
    const bool isText = type() == Type::Text;
    if (isText && text().trimmed().isEmpty()) return {};

    const auto refuse = [this](const char* what) {
        return Error(Error::BadValue, QString("«%1» no és %2.").arg(text().left(60), what));
    };
    const bool numeric = type() == Type::Integer || type() == Type::Number || (isText && parseNumber(text()));
    switch (wanted) {
        case Type::Flag:
            if (!flag() && text().compare("False", Qt::CaseInsensitive) != 0 && (isText || !numeric))
                throw refuse("ni cert ni fals");
            return flag();
        case Type::Integer:
            if (!numeric || std::abs(number()) > std::numeric_limits<int>::max() ||
                (isText && number() != std::trunc(number())))
                throw refuse("un nombre enter vàlid");
            return wideInteger();
        case Type::Number:
            if (!numeric) throw refuse("un nombre vàlid");
            return number();
        case Type::Date:
            if (!date().isValid()) throw refuse("una data vàlida (dd/mm/aaaa)");
            return date();
        default:
            if (!isText || !time().isValid()) throw refuse("una hora vàlida (hh:mm)");
            return time();
    }
}

void Columns::add(ColumnDef column) {
    if (find(column.name) < 0) byName_.insert(column.name.toCaseFolded(), size());
    list_.push_back(std::move(column));
}

int Columns::indexOf(const QString& name) const {
    const int index = find(name);
    if (index < 0) throw Error(Error::Statement, QString("El camp «%1» no existeix.").arg(name));
    return index;
}

Record Record::of(const std::vector<std::pair<QString, Value>>& fields) {
    auto columns = std::make_shared<Columns>();
    std::vector<Value> values;
    for (const auto& [name, value] : fields) {
        columns->add({name, value.type()});
        values.push_back(value);
    }
    return {std::move(columns), std::move(values)};
}

const Value& Record::operator[](const QString& column) const {
    return columns_ ? values_[columns_->indexOf(column)] : blank;
}

const Value& Record::at(int index) const {
    return columns_ ? values_.at(index) : blank;
}

const Columns& Record::columns() const {
    static const Columns none;
    return columns_ ? *columns_ : none;
}

}  // namespace kelpo::db
