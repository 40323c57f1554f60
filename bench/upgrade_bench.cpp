#include <QTemporaryDir>

#include "bench.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "schema/build.h"
#include "upgrade/Unit_actualitzador.h"
#include "upgrade/old_builds.h"
#include "upgrade/upgrade_program.h"

namespace kelpo::bench {
namespace {

using old_files::writeDbase;
using old_files::writeParadox;

std::vector<OldField> fieldsOf(const QString& table, int build) {
    for (const OldTableAt& each : tablesAt(build))
        if (each.name == table) return each.fields;
    return {};
}

/// One row of a table from the values that it is given by field name; the others blank.
OldRow rowOf(const std::vector<OldField>& fields, const std::map<QString, db::Value>& values) {
    OldRow row;
    for (const OldField& field : fields) {
        const auto found = values.find(field.name);
        row.push_back(found == values.end() ? db::Value() : found->second);
    }
    return row;
}

/// An old library of build 3200, its catalogue still in dBase, as large as the large sample.
void writeOldLibrary(const QString& data, int documents, int readers, int loans) {
    writeOldFolder(data, 3200);
    const QDate start(2001, 1, 8);
    const auto catalogue = fieldsOf("Llibres.dbf", 3200);
    writeDbase(data + "/Llibres.dbf", catalogue, documents, [&](int i) {
        const QString number = QString::number(i + 1).rightJustified(6, '0');
        return rowOf(catalogue, {{"nregistre", "LLI" + number},
                                 {"serie", "LLI"},
                                 {"numero", i + 1},
                                 {"títol", QString("La història número %1 de la biblioteca").arg(i + 1)},
                                 {"autors", QString("Autor %1, Marià").arg(i % 9000)},
                                 {"dataalta", start.addDays(i % 6000)},
                                 {"disponibil", i % 50 ? "Préstec" : "Baixa"},
                                 {"suport", i % 7 ? "Llibre" : db::Value()},
                                 {"revisio", false},
                                 {"cdu", QString("8%1").arg(i % 100)},
                                 {"notes", i % 10 ? db::Value() : db::Value("Nota de la fitxa, amb accents: àèò.")}});
    });
    const auto people = fieldsOf("Lectors.db", 3200);
    writeParadox(
        data + "/Lectors.db", people, readers,
        [&](int i) {
            return rowOf(people, {{"DNI", QString::number(i).rightJustified(10, '0')},
                                  {"COGNOMS", QString("Cognom%1 Puig").arg(i)},
                                  {"NOM", "Núria"},
                                  {"CATEGORIA", "Adult"},
                                  {"DATAALTA", start.addDays(i % 6000)},
                                  {"DESHABILIT", i == 0}});
        },
        true);
    const auto lent = fieldsOf("Prestecs.db", 3200);
    writeParadox(data + "/Prestecs.db", lent, loans, [&](int i) {
        const QDate day = start.addDays(i % 7000);
        return rowOf(lent, {{"autoindex", i + 1},
                            {"nregistre", "LLI" + QString::number(i % documents + 1).rightJustified(6, '0')},
                            {"dni", QString::number(1 + i % (readers - 1)).rightJustified(10, '0')},
                            {"datapreste", day},
                            {"dataretorn", day.addDays(21)},
                            {"retornat", i % 20 ? "Si" : "No"},
                            {"d_retornat", i % 20 ? db::Value(day.addDays(15)) : db::Value()},
                            {"prorrogat", "0"},
                            {"avisat", i % 20 == 0},
                            {"avis2", false},
                            {"avis3", false}});
    });
}

const Figure upgrade{"upgrade: an old library of build 3200 to " + QString::number(currentBuild), 180'000,
                     [](Run& run) {
                         run.stop();
                         QTemporaryDir folder;
                         const QString application = folder.filePath("Kelpo"), data = application + "/Dades",
                                       alias = folder.filePath("alias");
                         copyFolder(installationFolder(), application);
                         makeFolder(data);
                         Alias file = Alias::read(installationFolder() + "/alias.template");
                         file.set("data_folder", data);
                         file.set("data_password", "clau del banc de proves");
                         file.writeNew(alias);
                         if (run.isLarge())
                             writeOldLibrary(data, 200'000, 50'000, 1'000'000);
                         else
                             writeOldLibrary(data, 2'000, 500, 10'000);

                         run.record([&] {
                             QFile::remove(db::fileIn(data));
                             // On the server the new library goes to an empty database there.
                             if (run.isOnServer()) {
                                 file.set("data_server", run.newServerDatabase());
                                 file.replace(alias);
                             }
                             run.expectBox("NOTA: Les dades estadístiques es restauraran");
                             QElapsedTimer timer;
                             timer.start();
                             int ticks = 0;
                             {
                                 UpgradeProgram program(alias);
                                 bool ended = false;
                                 program.ended.connect(&program.screen, [&] { ended = true; });
                                 program.screen.show();
                                 program.start();
                                 // Over once its log waits for the librarian to leave it.
                                 for (; !ended && !(form_actualitzador && form_actualitzador->isOver()) && ticks < 400;
                                      ++ticks) {
                                     Timer::advance(400);
                                     settle();
                                 }
                             }
                             // The librarian also waits for the ticks between the steps.
                             return double(timer.elapsed()) + ticks * 400.0;
                         });
                     },
                     1};

}  // namespace
}  // namespace kelpo::bench
