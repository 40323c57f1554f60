#include "catalogue/numbering.h"

#include <algorithm>

#include "platform/database/database.h"
#include "platform/database/last_given.h"

namespace kelpo {
namespace {

constexpr int digitCount = 6;
constexpr qint64 largestNumber = 999'999;

qint64 highestNumber(const QString& series) {
    // A number above the largest was stored as scanned; the series goes on below it.
    return db::scalar("SELECT MAX(numero) FROM 'Documents.db' WHERE serie=:serie AND numero <= :largest",
                      {{"serie", series}, {"largest", largestNumber}})
        .wideInteger();
}

bool areAllTaken(const QString& series, qint64 first, qint64 last) {
    const QString count =
        "SELECT COUNT(DISTINCT numero) FROM 'Documents.db' WHERE serie=:serie AND "
        "numero BETWEEN :first AND :last";
    return db::scalar(count, {{"serie", series}, {"first", first}, {"last", last}}).wideInteger() == last - first + 1;
}

/// Halves the range until the first gap is left. `free` is known not to be taken.
qint64 lowestFreeNumber(const QString& series, qint64 first, qint64 free) {
    while (first < free) {
        const qint64 middle = (first + free) / 2;
        if (areAllTaken(series, first, middle)) {
            first = middle + 1;
        } else {
            free = middle;
        }
    }
    return first;
}

/// The number that the last recovery of a series gave, when every lower one was taken. While the one write since is
/// that number's own insert, no number can have been freed, and the search for the next gap starts above it.
struct Recovered {
    QString series;
    qint64 number = 0;
};
db::LastGiven<Recovered> lastRecovered{"Documents.db"};

/// Every number below it is taken, or held as a key.
qint64 firstNotKnownTaken(const QString& series) {
    const auto last = lastRecovered.sinceOwnInsert([&](const Recovered& last) {
        return last.series == series && isRegisterNumberTaken(registerNumber(series, QString::number(last.number)));
    });
    return last ? last->number + 1 : 1;
}

}  // namespace

QString registerNumber(const QString& series, const QString& digits) {
    return series + digits.rightJustified(digitCount, '0');
}

bool isRegisterNumberTaken(const QString& number) {
    return db::exists("SELECT nregistre FROM 'Documents.db' WHERE nregistre=:nregistre", {{"nregistre", number}});
}

QString registerNumberRefusal(const QString& series, const QString& digits, const QString& former) {
    if (digits.count('0') == digits.size()) return invalidRegisterNumber;
    const QString number = registerNumber(series, digits);
    if (number == former) return {};
    const bool onlyDigits = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
    if (series.trimmed().isEmpty() || !onlyDigits || digits.size() > digitCount) return invalidRegisterNumber;
    return isRegisterNumberTaken(number) ? takenRegisterNumber : QString();
}

int NumeracioAutomatica(const QString& series, bool recovers) {
    if (series.trimmed().isEmpty()) throw Error(invalidRegisterNumber);
    const qint64 afterHighest = std::max<qint64>(highestNumber(series), 0) + 1;
    qint64 number = recovers ? firstNotKnownTaken(series) - 1 : 0;
    // A key may be held by a row whose series and number say something else.
    do {
        number = recovers ? lowestFreeNumber(series, number + 1, afterHighest) : std::max(number + 1, afterHighest);
    } while (isRegisterNumberTaken(registerNumber(series, QString::number(number))));
    if (number > largestNumber) throw Error("Aquesta sèrie ha arribat al número màxim (999999).");
    if (recovers) lastRecovered.give({series, number});
    return int(number);
}

}  // namespace kelpo
