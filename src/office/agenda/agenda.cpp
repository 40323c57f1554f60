#include "office/agenda/agenda.h"

#include "library/recurrence.h"
#include "library/session.h"
#include "library/users.h"

namespace kelpo {
namespace {

QString flagColumn(size_t index) {
    return "d" + QString::number(index + 1);
}

db::Params entryColumns(const AgendaEntry& entry, const QString& owner) {
    db::Params columns{{"data", entry.day},
                       {"activitat", entry.activity},
                       {"hora_activa", entry.time.has_value()},
                       {"hora", entry.time ? db::Value(*entry.time) : db::Value()},
                       {"alarma_activa", entry.alarm.has_value()},
                       {"hora_alarma", entry.alarm ? db::Value(*entry.alarm) : db::Value()},
                       {"fet", "No"},
                       {"codi", owner},
                       {"programacio", int(entry.schedule)},
                       {"cada", entry.every}};
    for (size_t index = 0; index < entry.flags.size(); ++index)
        columns.emplace_back(flagColumn(index), entry.flags[index]);
    return columns;
}

QStringList ownersFor(const QString& owner) {
    const QString me = session.codi_usuari;
    if (owner == ownAgenda) return {me};
    if (owner == allAgendas) {
        const QStringList users = db::texts("SELECT codi FROM 'Seguretat.db' ORDER BY codi");
        return users.isEmpty() ? QStringList{me} : users;
    }
    if (!owner.isEmpty() && !isUserCodeTaken(owner)) throw Error("Aquest codi d'usuari no existeix.");
    return {owner};
}

/// The next occurrence of a recurring entry: a pending copy of it, on the day that its rule gives.
void ProgramarSeguent(const db::Record& row) {
    const std::optional<QDate> next = nextOccurrenceOf(row);
    if (!next) return;
    db::Params copy;
    for (const char* column : {"activitat", "codi",        "programacio", "cada", "hora_activa", "alarma_activa",
                               "hora",      "hora_alarma", "d1",          "d2",   "d3",          "d4",
                               "d5",        "d6",          "d7",          "d8",   "d9",          "d10",
                               "d11",       "d12"})
        copy.emplace_back(column, row[column]);
    copy.emplace_back("data", *next);
    copy.emplace_back("fet", "No");
    db::insert("Agenda.db", copy);
}

}  // namespace

std::array<bool, 12> scheduleFlags(const db::Record& entry) {
    std::array<bool, 12> flags{};
    for (size_t index = 0; index < flags.size(); ++index) flags[index] = entry[flagColumn(index)].flag();
    return flags;
}

std::optional<QDate> nextOccurrenceOf(const db::Record& entry) {
    static const std::map<int, Recurrence> kinds{
        {Daily, Recurrence::Daily}, {Weekly, Recurrence::Weekly}, {Monthly, Recurrence::Monthly}};
    const auto kind = kinds.find(entry["programacio"].integer());
    if (kind == kinds.end()) return std::nullopt;
    return nextOccurrence(kind->second, std::max(1, entry["cada"].integer()), scheduleFlags(entry),
                          entry["data"].date());
}

bool markDone(const db::Value& entry) {
    return db::transaction([&] {
        const db::Record row =
            db::first("SELECT * FROM 'Agenda.db' WHERE autoindex=:autoindex AND fet='No'", {{"autoindex", entry}});
        if (!row) return false;
        db::execute("UPDATE 'Agenda.db' SET fet='Si' WHERE autoindex=:autoindex", {{"autoindex", entry}});
        ProgramarSeguent(row);
        return true;
    });
}

void markPending(const db::Value& entry) {
    db::execute("UPDATE 'Agenda.db' SET fet='No' WHERE autoindex=:autoindex", {{"autoindex", entry}});
}

void removeEntry(const db::Value& entry) {
    db::execute("DELETE FROM 'Agenda.db' WHERE autoindex=:autoindex", {{"autoindex", entry}});
}

void writeEntry(const AgendaEntry& entry, const QString& owner, const std::optional<db::Value>& replacing) {
    db::transaction([&] {
        const QStringList owners = ownersFor(owner);
        if (replacing) removeEntry(*replacing);
        for (const QString& code : owners) db::insert("Agenda.db", entryColumns(entry, code));
    });
}

QTime snoozedUntil(QTime time) {
    return time.addSecs(std::min(300, time.secsTo(QTime(23, 59, 59))));
}

}  // namespace kelpo
