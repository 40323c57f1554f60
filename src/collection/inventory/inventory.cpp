#include "collection/inventory/inventory.h"

#include "library/availability.h"
#include "library/records.h"
#include "platform/database/data_set.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// The condition that restricts a partial inventory to its shelf marks, on the documents of that alias.
struct Restriction {
    explicit Restriction(const QString& prefix) : prefix(prefix) {}

    QString on(const QString& alias) const {
        return prefix.isEmpty() ? QString() : " AND " + alias + "signatura LIKE :prefix";
    }
    db::Params params(db::Params params = {}) const {
        if (!prefix.isEmpty()) params.emplace_back("prefix", prefix + '%');
        return params;
    }

    QString prefix;
};

/// The documents that cannot have been on the shelf: they moved, or came, after the start.
int addMovedAndNewDocuments(QDate started, const Restriction& only, const FinishProgress& step) {
    const db::Params params = only.params({{"started", started}});
    step("Obtenimt préstecs i devolucions");
    step("Adjuntant préstecs i devolucions");
    const int moved = db::execute(
        "INSERT INTO 'Inventari.db' (nregistre) SELECT B.nregistre FROM 'Documents.db' B "
        "WHERE NOT EXISTS (SELECT A.nregistre FROM 'Inventari.db' A WHERE A.nregistre=B.nregistre) "
        "AND EXISTS (SELECT P.nregistre FROM 'Prestecs.db' P WHERE P.nregistre=B.nregistre AND (" +
            openRow("P") +
            " OR P.dataconsulta>=:started OR P.dataavisre>=:started OR P.datapreste>=:started OR P.d_retornat>=:started))" +
            only.on("B."),
        params);
    step("Obtenint registres nous");
    step("Adjuntant registres nous");
    return moved + db::execute(
                       "INSERT INTO 'Inventari.db' (nregistre) SELECT B.nregistre FROM 'Documents.db' B "
                       "WHERE B.dataalta>=:started AND NOT EXISTS (SELECT A.nregistre FROM 'Inventari.db' A "
                       "WHERE A.nregistre=B.nregistre)" +
                           only.on("B."),
                       params);
}

void recordIncidents(const QString& incident, const QString& select, const db::Params& params = {}) {
    db::Params withIncident = params;
    withIncident.emplace_back("incidencia", incident);
    db::execute("INSERT INTO 'Incidencies_inventari.db' (nregistre, incidencia) " + select, withIncident);
}

}  // namespace

InventoryState storedInventory() {
    const db::Record row = db::first("SELECT inventarian, datainventari, signatura FROM 'Configuracio.db'");
    return {.running = row["inventarian"].flag(),
            .finished = !row["inventarian"].isBlank() && !row["inventarian"].flag(),
            .started = row["datainventari"].date(),
            .prefix = row["signatura"].text()};
}

void startInventory(const QString& prefix) {
    db::transaction([&] {
        db::execute("DELETE FROM 'Inventari.db'");
        db::execute("DELETE FROM 'Incidencies_inventari.db'");
        db::execute("UPDATE 'Configuracio.db' SET inventarian=true, datainventari=:data, signatura=:signatura",
                    {{"data", today()}, {"signatura", prefix}});
    });
}

bool isWithinInventory(const QString& signature, const QString& prefix) {
    return signature.startsWith(prefix, Qt::CaseSensitive);
}

db::Record scannedDocument(const QString& number) {
    return db::first(
        "SELECT nregistre, disponibilitat, revisio, signatura FROM 'Documents.db' WHERE nregistre=:nregistre",
        {{"nregistre", number}});
}

bool storeScan(const QString& number) {
    return db::transaction([&] {
        if (!storedInventory().running) return false;
        db::execute("INSERT INTO 'Inventari.db' (nregistre) VALUES (:nregistre)", {{"nregistre", number}});
        return true;
    });
}

void markUnderReview(const QString& number) {
    db::execute("UPDATE 'Documents.db' SET revisio=true WHERE nregistre=:nregistre", {{"nregistre", number}});
}

void removeOneScan(const QString& number) {
    db::Query scans{"SELECT nregistre FROM 'Inventari.db' WHERE nregistre=:nregistre"};
    scans.open({{"nregistre", number}});
    if (!scans.isEmpty()) scans.remove();
}

