#include "platform/database/engine/catalog.h"

#include <cstdio>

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
    // Straight to bytes, with no QString between: a large batch binds millions of dates.
    const auto digits = [](int first, int second, int third, const char* form) {
        char text[16];
        return QByteArray(text, std::snprintf(text, sizeof text, form, first, second, third));
    };
    if (value.type() == Type::Date) {
        const QDate date = value.date();
        return digits(date.year(), date.month(), date.day(), "%04d-%02d-%02d");
    }
    if (value.type() == Type::Time) {
        const QTime time = value.time();
        return digits(time.hour(), time.minute(), time.second(), "%02d:%02d:%02d");
    }
    QByteArray text = value.text().toUtf8();
    if (text.contains('\0')) text.removeIf([](char each) { return each == '\0'; });
    return text;
}

}  // namespace kelpo::db
