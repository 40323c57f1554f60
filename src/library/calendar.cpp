#include "library/calendar.h"

#include <algorithm>

#include "library/records.h"
#include "library/settings.h"

namespace kelpo {

Calendar Calendar::load() {
    ClosedWeekdays closed;
    std::ranges::transform(closedWeekdayColumns, closed.begin(),
                           [](const char* column) { return storedSetting(column).flag(); });
    QSet<QDate> holidays;
    for (const char* select : {"SELECT data FROM 'Festius.db'", "SELECT data FROM 'Festius_anuals.db'"})
        for (const db::Record& holiday : db::all(select)) holidays << holiday["data"].date();
    return {closed, holidays};
}

bool Calendar::isOpen(QDate day) const {
    return day.isValid() && !closedWeekdays_[day.dayOfWeek() - 1] && !holidays_.contains(day);
}

QDate Calendar::nextOpenDay(QDate day) const {
    if (!day.isValid() || std::ranges::all_of(closedWeekdays_, std::identity())) return day;
    while (!isOpen(day)) day = day.addDays(1);
    return day;
}

QDate SeguentDiaObert(QDate day) {
    return Calendar::load().nextOpenDay(day);
}

void moveDueDatesToOpenDays() {
    db::transaction([] {
        const Calendar calendar = Calendar::load();
        for (const db::Record& loan : db::all("SELECT dataretorn, autoindex FROM 'Prestecs.db' WHERE " + openRow() +
                                              " AND NOT dataretorn IS NULL")) {
            const QDate due = loan["dataretorn"].date(), open = calendar.nextOpenDay(due);
            if (open != due)
                db::execute("UPDATE 'Prestecs.db' SET dataretorn=:day WHERE autoindex=:loan",
                            {{"day", open}, {"loan", loan["autoindex"]}});
        }
    });
}

}  // namespace kelpo