std::optional<db::Record> finishInventory(const FinishProgress& progress) {
    const FinishProgress step = progress ? progress : [](const QString&) {};
    return db::transaction([&]() -> std::optional<db::Record> {
        step("Tancant");
        const InventoryState inventory = storedInventory();
        if (!inventory.running) return std::nullopt;
        db::execute("UPDATE 'Configuracio.db' SET inventarian=false");

        step("Obtenint dates");
        const Restriction only(inventory.prefix);
        db::Params results{{"data", inventory.started}, {"signatura", inventory.prefix}};
        const auto set = [&](const QString& column, int value) { results.emplace_back(column, value); };
        const int scanned = db::count("SELECT COUNT(*) FROM 'Inventari.db'");
        set("documents_inventariats", scanned);
        const int added = addMovedAndNewDocuments(inventory.started, only, step);
        set("documents_procedents_pres", added);

        step("Càlculs finals");
        const int total = scanned + added;
        set("total_documents_inventari", total);
        // A document of an empty availability is missing like any other.
        const QString missing =
            "FROM 'Documents.db' B WHERE " + inCollection("B") +
            " AND NOT EXISTS (SELECT A.nregistre FROM 'Inventari.db' A WHERE A.nregistre=B.nregistre)" + only.on("B.");
        set("documents_faltes", db::count("SELECT COUNT(*) " + missing, only.params()));
        recordIncidents("falta", "SELECT B.nregistre, :incidencia " + missing, only.params());

        step("Càlculs finals");
        set("documents_repetits", total - db::count("SELECT COUNT(DISTINCT nregistre) FROM 'Inventari.db'"));
        recordIncidents("Repetit",
                        "SELECT nregistre, :incidencia FROM 'Inventari.db' GROUP BY nregistre HAVING COUNT(*)>1");

        step("Càlculs finals");
        const QString unregistered =
            "FROM 'Inventari.db' A WHERE NOT EXISTS "
            "(SELECT B.nregistre FROM 'Documents.db' B WHERE B.nregistre=A.nregistre)";
        set("documents_no_registrats", db::count("SELECT COUNT(DISTINCT A.nregistre) " + unregistered));
        recordIncidents("No registrat", "SELECT DISTINCT A.nregistre, :incidencia " + unregistered);

        step("Càlculs finals");
        const QString withdrawn =
            "FROM 'Inventari.db' A, 'Documents.db' B WHERE A.nregistre=B.nregistre AND B.disponibilitat=" +
            db::quoted(nameOf(Availability::Withdrawn));
        set("documents_baixa", db::count("SELECT COUNT(*) " + withdrawn + only.on("B."), only.params()));
        recordIncidents("Baixa", "SELECT A.nregistre, :incidencia " + withdrawn);

        step("Càlculs finals");
        QHash<QString, int> byAvailability;
        int unknown = 0;
        for (const db::Record& row : db::all("SELECT disponibilitat, COUNT(*) AS n FROM 'Documents.db' B WHERE true" +
                                                 only.on("B.") + " GROUP BY disponibilitat",
                                             only.params()))
            byAvailability[row["disponibilitat"].text()] = row["n"].integer();
        const std::pair<const char*, Availability> known[] = {{"registres_consulta", Availability::ReadingRoom},
                                                              {"registres_prestec", Availability::Loan},
                                                              {"registres_reduit", Availability::ReducedLoan},
                                                              {"registres_cap_setmana", Availability::Weekend},
                                                              {"registres_baixa", Availability::Withdrawn}};
        for (const auto& [column, availability] : known) set(column, byAvailability.take(nameOf(availability)));
        for (const int each : std::as_const(byAvailability)) unknown += each;
        set("registres_desconeguda", unknown);
        set("registres_revisio",
            db::count("SELECT COUNT(*) FROM 'Documents.db' B WHERE B.revisio=true" + only.on("B."), only.params()));

        db::insert("Resultats_inventaris.db", results);
        return db::Record::of(results);
    });
}

db::Records inventoryIncidents(const QString& incident) {
    if (incident == "No registrat")
        return db::all("SELECT nregistre FROM 'Incidencies_inventari.db' WHERE incidencia=:incidencia",
                       {{"incidencia", incident}});
    return db::all(
        "SELECT A.nregistre, B.titol, B.signatura FROM 'Documents.db' B, 'Incidencies_inventari.db' A "
        "WHERE B.nregistre=A.nregistre AND A.incidencia=:incidencia",
        {{"incidencia", incident}});
}

bool areIncidentsOf(const db::Record& results, bool isLast) {
    // A row deleted before the one that went left the one before it last, with the date of the same inventory or an
    // earlier one.
    const InventoryState inventory = storedInventory();
    return isLast && inventory.finished && results["data"].date() >= inventory.started;
}

void removeResults(db::DataSet& results) {
    const bool isLast = results.index() == results.count() - 1;
    results.remove([&] {
        // Another desk may have finished one meanwhile, which this list does not show.
        const bool nothingAfter = db::count("SELECT COUNT(*) FROM 'Resultats_inventaris.db'") == results.count();
        if (areIncidentsOf(results.current(), isLast && nothingAfter))
            db::execute("UPDATE 'Configuracio.db' SET inventarian=NULL");
    });
}

}  // namespace kelpo
