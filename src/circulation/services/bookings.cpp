#include "circulation/services/bookings.h"

#include "library/records.h"
#include "library/services.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// Whether the booking seen is still the one stored.
bool sameBooking(const db::Record& seen, const db::Record& stored) {
    return seen["hora_inici"] == stored["hora_inici"] && seen["data"] == stored["data"] &&
           seen["lector"] == stored["lector"];
}

/// The services whose stored minutes left are not those of now, with the minutes that they have.
std::vector<std::pair<db::Value, int>> changedTimesLeft(const QDateTime& now) {
    std::vector<std::pair<db::Value, int>> changed;
    for (const db::Record& service :
         db::all("SELECT autoindex, data, hora_inici, hora_final, queda FROM 'Serveis.db'")) {
        const int left = isFree(service) ? 0 : minutesLeft(service["data"].date(), service["hora_final"].time(), now);
        if (service["queda"].isBlank() || left != service["queda"].integer())
            changed.emplace_back(service["autoindex"], left);
    }
    return changed;
}

}  // namespace

db::Record storedService(const db::Value& autoindex) {
    const db::Record service =
        db::first("SELECT * FROM 'Serveis.db' WHERE autoindex=:autoindex", {{"autoindex", autoindex}});
    if (!service) throw Error(noServices);
    return service;
}

void bookService(const db::Record& seen, const QString& holder, const QString& card) {
    db::transaction([&] {
        const db::Record service = storedService(seen["autoindex"]);
        if (!sameBooking(seen, service)) throw Error("Aquest servei ha canviat mentrestant. Torneu-ho a provar.");
        if (!isFree(service)) keepInHistory(seen["autoindex"]);
        const QDateTime now = kelpo::now();
        const QTime end = bookingEnd(now.time(), service["durada"].integer());
        db::execute(
            "UPDATE 'Serveis.db' SET hora_inici=:start, hora_final=:end, queda=:left, avis1=false, avis2=false, "
            "data=:today, lector=:holder, dni=:dni WHERE autoindex=:autoindex",
            {{"start", now.time()},
             {"end", end},
             {"left", minutesLeft(now.date(), end, now)},
             {"today", now.date()},
             {"holder", holder.trimmed()},
             {"dni", readerExists(card) ? card : QString()},
             {"autoindex", seen["autoindex"]}});
    });
}

void finishService(const db::Value& autoindex) {
    db::transaction([&] {
        const db::Record service = storedService(autoindex);
        if (isFree(service)) return;
        keepInHistory(autoindex);
        freeService(autoindex);
    });
}

void removeBooking(const db::Value& autoindex) {
    db::transaction([&] {
        storedService(autoindex);
        freeService(autoindex);
    });
}

void storeTimesLeft(const QDateTime& now) {
    if (changedTimesLeft(now).empty()) return;
    db::transaction([&] {
        for (const auto& [autoindex, left] : changedTimesLeft(now))
            db::execute("UPDATE 'Serveis.db' SET queda=:left WHERE autoindex=:autoindex",
                        {{"left", left}, {"autoindex", autoindex}});
    });
}

}  // namespace kelpo
