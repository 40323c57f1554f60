// The catalogue of the builds before 3441 lived in a dBase table, without a key. Before its records move to the new
// table, keyed by register number, they are cleaned: blank numbers go, missing dates are given, unreadable records
// stand as placeholders (the import put them in), and repeated numbers move to the series "ERR".

#include "upgrade/catalogue_migration.h"

#include "library/records.h"
#include "platform/database/data_set.h"
#include "platform/system/clock.h"
#include "upgrade/step_run.h"

namespace kelpo {
namespace {

void removeBlankRecords() {
    db::execute("DELETE FROM 'Llibres.dbf' WHERE nregistre IS NULL");
}

void dateUndatedRecords() {
    db::execute("UPDATE 'Llibres.dbf' SET dataalta=:avui WHERE dataalta IS NULL", {{"avui", today()}});
}

/// The unreadable records are placeholders already, each under its own number, so a sound record that shares the
/// number is kept. What is left is to say which they were.
void RepararRegistresErronis(StepRun& upgrade) {
    upgrade.showRows(0, int(upgrade.unreadable.size()));
    int done = 0;
    for (const UnreadableRecord& record : upgrade.unreadable) {
        upgrade.showKey(record.nregistre);
        if (!record.nregistre.isEmpty())
            upgrade.log("      Registre erroni: " + record.nregistre + " -> " + QString::number(record.numero));
        upgrade.showRows(++done, int(upgrade.unreadable.size()));
    }
    upgrade.showKey({});
}

void createDocuments() {
    db::execute(
        "CREATE TABLE 'Documents.db' (nregistre CHAR(9), serie CHAR(3), numero INTEGER, titol CHAR(255), "
        "sub_titol CHAR(255), sub_titol2 BLOB(240,1), autors CHAR(255), cdu CHAR(20), signatura CHAR(20), "
        "editorial CHAR(255), colleccio CHAR(70), anys CHAR(10), ciutat CHAR(30), pais CHAR(30), idioma CHAR(30), "
        "descriptors CHAR(255), notes BLOB(240,1), donacio CHAR(50), dataalta DATE, databaixa DATE, "
        "disponibilitat CHAR(20), suport CHAR(20), revisio BOOLEAN, isbn CHAR(15), bibliotecari CHAR(25), "
        "p_teixell CHAR(255), p_teixell2 CHAR(255), p_teixell3 CHAR(255), no_esporga BOOLEAN, ncolleccio CHAR(6), "
        "PRIMARY KEY (nregistre))");
}

/// Every repeated register number but its first record's moves to the series "ERR", in one sorted pass: the last
/// record of a number goes first, as a scan that starts over after each would have it.
void CorregirDuplicats(StepRun& upgrade) {
    int next = db::scalar("SELECT MAX(numero) FROM 'Llibres.dbf' WHERE serie='ERR'").integer() + 1;
    const db::Records repeated =
        db::all("SELECT nregistre, COUNT(*) AS n FROM 'Llibres.dbf' GROUP BY nregistre HAVING COUNT(*) > 1");
    upgrade.showRows(0, int(repeated.size()));
    int done = 0;
    db::transaction([&] {
        for (const db::Record& number : repeated) {
            const QString old = number["nregistre"].text();
            upgrade.showKey(old);
            db::Query records{"SELECT nregistre, serie, numero, revisio FROM 'Llibres.dbf' WHERE nregistre=:nregistre"};
            for (int copies = number["n"].integer(); copies > 1; --copies) {
                records.open({{"nregistre", old}});
                records.last();
                const QString renumbered = "ERR" + QString::number(next).rightJustified(6, '0');
                records.set("serie", "ERR");
                records.set("numero", next);
                records.set("nregistre", renumbered);
                records.set("revisio", true);
                records.post();
                upgrade.log("     Duplicitat de nregistre: " + old + " -> " + renumbered);
                ++next;
            }
            upgrade.showRows(++done, int(repeated.size()));
        }
    });
    upgrade.showKey({});
}

/// The records and their memos, in one statement; a withdrawal date is kept only for withdrawn documents, and a
/// withdrawn one without a date gets the first date of the old programs, so that weeding by date finds it.
void TraspassarDocuments() {
    db::execute(
        "INSERT INTO 'Documents.db' (nregistre, serie, numero, titol, sub_titol, sub_titol2, autors, cdu, signatura, "
        "editorial, colleccio, anys, ciutat, pais, idioma, descriptors, notes, donacio, dataalta, databaixa, "
        "disponibilitat, suport, revisio, isbn, bibliotecari, p_teixell, p_teixell2, p_teixell3, no_esporga, "
        "ncolleccio) SELECT nregistre, serie, numero, títol, sub_títol, sub_titol2, autors, cdu, signatura, "
        "editorial, collecció, anys, ciutat, pais, idioma, descriptor, notes, donació, COALESCE(dataalta, :avui), "
        "COALESCE(databaixa, :primer), disponibil, suport, revisio, isbn, biblioteca, p_teixell, p_teixell2, "
        "p_teixell3, no_esporga, ncollecció FROM 'Llibres.dbf'",
        {{"avui", today()}, {"primer", QDate(1899, 12, 30)}});
    db::execute("UPDATE 'Documents.db' SET databaixa=NULL WHERE " + inCollection());
}

}  // namespace

void migrateCatalogue(StepRun& upgrade) {
    struct Part {
        const char *caption, *line;
        std::function<void()> work;
    };
    const Part parts[] = {
        {"Eliminant registres en blanc de Llibres.dbf...", "   Eliminant registres en blanc de Llibres.dbf",
         removeBlankRecords},
        {"Modificant registres sense data d'alta de Llibres.dbf...",
         "   Modificant registre sense data d'alta de Llibres.dbf", dateUndatedRecords},
        {"Cercant possibles errors de registre de Llibres.dbf...",
         "   Cercant possibles errors de registre de Llibres.dbf", [&] { RepararRegistresErronis(upgrade); }},
        {"Creació de Documents.db...", "   Creació de Documents.db", createDocuments},
        {"Cercant possibles duplicats de Llibres.dbf...", "   Cercant possibles duplicats de Llibres.dbf",
         [&] { CorregirDuplicats(upgrade); }},
        {"Traspasant dades de Llibres.dbf a Documents.db...", "   Traspasant dades de Llibres.dbf a Documents.db",
         TraspassarDocuments},
        // The memos went with their records.
        {"Traspasant camps tipus MEMO de Llibres.dbf a Documents.db...",
         "   Traspasant camps tipus MEMO de Llibres.dbf a Documents.db", [] {}},
    };
    try {
        for (const Part& part : parts) {
            upgrade.showCaption(part.caption);
            upgrade.log(part.line);
            part.work();
            upgrade.reachStep(upgrade.PasActual + 1);
        }
    } catch (const std::exception&) {
        upgrade.showRows(0, 0);
        upgrade.showKey({});
        upgrade.failed.insert(86);
        upgrade.log({});
        upgrade.log("Error al crear o trasapasar la taula de Documents.db!");
        upgrade.log("ERR(093) No s'ha pogut actualitzar l'arxiu 'Documents.db'");
    }
}

}  // namespace kelpo
