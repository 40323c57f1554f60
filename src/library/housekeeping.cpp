#include "library/housekeeping.h"

#include "platform/base/text.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// A 29 February waits for the next leap year.
QDate nextOccurrence(QDate holiday) {
    for (int year = today().year();; ++year)
        if (const QDate date(year, holiday.month(), holiday.day()); date.isValid() && date >= today()) return date;
}

QString carriedOver(const QString& text, QDate day) {
    const db::Columns& columns = db::columnsOf("Agenda.db");
    const QString dated = dateText(day) + ' ' + text;
    const bool hasDate = text.mid(2, 1) == "/";
    return hasDate || dated.size() > columns[columns.indexOf("activitat")].size ? text : dated;
}

}  // namespace

void renewYearlyHolidays() {
    db::transaction([] {
        for (const db::Record& row :
             db::all("SELECT data FROM 'Festius_anuals.db' WHERE data<:today", {{"today", today()}})) {
            const db::Params next{{"data", nextOccurrence(row["data"].date())}};
            db::execute("DELETE FROM 'Festius_anuals.db' WHERE data=:data", {{"data", row["data"]}});
            if (!db::exists("SELECT data FROM 'Festius_anuals.db' WHERE data=:data", next))
                db::insert("Festius_anuals.db", next);
        }
    });
}

void forgetPastHolidays() {
    db::execute("DELETE FROM 'Festius.db' WHERE data<:today", {{"today", today()}});
}

void carryOverAgenda() {
    db::transaction([] {
        for (const db::Record& entry :
             db::all("SELECT autoindex, data, activitat FROM 'Agenda.db' WHERE fet='No' AND data<:today",
                     {{"today", today()}}))
            db::execute("UPDATE 'Agenda.db' SET data=:today, activitat=:text WHERE autoindex=:entry",
                        {{"today", today()},
                         {"text", carriedOver(entry["activitat"].text(), entry["data"].date())},
                         {"entry", entry["autoindex"]}});
    });
}

}  // namespace kelpo
