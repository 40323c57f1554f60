#include "platform/database/engine/driver.h"

namespace kelpo::db {

Driver::~Driver() = default;

std::map<QString, std::vector<QStringList>> Driver::indexesOfEach() {
    std::map<QString, std::vector<QStringList>> indexes;
    for (const QString& table : tableNames()) indexes[table] = indexesOf(table);
    return indexes;
}
Prepared::~Prepared() = default;

Value Prepared::firstValue(Type type) {
    Value first;
    forEachRow([&] {
        first = value(0, type);
        return false;
    });
    return first;
}

QStringList Prepared::texts() {
    QStringList list;
    forEachRow([&] {
        list << value(0, Type::Text).text();
        return true;
    });
    return list;
}

Value Driver::run(const QString& sql) {
    const auto statement = prepare(sql);
    Value first;
    statement->forEachRow([&] {
        if (first.isBlank()) first = statement->value(0, Type::Text);
        return true;
    });
    return first;
}

void Driver::dropTable(const QString& name) {
    run("DROP TABLE " + quotedName(name));
}

QString Driver::rowInsertSql(const StoredTable& table, const QStringList& columns) {
    QStringList names, marks;
    for (const QString& column : columns) {
        names << quotedName(column);
        marks << rowParameter(int(marks.size()) + 1);
    }
    return "INSERT INTO " + quotedName(table.name) +
           (columns.empty() ? " DEFAULT VALUES" : " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ')');
}

QString Driver::rowUpdateSql(const StoredTable& table, const QStringList& columns) {
    QStringList assignments;
    for (const QString& column : columns)
        assignments << quotedName(column) + " = " + rowParameter(int(assignments.size()) + 1);
    const QString id = quotedName(table.rowId);
    if (columns.empty()) assignments << id + " = " + id;
    return "UPDATE " + quotedName(table.name) + " SET " + assignments.join(", ") + " WHERE " + id + " = " +
           rowParameter(int(columns.size()) + 1);
}

QString Driver::rowDeleteSql(const StoredTable& table) {
    return "DELETE FROM " + quotedName(table.name) + " WHERE " + quotedName(table.rowId) + " = " + rowParameter(1);
}

QString Words::literal(const Value& value) const {
    switch (value.type()) {
        case Type::Blank: return "NULL";
        case Type::Flag:
        case Type::Integer: return QString::number(value.wideInteger());
        case Type::Number: return QString::number(value.number(), 'e', 16);
        default: return '\'' + QString::fromUtf8(storedText(value)).replace('\'', "''") + '\'';
    }
}

}  // namespace kelpo::db
