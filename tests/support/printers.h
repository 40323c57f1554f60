#pragma once

// How failed expectations show our values.

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/database/value.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << kelpo::dateText(date).toStdString();
}

namespace kelpo::db {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isBlank() ? "(blank)" : value.text().toStdString());
}
}  // namespace kelpo::db

namespace kelpo::test {

/// EXPECT_THAT(text, Has("Total: 3"))
MATCHER_P(Has, part, "has " + testing::PrintToString(QString(part))) {
    return arg.contains(QString(part));
}

/// "13/03/2025"
inline QDate date(const QString& text) {
    return parseDate(text);
}

}  // namespace kelpo::test
