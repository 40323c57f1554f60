#include "library/services.h"

#include "platform/system/clock.h"

namespace kelpo {
namespace {

const QString historyColumns = "dni, nomservei, data, hora_inici, grup";
const QString freed =
    "lector=NULL, dni=NULL, hora_inici='0:00:00', hora_final='0:00:00', queda=0, avis1=false, avis2=false";

}  // namespace

QTime bookingEnd(QTime start, int minutes) {
    constexpr qint64 day = 24 * 60 * 60 * 1000;
    const qint64 end = start.msecsSinceStartOfDay() + qint64(minutes) * 60'000;
    return end >= day ? QTime(23, 59, 59) : QTime::fromMSecsSinceStartOfDay(int(end));
}

/// Seconds are dropped towards zero, so the last minute and the first one past the end both show 0.
int minutesLeft(QDate day, QTime end, const QDateTime& now) {
    return int(now.secsTo(QDateTime(day, end)) / 60);
}

bool isFree(const db::Record& service) {
    const QTime start = service["hora_inici"].time();
    return !start.isValid() || start == QTime(0, 0);
}

void keepInHistory(const db::Value& service) {
    db::execute("INSERT INTO 'Historial_serveis.db' (" + historyColumns + ") SELECT " + historyColumns +
                    " FROM 'Serveis.db' WHERE autoindex=:autoindex",
                {{"autoindex", service}});
}

void freeService(const db::Value& service) {
    db::execute("UPDATE 'Serveis.db' SET " + freed + " WHERE autoindex=:autoindex", {{"autoindex", service}});
}

bool hasPastServices() {
    return db::exists("SELECT autoindex FROM 'Serveis.db' WHERE data<:today", {{"today", today()}});
}

void freePastServices() {
    db::transaction([] {
        db::execute("INSERT INTO 'Historial_serveis.db' (" + historyColumns + ") SELECT " + historyColumns +
                        " FROM 'Serveis.db' WHERE data<:today AND hora_inici<>'0:00:00' ORDER BY nomservei",
                    {{"today", today()}});
        db::execute("UPDATE 'Serveis.db' SET data=:today, " + freed + " WHERE data<>:today OR data IS NULL",
                    {{"today", today()}});
    });
}

}  // namespace kelpo
