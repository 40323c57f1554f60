#include "platform/database/engine/catalog.h"

namespace kelpo::db {

QString storedName(const QString& table) {
    QString name = table.toCaseFolded();
    if (name.endsWith(".db")) name.chop(3);
    return name.replace('.', '_').replace(' ', '_');
}

QString quotedName(const QString& name) {
    return '"' + QString(name).remove(QChar(0)).replace('"', "\"\"") + '"';
}

QString declaration(const ColumnDef& column, bool isKey) {
    const QString name = quotedName(column.name);
    if (column.automatic) return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
    // INT, since an INTEGER key would be the engine's row id and number itself.
    static const char* const types[] = {"", "BOOLEAN", "INT", "DOUBLE", "TEXT", "DATE", "TIME"};
    const QString type = column.size ? QString("CHAR(%1)").arg(column.size) : types[int(column.type)];
    return name + ' ' + type + (isKey ? " NOT NULL PRIMARY KEY" : "");
}

ColumnDef declaredColumn(const QString& name, const QString& declaredType) {
    static const QHash<QString, Type> types{{"BOOLEAN", Type::Flag},    {"INT", Type::Integer},
                                            {"INTEGER", Type::Integer}, {"DOUBLE", Type::Number},
                                            {"DATE", Type::Date},       {"TIME", Type::Time}};
    const int size = declaredType.startsWith("CHAR(") ? declaredType.mid(5).chopped(1).toInt() : 0;
    return {name, types.value(declaredType, Type::Text), size, declaredType == "INTEGER"};
}

QByteArray storedText(const Value& value) {
    if (value.type() == Type::Date) return value.date().toString(Qt::ISODate).toLatin1();
    if (value.type() == Type::Time) return value.time().toString(Qt::ISODate).toLatin1();
    return value.text().toUtf8();
}

}  // namespace kelpo::db
