#include <sys/stat.h>

#include <QDir>
#include <QtEndian>

#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"
#include "support/database_place.h"
#include "support/printers.h"
#include "support/tools.h"
#include "upgrade/old_folder.h"
#include "upgrade/upgrade_test.h"

namespace kelpo::test {
namespace {

using old_files::writeDbase;
using old_files::writeOldTable;
using old_files::writeParadox;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

QStringList errorLines(const QStringList& log) {
    return log.filter(QRegularExpression("^(ERR|AVIS|AVÍS)\\("));
}

/// Writes a table of a build's folder anew with one row of these values.
void rewrite(const QString& folder, const QString& name, const std::map<QString, db::Value>& values) {
    for (const OldTableAt& table : tablesAt(3692)) {
        if (table.name != name) continue;
        OldRow row;
        for (const OldField& field : table.fields)
            row.push_back(values.contains(field.name) ? values.at(field.name) : db::Value());
        writeOldTable(folder + '/' + name, table.fields, {row}, table.keyed);
    }
}

class FromEachBuild : public OldInstallation, public testing::WithParamInterface<int> {};

/// From every build the upgrade ends in today's structure, with the old rows in it.
TEST_P(FromEachBuild, EndsInTodaysStructureWithTheOldRows) {
    const int build = GetParam();
    writeOldFolder(dataFolder(), build);
    if (build < 3312) expectBox("NOTA: Les dades estadístiques es restauraran");
    upgrade();

    for (const TableDefinition& table : schema()) {
        SCOPED_TRACE(table.name.toStdString());
        EXPECT_EQ(storedColumns(table.name), todaysColumns(table.name));
    }
    // The steps give every table its structure; only the widths that today's schema widened are left to the end, such
    // as that of the readers' keyword, which a build before 3312 gets from its step as narrow as it was then.
    QStringList tables = remade;
    tables.sort();
    EXPECT_EQ(
        tables.join(", ").toStdString(),
        QString("Cartesdirector.db, Cdu.dbf, Cerques_consultes.db, Configuracio.db, Estadistiques_avancades.db, %1"
                "Ranquing_llibres.db, Seguretat.db")
            .arg(build < 3312 ? "Lectors.db, " : "")
            .toStdString());
    for (const QString old : {"Llibres.dbf", "Autors.dbf", "Autors.db", "Idioma.DBF", "Festius.dbf", "Agendatemp.db",
                              "Estadistiquesauxiliar.db", "Ranquing llibres.dbf", "cartesdirector_temp"})
        EXPECT_THROW(db::columnsOf(old), db::Error) << old.toStdString();

    // The agenda's key gives way in step 154, which is why 144 fails: the one failure that a run expects.
    const QStringList failures = errorLines(log);
    if (build < 3580) {
        EXPECT_EQ(failures, QStringList{"ERR(144) No s'ha pogut actualitzar l'arxiu 'Agenda.db'"});
    } else
        EXPECT_THAT(failures, testing::IsEmpty());

    const db::Record novel = db::first("SELECT * FROM 'Documents.db' WHERE nregistre='LLI000001'");
    EXPECT_EQ(novel["titol"].text(), "L'ombra del vent");
    EXPECT_EQ(novel["Autor"].text(), "Ruiz Zafón, Carlos");
    EXPECT_EQ(novel["notes"].text(), "Primera edició, tapa dura.\nDonat per l'autor.");
    EXPECT_EQ(novel["dataalta"].date(), QDate(2004, 5, 12));
    EXPECT_EQ(novel["isbn"].text(), "8408043641");
    EXPECT_EQ(novel["signatura"].text(), "N RUI");
    EXPECT_EQ(novel["ncolleccio"].text(), "12");
    EXPECT_EQ(novel["revisio"].text(), "False");
    const db::Record duplicate = db::first("SELECT * FROM 'Documents.db' WHERE nregistre='ERR000001'");
    EXPECT_EQ(duplicate["titol"].text(), "Mecanoscrit del segon origen");
    EXPECT_EQ(duplicate["revisio"].text(), "True");
    EXPECT_EQ(duplicate["databaixa"].date(), QDate(1899, 12, 30));
    EXPECT_TRUE(db::first("SELECT databaixa FROM 'Documents.db' WHERE nregistre='LLI000002'")["databaixa"].isBlank());
    if (build < 3480) {
        EXPECT_EQ(db::texts("SELECT suport FROM 'SuportSerie.db' WHERE serie='LLI'"), QStringList{"Llibre"});
    }

    const db::Record reader = db::first("SELECT * FROM 'Lectors.db' WHERE dni='0000000001'");
    EXPECT_EQ(reader["nom"].text(), "Núria");
    EXPECT_EQ(reader["notes"].text(), "Prefereix novel·la històrica.\nTé dues filles.");
    EXPECT_EQ(reader["dnaixement"].date(), QDate(1971, 4, 23));
    if (build < 3613) {
        EXPECT_EQ(reader["segonadres"].text(), "False");
    }
    EXPECT_EQ(db::texts("SELECT nom FROM 'Autor.db' ORDER BY nom"),
              (QStringList{"Pedrolo, Manuel de", "Ruiz Zafón, Carlos"}));
    const db::Record rule = db::first("SELECT * FROM 'Prestabilitat.db' WHERE categoria='Adult' AND suport='Llibre'");
    EXPECT_EQ(rule["n_prestecs"].integer(), 3);
    EXPECT_EQ(rule["n_dies_prorroga"].integer(), 14);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Festius.db'").integer(), 2);
    EXPECT_EQ(db::scalar("SELECT activitat FROM 'Agenda.db'").text(), "Reunió amb l'AMPA");
    EXPECT_EQ(db::scalar("SELECT hora FROM 'Agenda.db'").time(), QTime(10, 30));

    const db::Record installed = db::first("SELECT c, d FROM 'Installacio.db'");
    EXPECT_EQ(installed["c"].integer(), 3692);
    EXPECT_EQ(installed["d"].date(), QDate(2008, 1, 13));
    const db::Record settings = db::first("SELECT * FROM 'Configuracio.db'");
    EXPECT_EQ(settings["path"].text(), applicationFolder());
    EXPECT_EQ(settings["nom_biblioteca"].text(), "Biblioteca Municipal de Sant Joan");
    if (build < 3611) {
        EXPECT_EQ(settings["capçalera"].text(), "\\Anagrames\\logo.bmp");
    }
    EXPECT_EQ(settings["anvers"].text(), "D:\\Carnets\\anvers.bmp");
    EXPECT_TRUE(matchesHash(db::scalar("SELECT password2 FROM 'Seguretat.db' WHERE codi='MERCE'").text(), "clau"));
    if (build >= 3408) {
        // Sealed under the key that the run gave the alias file.
        const QString key = Alias::read(aliasFile())[sealingKeyLine];
        EXPECT_EQ(unseal(settings["e_correu_password"].text(), key, "e_correu_password"), "s3cret");
    }
    EXPECT_EQ(db::scalar("SELECT data_comp_ini FROM 'Personalitzacio.db'").date(), QDate(2025, 3, 9));
    if (build < 3691) {
        EXPECT_EQ(db::scalar("SELECT temporitzador FROM 'Personalitzacio.db'").integer(), 0);
    }

    if (build < 3312) {
        const db::Record loan = db::first("SELECT * FROM 'Prestecs.db' WHERE nregistre='LLI000001'");
        EXPECT_EQ(loan["n_avis"].text(), "2");
        EXPECT_EQ(loan["data_darrer_avis"].date(), QDate(2006, 2, 1));
    }
    EXPECT_EQ(db::first("SELECT * FROM 'Estadistiques.db'")["acumulat_prestecs"].integer(), 4210);
    if (build < 3441) {
        EXPECT_THAT(log, Contains("     Duplicitat de nregistre: LLI000002 -> ERR000001"));
        EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Documents.db'").integer(), 3);
    }
    if (build == 0) {
        EXPECT_EQ(db::scalar("SELECT prorrogat FROM 'Prestecs.db' WHERE nregistre='LLI000001'").text(), "1");
        EXPECT_THAT(log, Contains("   Es procedeix a una reinstal·lació completa des de la versió 3.2 build 3200"));
        EXPECT_EQ(settings["fdiumenge"].text(), "True");
        EXPECT_EQ(settings["fdissabte"].text(), "True");
        EXPECT_EQ(settings["fdilluns"].text(), "False");
        EXPECT_EQ(settings["segones_cartes_reclamacio"].integer(), 14);
    }
    ASSERT_EQ(printed.size(), 1);
    // However long the log, the receipt is one page.
    EXPECT_EQ(pdfPageCount(printed.last()), 1);
}

INSTANTIATE_TEST_SUITE_P(OldBuilds, FromEachBuild, testing::ValuesIn(oldBuilds()),
                         [](const testing::TestParamInfo<int>& build) {
                             return "build" + std::to_string(build.param);
                         });

/// Every file of a folder, by name.
std::map<QString, QByteArray> filesIn(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) files[name] = readFile(folder + '/' + name);
    return files;
}

/// A library that comes from an old installation gets in by commands alone: the setup writes a sample of one, puts
/// its tables where the new alias file looks, and the upgrade brings them in without a failure.
TEST_F(OldInstallation, TheSetupWritesAnOldFolderAndPutsItInPlaceForTheUpgrade) {
    const QTemporaryDir folder;
    const QString old = folder.filePath("Antiga/Dades"), library = folder.filePath("Biblioteca");
    const auto setUp = [](const QStringList& arguments) { return runTool(siblingProgram("kelpo-setup"), arguments); };
    const ToolResult written = setUp({"old", old});
    ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();
    // A command that keeps the trial library apart from the user's own, which ./run would otherwise make of it.
    const QString trial = QDir::tempPath() + "/prova";
    EXPECT_THAT(written.output, Has(QString("XDG_DATA_HOME=%1 XDG_CONFIG_HOME=%1 ./run --from %2").arg(trial, old)));
    writeFile(old + "/Notes de la bibliotecària.txt", "No és cap taula.");
    const auto before = filesIn(old);
    const ToolResult overwriting = setUp({"old", old});
    EXPECT_EQ(overwriting.exitCode, 1);
    EXPECT_THAT(overwriting.errors, Has("no és buida"));
    EXPECT_TRUE(filesIn(old) == before);

    makeFolder(folder.filePath("Buida"));
    const ToolResult empty = setUp({"new", folder.filePath("Res"), "--from", folder.filePath("Buida")});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_THAT(empty.errors, Has("no té les taules d'una instal·lació anterior"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Res")));

    QStringList arguments{"new", library, "--from", old};
    if (const QString server = newPlace(library + "/Dades", {}).server; !server.isEmpty())
        arguments << "--server" << server;
    const ToolResult made = setUp(arguments);
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_THAT(made.output, Has("KELPO_ALIAS=" + library + "/alias.conf"));
    EXPECT_THAT(made.output, Has("és " + Alias::read(library + "/alias.conf")["master_password"] + " (no es"));
    const ToolResult again = setUp(arguments);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_THAT(again.errors, Has("Ja hi ha una biblioteca"));
    EXPECT_FALSE(QFileInfo::exists(library + "/Dades/Notes de la bibliotecària.txt"));

    useAlias(library + "/alias.conf");
    upgrade();
    EXPECT_THAT(log, Contains("   La versió instal·lada és la 3580"));
    EXPECT_THAT(errorLines(log), testing::IsEmpty());
    EXPECT_EQ(db::scalar("SELECT c FROM 'Installacio.db'").integer(), 3692);
    EXPECT_EQ(db::scalar("SELECT titol FROM 'Documents.db' WHERE nregistre='LLI000001'").text(), "L'ombra del vent");
    EXPECT_EQ(db::scalar("SELECT notes FROM 'Lectors.db' WHERE dni='0000000001'").text(),
              "Prefereix novel·la històrica.\nTé dues filles.");
    EXPECT_EQ(db::scalar("SELECT path FROM 'Configuracio.db'").text(), library);
    EXPECT_TRUE(filesIn(old) == before);
    EXPECT_THAT(readTextFile(library + "/Auxiliar/Historial instal·lacions.txt"), Has("Actualització finalitzada."));
}

TEST_F(OldInstallation, ALibraryAtTheLastBuildGetsTheFinalStepAloneAndItsReceipt) {
    writeOldFolder(dataFolder(), 3692);
    upgrade();
    db::close();
    const QStringList first = log;
    EXPECT_EQ(first.mid(1, 5), (QStringList{"Detectant versió instal·lada...", "   La versió instal·lada és la 3692",
                                            "", "   Teniu instal·lada la darrera versió disponible", ""}));
    EXPECT_THAT(first, Contains("La versió actual és 3.6 [3692] del 13/1/2008"));
    EXPECT_TRUE(first.filter("Comprovant i actualitzant").isEmpty());
    EXPECT_EQ(first.back(), "");
    EXPECT_EQ(first.at(first.size() - 2), "//" + QString(52, '-'));
    // The log was left for the librarian to read, with where the receipt went.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(endNotice, "No hi ha cap impressora. El document s'ha desat a " + printed.last());

    // A second run finds the new database, and the history keeps both runs whole.
    upgrade();
    const QString history = readTextFile(applicationFolder() + "/Auxiliar/Historial instal·lacions.txt");
    EXPECT_TRUE(history.startsWith("Historial d'instal·lacions de Kèlpo"));
    EXPECT_EQ(history.count("Gravant la nova versió i finalitzant..."), 2);
    EXPECT_TRUE(history.endsWith(log.join('\n') + '\n'));
    ASSERT_EQ(printed.size(), 2);
    const QString receipt = pdfText(printed.last());
    EXPECT_THAT(receipt.toStdString(), HasSubstr("Comprovant de l'actualització"));
    EXPECT_THAT(receipt.toStdString(), HasSubstr("La versió actual és 3.6 [3692] del 13/1/2008"));
    EXPECT_THAT(receipt.toStdString(), HasSubstr("si apareixen errors durant el procés d'actualització."));
}

TEST_F(OldInstallation, ANewerOrForeignDatabaseIsRefusedAndLeftAlone) {
    for (const int build : {3700, 3690}) {
        SCOPED_TRACE(build);
        writeOldFolder(dataFolder(), build == 3700 ? 3692 : 3480);
        writeParadox(dataFolder() + "/Installacio.db", {{"c", "INTEGER"}, {"d", "DATE"}}, {{build, QDate(2009, 1, 1)}});
        const QByteArray installed = readFile(dataFolder() + "/Installacio.db");
        expectBox("La base de dades no correspon a cap versió que es pugui actualitzar. No s'ha fet cap canvi.");
        upgrade();
        EXPECT_THAT(log,
                    Contains("La base de dades no correspon a cap versió que es pugui actualitzar. No s'ha fet cap "
                             "canvi."));
        EXPECT_FALSE(hasLibrary());
        EXPECT_EQ(readFile(dataFolder() + "/Installacio.db"), installed);
        EXPECT_TRUE(printed.isEmpty());
    }
    for (const QString& table : QDir(dataFolder()).entryList(QDir::Files)) QFile::remove(dataFolder() + '/' + table);
    expectBox("La base de dades no correspon a cap versió que es pugui actualitzar.");
    upgrade();
    EXPECT_FALSE(hasLibrary());
}

TEST_F(OldInstallation, ADamagedTableStopsTheRunBeforeAnythingIsWritten) {
    writeOldFolder(dataFolder(), 3567);
    const QByteArray readers = readFile(dataFolder() + "/Lectors.db");
    writeFile(dataFolder() + "/Lectors.db", readers.left(readers.size() - 1000));
    const QStringList before = QDir(dataFolder()).entryList(QDir::Files);
    expectBox("No es pot llegir l'arxiu «Lectors.db»");
    upgrade();
    EXPECT_FALSE(hasLibrary());
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), before);

    // Mended, it runs.
    writeFile(dataFolder() + "/Lectors.db", readers);
    upgrade();
    EXPECT_EQ(db::scalar("SELECT c FROM 'Installacio.db'").integer(), 3692);
}

/// Whatever keeps a table from being read, the run refuses it by its name, in the program's words, before any step;
/// and a run that fails at its end is as if it had not been: the data folder is left as the setup made it, without a
/// database or the mark of a run under way, so that it goes once the table is mended.
TEST_F(OldInstallation, ATableThatCannotBeReadIsRefusedByNameAndTheFolderIsLeftForAnotherRun) {
    const QString readers = dataFolder() + "/Lectors.db", mark = db::fileIn(dataFolder()) + ".actualitzant";
    const auto installation = [this](const std::vector<OldField>& fields, const OldRow& row) {
        return [=, this] { writeParadox(dataFolder() + "/Installacio.db", fields, {row}); };
    };
    const struct {
        const char* damage;
        std::function<void()> make;
        QString says;
    } cases[] = {
        {"two fields of one name",
         [&] {
             writeParadox(readers, {{"dni", "CHAR(10)"}, {"DNI", "CHAR(10)"}}, {{"1", "2"}});
         },
         "No es pot llegir l'arxiu «Lectors.db»: té dos camps que es diuen «DNI»"},
        {"more records counted than the file holds",
         [&] {
             QByteArray bytes = readFile(readers);
             qToLittleEndian<quint32>(5000, bytes.data() + 6);
             writeFile(readers, bytes);
         },
         "No es pot llegir l'arxiu «Lectors.db»: la capçalera diu que té 5000 registres"},
        {"a folder", [&] { QFile::remove(readers), makeFolder(readers); }, "«Lectors.db»: és una carpeta"},
        {"a pipe", [&] { QFile::remove(readers), mkfifo(readers.toLocal8Bit().constData(), 0600); },
         "«Lectors.db»: no és un arxiu normal"},
        {"no field for the build", installation({{"versio", "INTEGER"}, {"d", "DATE"}}, {3567, QDate(2006, 1, 1)}),
         "No es pot llegir l'arxiu «Installacio.db»: hi falta el camp «c»"},
        {"no field for the date", installation({{"c", "INTEGER"}}, {3567}),
         "No es pot llegir l'arxiu «Installacio.db»: hi falta el camp «d»"},
    };
    for (const auto& [damage, make, says] : cases) {
        SCOPED_TRACE(damage);
        QDir(dataFolder()).removeRecursively();
        makeFolder(dataFolder());
        writeOldFolder(dataFolder(), 3567);
        make();
        const auto before = filesIn(dataFolder());
        expectBox(says);
        upgrade();
        EXPECT_THAT(log.join('\n'), Not(Has("Comprovant i actualitzant")));
        EXPECT_FALSE(hasLibrary());
        EXPECT_FALSE(QFileInfo::exists(mark));
        EXPECT_TRUE(filesIn(dataFolder()) == before);
    }

    // Settings without the field that the final step writes: every step runs, and the last one fails.
    QDir(dataFolder()).removeRecursively();
    makeFolder(dataFolder());
    writeOldFolder(dataFolder(), 3567);
    const auto sound = filesIn(dataFolder());
    for (const OldTableAt& table : tablesAt(3567)) {
        if (table.name != "Configuracio.db") continue;
        std::vector<OldField> fields = table.fields;
        std::erase_if(fields, [](const OldField& field) { return field.name == "path"; });
        writeParadox(dataFolder() + '/' + table.name, fields, {OldRow(fields.size())}, table.keyed);
    }
    const auto damaged = filesIn(dataFolder());
    expectBox("L'actualització no s'ha pogut acabar: El camp «path» no existeix. La carpeta de dades és com era");
    upgrade();
    EXPECT_THAT(log.join('\n'), Has("Comprovant i actualitzant"));
    EXPECT_FALSE(hasLibrary());
    EXPECT_FALSE(QFileInfo::exists(mark));
    EXPECT_TRUE(filesIn(dataFolder()) == damaged);

    // Mended, the same folder runs to its end.
    for (const auto& [name, bytes] : sound) writeFile(dataFolder() + '/' + name, bytes);
    upgrade();
    EXPECT_EQ(db::scalar("SELECT c FROM 'Installacio.db'").integer(), 3692);
    EXPECT_FALSE(QFileInfo::exists(mark));
}

/// The setup leaves no table of an old folder out unsaid, and makes nothing.
TEST_F(OldInstallation, TheSetupRefusesAnOldFolderWithAPipeForATable) {
    const QTemporaryDir folder;
    const QString old = folder.filePath("Antiga"), library = folder.filePath("Biblioteca");
    makeFolder(old);
    writeOldFolder(old, 3692);
    QFile::remove(old + "/Prestecs.db");
    ASSERT_EQ(mkfifo(QString(old + "/Prestecs.db").toLocal8Bit().constData(), 0600), 0);
    const ToolResult made = runTool(siblingProgram("kelpo-setup"), {"new", library, "--from", old});
    EXPECT_EQ(made.exitCode, 1);
    EXPECT_THAT(made.errors, Has("No es pot llegir l'arxiu «Prestecs.db»: no és un arxiu normal"));
    EXPECT_FALSE(QFileInfo::exists(library));
}

TEST_F(OldInstallation, AFailingStepLogsItsLineAndTheRunGoesOn) {
    writeOldFolder(dataFolder(), 3622);
    // The holidays' table of build 3630 already there: step 197 cannot make it.
    writeParadox(dataFolder() + "/Festius.db", {{"data", "DATE"}}, {{QDate(2006, 1, 6)}}, true);
    upgrade();
    EXPECT_THAT(errorLines(log), Contains("ERR(197) No s'ha pogut actualitzar l'arxiu 'Festius.db'"));
    EXPECT_EQ(db::scalar("SELECT c FROM 'Installacio.db'").integer(), 3692);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Etiquetes.db'").integer(), 0);
    // The old holidays stay, for the library to move by hand.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Festius.dbf'").integer(), 3);
}

TEST_F(OldInstallation, TheOfferSwitchesTheSearchForNewVersionsOnOrLeavesItOff) {
    for (const std::optional<int> days : {std::optional<int>(30), std::optional<int>()}) {
        forgetLibrary();
        writeOldFolder(dataFolder(), 3692);
        rewrite(dataFolder(), "Configuracio.db",
                {{"path", "C:\\Kelpo"}, {"autocontrol15", false}, {"dies_versio", 15}});
        offered = false;
        upgrade(days);
        EXPECT_TRUE(offered);
        const db::Record settings = db::first("SELECT autocontrol15, dies_versio FROM 'Configuracio.db'");
        EXPECT_EQ(settings["autocontrol15"].flag(), bool(days));
        EXPECT_EQ(settings["dies_versio"].integer(), days.value_or(15));
        db::close();
    }
}

TEST_F(OldInstallation, ANameTooLongForItsListIsLeftOutWithAWarning) {
    writeOldFolder(dataFolder(), 3555);
    const QString longName = QString("Societat Catalana de Publicacions Científiques i Tècniques");
    writeParadox(dataFolder() + "/Autors.db", {{"Nom", "CHAR(255)"}, {"Categoria", "CHAR(3)"}},
                 {{"Pedrolo, Manuel de", "bib"}, {longName, "bib"}, {"Pedrolo, Manuel de", "bib"}});
    upgrade();
    EXPECT_THAT(log, Contains("AVIS(124) El nom «" + longName + "» no cap a l'arxiu 'Autor.db' i no s'hi ha copiat"));
    EXPECT_EQ(db::texts("SELECT nom FROM 'Autor.db'"), QStringList{"Pedrolo, Manuel de"});
}

/// Whatever an old table and its fields are called, the names come in as they stand.
TEST_F(OldInstallation, AnOldTablesNamesComeInWithTheirQuotesBracketsAndSemicolons) {
    writeOldFolder(dataFolder(), 3692);
    const std::vector<OldField> fields{
        {"NO]M", "CHAR(20)"}, {"A'B", "INTEGER"}, {"C\"D", "CHAR(10)"}, {"E;F", "BOOLEAN"}, {"G]]", "CHAR(5)"}};
    const OldRow row{"Mercè", 7, "u]'\";", true, "x"};
    writeParadox(dataFolder() + "/Notes d'en ]Pere.db", fields, {row}, true);
    writeDbase(dataFolder() + "/Vells;[1].dbf", fields, {row});
    upgrade();
    for (const QString table : {"Notes d'en ]Pere.db", "Vells;[1].dbf"}) {
        SCOPED_TRACE(table.toStdString());
        const db::Record stored = db::first("SELECT * FROM " + db::bracketedName(table));
        ASSERT_TRUE(stored);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(stored[fields[i].name], row[i]) << fields[i].name.toStdString();
        EXPECT_EQ(db::scalar("SELECT " + db::bracketedName("NO]M") + " FROM " + db::bracketedName(table) + " WHERE " +
                             db::bracketedName("E;F"))
                      .text(),
                  "Mercè");
    }
}

TEST_F(OldInstallation, AnUnreadableCatalogueRecordBecomesAPlaceholderAndASoundTwinKeepsItsData) {
    writeOldFolder(dataFolder(), 3408);
    // Two records with one number, the second's memo out of its file.
    std::vector<OldField> fields;
    for (const OldTableAt& table : tablesAt(3408))
        if (table.name == "Llibres.dbf") fields = table.fields;
    std::vector<OldRow> rows(2, OldRow(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == "nregistre") rows[0][i] = rows[1][i] = "LLI000007";
        if (fields[i].name == "numero") rows[0][i] = rows[1][i] = 7;
        if (fields[i].name == "títol") rows[0][i] = "Bearn", rows[1][i] = "Còpia malmesa";
        if (fields[i].name == "notes") rows[0][i] = "bona", rows[1][i] = "dolenta";
    }
    writeDbase(dataFolder() + "/Llibres.dbf", fields, rows);
    QByteArray bytes = readFile(dataFolder() + "/Llibres.dbt");
    bytes.truncate(1024);
    writeFile(dataFolder() + "/Llibres.dbt", bytes);
    upgrade();
    EXPECT_THAT(log, Contains("      Registre erroni: LLI000007 -> 7"));
    EXPECT_THAT(log, Contains("     Duplicitat de nregistre: LLI000007 -> ERR000001"));
    EXPECT_EQ(db::scalar("SELECT titol FROM 'Documents.db' WHERE nregistre='LLI000007'").text(), "Bearn");
    const db::Record placeholder = db::first("SELECT * FROM 'Documents.db' WHERE nregistre='ERR000001'");
    EXPECT_EQ(placeholder["titol"].text(), recoveredTitle);
    EXPECT_TRUE(placeholder["revisio"].flag());
    EXPECT_EQ(placeholder["dataalta"].date(), QDate(2025, 3, 10));
}

TEST_F(OldInstallation, AFailedMigrationKeepsTheOldCatalogue) {
    writeOldFolder(dataFolder(), 3408);
    // A catalogue of the new form already there, as a half-done earlier attempt would leave it.
    for (const OldTableAt& table : tablesAt(3441))
        if (table.name == "Documents.db") writeOldTable(dataFolder() + "/Documents.db", table.fields, {}, true);
    upgrade();
    EXPECT_THAT(log, Contains("Error al crear o trasapasar la taula de Documents.db!"));
    EXPECT_THAT(log, Contains("ERR(093) No s'ha pogut actualitzar l'arxiu 'Documents.db'"));
    EXPECT_THAT(log, Contains("AVIS(203) No s'ha pogut actualitzar l'arxiu 'Llibres.dbf'"));
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Llibres.dbf'").integer(), 3);
    EXPECT_EQ(db::scalar("SELECT c FROM 'Installacio.db'").integer(), 3692);
}

TEST_F(OldInstallation, AMissingHistoryFileIsStartedWithTheRun) {
    writeOldFolder(dataFolder(), 3692);
    QFile::remove(applicationFolder() + "/Auxiliar/Historial instal·lacions.txt");
    upgrade();
    EXPECT_EQ(readTextFile(applicationFolder() + "/Auxiliar/Historial instal·lacions.txt"), log.join('\n') + '\n');
    EXPECT_EQ(printed.size(), 1);
}

/// Onto a server, an old installation's mail password is sealed as it is brought in, before any step of the run: the
/// old field, too narrow for a sealed text, is made wide enough.
TEST_F(OldInstallation, TheMailPasswordOfAnOldFolderReachesAServerSealedAsItIsBroughtIn) {
    writeOldFolder(dataFolder(), 3692);
    db::create(newPlace(dataFolder(), "clau", Engine::Server));
    const QString key = newSealingKey();
    importOldTables(dataFolder(), {}, sealedOnTheWay(key));
    const QString stored = db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text();
    EXPECT_TRUE(isSealed(stored)) << stored.toStdString();
    EXPECT_EQ(openSetting("e_correu_password", stored, key), "s3cret");
}

}  // namespace
}  // namespace kelpo::test
