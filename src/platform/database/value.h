#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <concepts>
#include <memory>
#include <variant>
#include <vector>

#include "platform/base/error.h"

namespace kelpo::db {

class Error : public kelpo::Error {
public:
    enum Kind {
        Statement,
        BadValue,
        DuplicateKey,
        RowGone,
        Busy,
        DiskFull,
        ReadOnly,
        Missing,
        Unreadable,
        Damaged,
        Disconnected,  ///< The server cannot be reached; nothing of the action was written.
    };
    Error(Kind kind, const QString& message) : kelpo::Error(message), kind(kind) {}
    Kind kind;
};

/// In the order of Value's alternatives.
enum class Type { Blank, Flag, Integer, Number, Text, Date, Time };

/// What one column of one row holds. An empty text and an invalid date or time are the blank.
class Value {
public:
    Value() = default;
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T integer) : data_(qint64(integer)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : Value(QString::fromUtf8(text)) {}
    Value(QString text);
    Value(QDate date);
    Value(QTime time);

    Type type() const { return Type(data_.index()); }
    bool isBlank() const { return type() == Type::Blank; }

    // Readings never fail: a blank, or a text that is no such thing, reads as "", 0, false or no date.
    QString text() const;
    int integer() const { return int(wideInteger()); }
    qint64 wideInteger() const;
    double number() const;
    bool flag() const;
    QDate date() const;
    /// A blank reads as midnight.
    QTime time() const;

    /// The value as a column of that type stores it, a text cut to `size` characters. Throws when it has no such form.
    Value as(Type type, int size = 0) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, qint64, double, QString, QDate, QTime> data_;
};

struct ColumnDef {
    QString name;
    Type type = Type::Blank;
    int size = 0;  ///< Most characters of a text; 0 for a memo.
    bool automatic = false;
};

/// Columns found by name, whatever its case. Of two with one name the first wins.
class Columns {
public:
    void add(ColumnDef column);
    int size() const { return int(list_.size()); }
    const ColumnDef& operator[](int index) const { return list_[index]; }
    /// -1 when there is none.
    int find(const QString& name) const { return byName_.value(name.toCaseFolded(), -1); }
    /// Throws when there is none.
    int indexOf(const QString& name) const;
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::vector<ColumnDef> list_;
    QHash<QString, int> byName_;
};

/// One row. A missing row is false, and all its columns read as blank.
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const Columns> columns, std::vector<Value> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}
    /// A row that comes from no table: Record::of({{"nom", "Marta"}, {"edat", 31}}).
    static Record of(const std::vector<std::pair<QString, Value>>& fields);

    explicit operator bool() const { return bool(columns_); }
    const Value& operator[](const QString& column) const;
    const Value& at(int index) const;
    bool has(const QString& column) const { return columns_ && columns_->find(column) >= 0; }
    const Columns& columns() const;
    void set(int index, Value value) { values_.at(index) = std::move(value); }
    void set(const QString& column, Value value) { set(columns().indexOf(column), std::move(value)); }

private:
    std::shared_ptr<const Columns> columns_;
    std::vector<Value> values_;
};

using Records = std::vector<Record>;

/// Values by name: the parameters of a statement, or the columns of a new row.
using Params = std::vector<std::pair<QString, Value>>;

}  // namespace kelpo::db
