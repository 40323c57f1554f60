#include "library/readers_due.h"

#include <set>

#include "library/age_bands.h"
#include "library/records.h"
#include "library/settings.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

const QString expiresUntold = "WHERE datarenova<:limit AND avisrenova=false";
// A reader whose category is gone has no template to be told with.
const QString ofAKnownCategory = " AND categoria IN (SELECT categoria FROM 'Categories.db')";

db::Params expiryLimit() {
    return {{"limit", today().addDays(settings::diescaduca())}};
}

int dayAndMonth(QDate date) {
    return date.month() * 100 + date.day();
}

}  // namespace

QStringList expiringCards() {
    return db::texts("SELECT dni FROM 'Lectors.db' " + expiresUntold + ofAKnownCategory, expiryLimit());
}

bool hasExpiringCards() {
    return db::exists("SELECT dni FROM 'Lectors.db' " + expiresUntold + ofAKnownCategory, expiryLimit());
}

void markCardTold(const QString& card) {
    db::execute("UPDATE 'Lectors.db' SET avisrenova=true WHERE dni=:dni", {{"dni", card}});
}

void markExpiringCardsTold() {
    db::execute("UPDATE 'Lectors.db' SET avisrenova=true " + expiresUntold, expiryLimit());
}

ReaderSelection longExpiredReaders() {
    const int years = settings::mida_lectors_caducats();
    // Without a number of years every lapsed card would go.
    if (years < 1) throw Error("Cal indicar a la configuració durant quants anys es guarden els lectors caducats.");
    return {
        "FROM 'Lectors.db' A WHERE A.datarenova<:limit AND A.dni<>:anonymous AND NOT EXISTS "
        "(SELECT B.dni FROM 'Prestecs.db' B WHERE B.dni=A.dni AND " +
            openRow("B") + ')',
        {{"limit", today().addDays(-365 * years)}, {"anonymous", anonymousReader}}};
}

QDate birthdaysFrom() {
    return settings::felicitats().isValid() ? settings::felicitats() : today();
}

QDate birthdaysUntil() {
    return today().addDays(settings::diesfelici());
}

namespace {

/// The day and month of each day of the greetings' walk, in order.
std::vector<int> birthdayWalk() {
    std::vector<int> days;
    for (QDate day = birthdaysFrom(); day < birthdaysUntil(); day = day.addDays(1)) days.push_back(dayAndMonth(day));
    return days;
}

/// The readers to greet who were born on one of those days and months.
QString greetedBornOn(const std::vector<int>& days) {
    QStringList wanted;
    for (const int day : std::set(days.begin(), days.end())) wanted << QString::number(day);
    return "FROM 'Lectors.db' WHERE categoria IN (SELECT categoria FROM 'Categories.db' WHERE enviar_felicitacio=true) "
           "AND EXTRACT(MONTH FROM dnaixement)*100+EXTRACT(DAY FROM dnaixement) IN (" +
           wanted.join(',') + ')';
}

}  // namespace

std::vector<PendingBirthday> pendingBirthdays() {
    const std::vector<int> days = birthdayWalk();
    if (days.empty()) return {};
    QHash<int, QStringList> bornOn;
    for (const db::Record& reader : db::all("SELECT dni, dnaixement " + greetedBornOn(days)))
        bornOn[dayAndMonth(reader["dnaixement"].date())] << reader["dni"].text();
    // A walk of over a year meets a day twice; its readers are greeted on the first.
    std::vector<PendingBirthday> greetings;
    QDate day = birthdaysFrom();
    for (const int each : days) {
        for (const QString& card : bornOn.take(each)) greetings.push_back({card, day});
        day = day.addDays(1);
    }
    return greetings;
}

bool hasPendingBirthdays() {
    const std::vector<int> days = birthdayWalk();
    return !days.empty() && db::exists("SELECT dni " + greetedBornOn(days));
}

void moveBirthdaysTo(QDate day) {
    if (!settings::felicitats().isValid() || settings::felicitats() < day) saveSettings({{"felicitats", day}});
}

std::vector<CategoryChange> dueCategoryChanges() {
    const AgeBands bands;
    // Read in no order, and the few changes put in the cards' order here: on the server the cards' order alone, worked
    // out for every reader of a band, would take longer than the rest of the daily checks.
    std::vector<CategoryChange> changes;
    db::forEachRow(
        "SELECT dni, dnaixement, categoria FROM 'Lectors.db' WHERE deshabilit=false AND categoria IN "
        "(SELECT categoria FROM 'Categories.db' WHERE per_edad=true AND categoria<>:oldest)",
        {{"oldest", bands.oldest()}}, [&](const db::Record& reader) {
            const QString category = bands.categoryFor(reader["dnaixement"].date());
            if (!category.isEmpty() && category != reader["categoria"].text())
                changes.push_back({reader["dni"].text(), category});
        });
    std::ranges::sort(changes, dictionaryLess, &CategoryChange::card);
    return changes;
}

}  // namespace kelpo
