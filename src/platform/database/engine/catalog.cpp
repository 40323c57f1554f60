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

QByteArray storedText(const Value& value) {
    if (value.type() == Type::Date) return value.date().toString(Qt::ISODate).toLatin1();
    if (value.type() == Type::Time) return value.time().toString(Qt::ISODate).toLatin1();
    return value.text().toUtf8();
}

}  // namespace kelpo::db
