#include "library/services.h"

#include "platform/system/clock.h"

namespace kelpo {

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

bool hasPastServices() {
    return db::exists("SELECT autoindex FROM 'Serveis.db' WHERE data<:today", {{"today", today()}});
}

void freePastServices() {
    db::transaction([] {
        db::execute(
            "INSERT INTO 'Historial_serveis.db' (dni, nomservei, data, hora_inici, grup) "
            "SELECT dni, nomservei, data, hora_inici, grup FROM 'Serveis.db' "
            "WHERE data<:today AND hora_inici<>'0:00:00' ORDER BY nomservei",
            {{"today", today()}});
        db::execute(
            "UPDATE 'Serveis.db' SET data=:today, lector=NULL, dni=NULL, hora_inici='0:00:00', hora_final='0:00:00', "
            "queda=0, avis1=false, avis2=false WHERE data<>:today OR data IS NULL",
            {{"today", today()}});
    });
}

}  // namespace kelpo
