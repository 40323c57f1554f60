#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <atomic>
#include <iostream>
#include <thread>

#include "platform/base/text.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"
#include "support/database_place.h"
#include "support/sample_test.h"
#include "system/soak.h"

namespace kelpo::test {
namespace {

ToolResult setUp(const QStringList& arguments) {
    return runTool(siblingProgram("kelpo-setup"), arguments);
}

class Setup : public ProgramTest {
protected:
    ToolResult run(const QString& command) const { return setUp({command, copies, "--alias", aliasFile()}); }
    const QString copies = applicationFolder() + "/Copies/1", database = db::fileIn(applicationFolder() + "/Dades");
};

TEST_F(Setup, ANewLibraryHasEverySettingAndEveryFileThatItNames) {
    const db::Record row = db::first("SELECT * FROM 'Configuracio.db'");
    QStringList blank, files;
    for (const db::ColumnDef& column : row.columns())
        if (row[column.name].isBlank() && !column.name.startsWith("e_correu")) blank << column.name;
    EXPECT_THAT(blank, ElementsAre("datainventari", "Signatura"));

    for (const db::Record& holder : {row, db::first("SELECT * FROM 'Categories.db'")})
        for (const db::ColumnDef& column : holder.columns())
            if (holder[column.name].text().startsWith('\\'))
                files << resolvePath(inApplicationFolder(holder[column.name].text()));
    EXPECT_THAT(files,
                testing::AllOf(testing::SizeIs(14),
                               testing::Each(testing::Truly([](const QString& file) { return QFile::exists(file); }))));
    EXPECT_EQ(library.count("Prestabilitat.db", "n_dies>0 AND n_prestecs>0"),
              library.count("Categories.db") * library.count("SuportSerie.db"));
    EXPECT_FALSE(QFile::permissions(aliasFile()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Setup, NewOverwritesNeitherADatabaseNorAnAliasFile) {
    const QTemporaryDir other;
    EXPECT_EQ(setUp({"new", applicationFolder(), "--alias", other.filePath("alias")}).exitCode, 1);
    EXPECT_EQ(setUp({"new", other.filePath("new"), "--alias", aliasFile()}).exitCode, 1);
    EXPECT_EQ(setUp({"new", other.filePath("new"), "--sample", "huge"}).exitCode, 2);
    EXPECT_TRUE(QDir(other.path()).isEmpty());
    EXPECT_EQ(library.count("Seguretat.db"), 1);
}

TEST_F(Setup, ABackupInUseHoldsWhatWasCommittedAndRestoreWaitsForTheProgramToEnd) {
    library.addDocument("Abans de la còpia");
    {
        const db::Transaction unfinished;
        library.addDocument("A mig gravar");
        EXPECT_EQ(run("backup").errors, "");
    }
    library.addDocument("Després de la còpia");
    EXPECT_FALSE(readFile(db::fileIn(copies)).contains("Abans"));
    EXPECT_THAT(run("restore").errors, Has("Cal tancar Kèlpo"));

    stop();
    EXPECT_THAT(run("restore").output, Has("kelpo.db.abans"));
    // On a server the copy comes with the indexes that a file lacks, and the opening has none to make.
    db::open(libraryPlace(Alias::read(aliasFile())));
    EXPECT_THAT(missingIndexes(), IsEmpty());
    db::close();
    start(aliasFile());
    EXPECT_THAT(db::texts("SELECT titol FROM 'Documents.db'"), ElementsAre("Abans de la còpia"));
}

TEST_F(Setup, ACopyKilledAsItTookItsTurnHoldsBackNoLaterBackupOrRestore) {
    // The turn of a copy killed before it could write its name in it, a minute ago.
    const auto leftByAKilledCopy = [](const QString& target) {
        QDir().mkpath(QFileInfo(target).path());
        QFile turn(target + ".lock");
        ASSERT_TRUE(turn.open(QIODevice::WriteOnly));
        ASSERT_TRUE(turn.setFileTime(now().addSecs(-60), QFileDevice::FileModificationTime));
    };
    leftByAKilledCopy(db::fileIn(copies));
    EXPECT_EQ(run("backup").exitCode, 0);
    stop();
    leftByAKilledCopy(database);
    EXPECT_THAT(run("restore").output, Has("kelpo.db.abans"));
}

TEST_F(Setup, ADamagedDatabaseNeverReplacesASoundOneInEitherDirection) {
    run("backup");
    stop();
    const QByteArray sound = readFile(db::fileIn(copies)),
                     damaged = QByteArray(sound).replace(sound.size() - 3000, 100, QByteArray(100, 'x'));
    if (librariesAreFiles()) {
        writeFile(database, damaged);
        EXPECT_EQ(run("backup").exitCode, 1);
        EXPECT_TRUE(readFile(db::fileIn(copies)) == sound);
        EXPECT_THAT(readTextFile(copies + "/copies.log"), Has("ERROR"));
    }

    EXPECT_EQ(run("restore").exitCode, 0);
    writeFile(db::fileIn(copies), damaged);
    EXPECT_EQ(run("restore").exitCode, 1);
    EXPECT_NO_THROW(start(aliasFile()));
}

/// The permissions of a file, as in `chmod`.
int modeOf(const QString& file) {
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

/// Every new library has passwords of its own, its master's shown once where it is made, and only its owner may read
/// its database, the database's companions, its backups and its alias file.
TEST(SetupSecrets, EachNewLibraryHasPasswordsOfItsOwnAndFilesOnlyItsOwnerReads) {
    const QTemporaryDir folder;
    QSet<QString> passwords;
    for (const QString name : {"una", "altra"}) {
        const QString library = folder.filePath(name), aliasFile = library + "/alias.conf";
        const ToolResult made = setUp({"new", library});
        ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
        const Alias alias = Alias::read(aliasFile);
        EXPECT_GE(alias["data_password"].size(), 32);
        EXPECT_GE(alias["master_password"].size(), 12);
        passwords << alias["data_password"] << alias["master_password"];
        EXPECT_THAT(made.output, Has("La clau de l'usuari mestre, de codi UXEL, és " + alias["master_password"] +
                                     " (no es tornarà a mostrar, però és a " + aliasFile + ')'));

        const QString database = db::fileIn(library + "/Dades");
        db::open(libraryPlace(alias));
        db::execute("UPDATE 'Configuracio.db' SET nom_biblioteca='Una'");
        EXPECT_EQ(modeOf(database + "-wal"), 0600);
        db::close();
        const QString copies = library + "/Copies/1";
        EXPECT_EQ(setUp({"backup", copies, "--alias", aliasFile}).exitCode, 0);
        EXPECT_EQ(setUp({"restore", copies, "--alias", aliasFile}).exitCode, 0);
        for (const QString& file : {database, aliasFile, db::fileIn(copies)})
            EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
    }
    EXPECT_EQ(passwords.size(), 4);
}

TEST(SetupSample, IsTheSameEachTimeItIsMade) {
    const QTemporaryDir one, two;
    QStringList dumps;
    for (const QTemporaryDir* made : {&one, &two}) {
        const QString folder = made->filePath("biblioteca");
        ASSERT_EQ(setUp({"new", folder, "--sample", "small"}).exitCode, 0);
        const QString key = Alias::read(folder + "/alias.conf")["data_password"];
        // A keyword is sealed with a nonce of its own each time: where it stands sealed is what must be the same.
        const ToolResult dump = runTool("sqlcipher", {db::fileIn(folder + "/Dades")},
                                        ("PRAGMA key='" + key +
                                         "'; UPDATE lectors SET paraula_clau='sealed' WHERE paraula_clau LIKE "
                                         "'segellat1:%'; SELECT * FROM documents; SELECT * FROM lectors; "
                                         "SELECT * FROM prestecs;")
                                            .toUtf8());
        dumps << dump.errors + QString(dump.output).replace(folder, "FOLDER");
    }
    EXPECT_GT(dumps[0].count('\n'), 12'000);
    EXPECT_TRUE(dumps[0] == dumps[1]);
}

TEST_F(SampleTest, IsAsLargeAsPromisedAndMakesSense) {
    // With two issues of each of its four periodicals, and three readers due a letter besides the anonymous one.
    EXPECT_EQ(library.count("Documents.db"), 2008);
    EXPECT_EQ(library.count("Lectors.db"), 504);
    EXPECT_EQ(library.count("Prestecs.db"), 10'000);
    EXPECT_EQ(db::all("SELECT DISTINCT modul FROM 'Documents.db' A, 'SuportSerie.db' B WHERE A.suport=B.suport").size(),
              6u);
    EXPECT_GT(library.count("Prestecs.db", "retornat='No' AND dataretorn<'03/10/2025'"), 10);
    EXPECT_GT(library.count("Lectors.db", "datasancio>'03/10/2025'"), 3);

    const QString twice =
        "SELECT nregistre FROM 'Prestecs.db' WHERE retornat='No' AND %1 datapreste IS NULL GROUP BY nregistre HAVING COUNT(*)>1";
    EXPECT_TRUE(db::exists(twice.arg("")));
    EXPECT_FALSE(db::exists(twice.arg("NOT")));
    EXPECT_FALSE(db::exists(
        "SELECT * FROM 'Prestecs.db' A, 'Documents.db' B, 'Lectors.db' C WHERE A.nregistre=B.nregistre AND A.dni=C.dni "
        "AND (datapreste<B.dataalta OR datapreste<C.dataalta OR d_retornat>'03/10/2025')"));
    logIn(sampleUser, samplePassword);
    EXPECT_TRUE(menuEnabled("menu_prestec2"));
}

TEST(SetupServer, NewAndMovePutALibraryOnAnEmptyServerDatabaseOnlyAndLeaveTheFileAsItWas) {
    const QTemporaryDir folder;
    const QString onServer = folder.filePath("servidor"), inFile = folder.filePath("arxiu");
    const db::Place empty = newPlace(onServer, {}, Engine::Server);
    const ToolResult made = setUp({"new", onServer, "--server", empty.server, "--sample", "small"});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_EQ(setUp({"new", folder.filePath("altra"), "--server", empty.server}).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("altra")));

    ASSERT_EQ(setUp({"new", inFile, "--sample", "small"}).exitCode, 0);
    // A library from before sealed passwords, whose alias file has no key yet.
    Alias old = Alias::read(inFile + "/alias.conf");
    db::open(libraryPlace(old));
    db::execute("UPDATE 'Configuracio.db' SET e_correu_password='s3cret'");
    db::close();
    old.set(sealingKeyLine, {});
    old.replace(inFile + "/alias.conf");
    const QByteArray before = readFile(db::fileIn(inFile + "/Dades"));
    EXPECT_EQ(setUp({"move", inFile, empty.server}).exitCode, 1);
    EXPECT_EQ(Alias::read(inFile + "/alias.conf")["data_server"], "");
    const ToolResult moved = setUp({"move", inFile, newPlace(inFile, {}, Engine::Server).server});
    ASSERT_EQ(moved.exitCode, 0) << moved.errors.toStdString();
    EXPECT_TRUE(readFile(db::fileIn(inFile + "/Dades")) == before);

    for (const QString& library : {onServer, inFile}) {
        const Alias alias = Alias::read(library + "/alias.conf");
        db::open(libraryPlace(alias));
        EXPECT_THAT(missingIndexes(), IsEmpty());
        const QString password = db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text();
        EXPECT_EQ(openSetting("e_correu_password", password, alias[sealingKeyLine]), library == inFile ? "s3cret" : "");
        EXPECT_EQ(isSealed(password), library == inFile);
        EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Documents.db'").integer(), 2008);
        const qint64 last = db::scalar("SELECT MAX(autoindex) FROM 'Prestecs.db'").integer();
        EXPECT_GT(db::insert("Prestecs.db", {{"nregistre", "LLI000001"}}), last);
        db::close();
    }
}

/// Whoever can read the server's disk or its backups finds no password there: a moved library's settings, and those of
/// a restored copy, reach the server sealed from their first write, under a key that the alias file already keeps.
TEST(SetupServer, APasswordReachesTheServerSealedAndItsClearBytesAreNowhereInTheServersFiles) {
    const QTemporaryDir folder;
    OwnServer server;
    const QString library = folder.filePath("biblioteca"), copies = folder.filePath("copies"),
                  aliasFile = library + "/alias.conf";
    const QString password = "Clau-clara-del-correu-7183", visible = "Biblioteca visible 5521", keyword = "KQZJXWV";
    ASSERT_EQ(setUp({"new", library}).exitCode, 0);
    // A library from before sealed passwords, whose alias file has no key yet.
    Alias old = Alias::read(aliasFile);
    db::open(libraryPlace(old));
    db::execute("UPDATE 'Configuracio.db' SET e_correu_password=:password, nom_biblioteca=:name",
                {{"password", password}, {"name", visible}});
    db::insert("Lectors.db", {{"dni", "0000000007"}, {"cognoms", "Puig"}, {"paraula_clau", keyword}});
    db::close();
    old.set(sealingKeyLine, {});
    old.replace(aliasFile);
    ASSERT_EQ(setUp({"backup", copies, "--alias", aliasFile}).exitCode, 0);

    const QString database = server.newDatabase();
    const ToolResult moved = setUp({"move", library, database});
    ASSERT_EQ(moved.exitCode, 0) << moved.errors.toStdString();
    const ToolResult restored = setUp({"restore", copies, "--alias", aliasFile});
    ASSERT_EQ(restored.exitCode, 0) << restored.errors.toStdString();
    const Alias alias = Alias::read(aliasFile);
    db::open(libraryPlace(alias));
    const QString stored = db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text(),
                  storedKeyword = db::scalar("SELECT paraula_clau FROM 'Lectors.db' WHERE dni='0000000007'").text();
    db::close();
    EXPECT_TRUE(isSealed(stored));
    EXPECT_EQ(openSetting("e_correu_password", stored, alias[sealingKeyLine]), password);
    EXPECT_EQ(openSetting(keywordColumn, storedKeyword, alias[sealingKeyLine]), keyword);

    const ToolResult checkpoint = runTool("psql", {"-X", "-q", database}, "CHECKPOINT;");
    ASSERT_EQ(checkpoint.exitCode, 0) << checkpoint.errors.toStdString();
    server.halt();
    QStringList holding, showing;
    for (QDirIterator file(server.clusterFolder(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QByteArray bytes = readFile(file.next());
        if (bytes.contains(password.toUtf8()) || bytes.contains(keyword.toUtf8())) holding << file.filePath();
        if (bytes.contains(visible.toUtf8())) showing << file.filePath();
    }
    EXPECT_THAT(holding, IsEmpty());
    // The search reads the tables and the log: the library's name, which is no secret, is there in the clear.
    EXPECT_THAT(showing, Not(IsEmpty()));
}

/// A copy that kept its secrets in the clear, as one made while the alias file had no key, comes back into the file
/// with them sealed under the key that the alias file keeps now, as it would reach a server.
TEST(SetupRestore, ACopyWithClearSecretsComesBackSealed) {
    const QTemporaryDir folder;
    const QString library = folder.filePath("biblioteca"), copies = folder.filePath("copies"),
                  aliasFile = library + "/alias.conf";
    ASSERT_EQ(setUp({"new", library}).exitCode, 0);
    const Alias alias = Alias::read(aliasFile);
    const auto stored = [&] {
        db::open(libraryPlace(alias));
        const std::pair<QString, QString> secrets{
            db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text(),
            db::scalar("SELECT paraula_clau FROM 'Lectors.db' WHERE dni='0000000007'").text()};
        db::close();
        return secrets;
    };
    db::open(libraryPlace(alias));
    db::execute("UPDATE 'Configuracio.db' SET e_correu_password='s3cret'");
    db::insert("Lectors.db", {{"dni", "0000000007"}, {"cognoms", "Puig"}, {"paraula_clau", "KQZJ"}});
    db::close();
    ASSERT_EQ(setUp({"backup", copies, "--alias", aliasFile}).exitCode, 0);
    ASSERT_EQ(stored().second, "KQZJ");

    ASSERT_EQ(setUp({"restore", copies, "--alias", aliasFile}).exitCode, 0);
    const auto [password, keyword] = stored();
    EXPECT_TRUE(isSealed(password) && isSealed(keyword)) << password.toStdString() << ' ' << keyword.toStdString();
    EXPECT_EQ(openSetting("e_correu_password", password, alias[sealingKeyLine]), "s3cret");
    EXPECT_EQ(openSetting(keywordColumn, keyword, alias[sealingKeyLine]), "KQZJ");
}

/// The library that ./run makes keeps its alias file with the user's configuration, not in its folder.
TEST(SetupMove, TakesTheUsersAliasFileForAFolderWithoutOneButOnlyForTheLibraryInIt) {
    const QTemporaryDir folder;
    const QString library = folder.filePath("biblioteca"), users = folder.filePath("config/alias.conf");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("config")) && QDir().mkpath(folder.filePath("altra")));
    ASSERT_EQ(setUp({"new", library, "--alias", users}).exitCode, 0);
    qputenv("KELPO_ALIAS", users.toUtf8());
    auto unset = qScopeGuard([] { qunsetenv("KELPO_ALIAS"); });

    const ToolResult elsewhere = setUp({"move", folder.filePath("altra"), "dbname=kelpo"});
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_THAT(elsewhere.errors.toStdString(), testing::HasSubstr("és el de la biblioteca de"));

    const QString server = newPlace(library, {}, Engine::Server).server;
    const ToolResult moved = setUp({"move", library, server});
    EXPECT_THAT(moved.errors.toStdString(),
                testing::AllOf(Not(testing::HasSubstr("No es troba")), Not(testing::HasSubstr("és el de la"))));
    EXPECT_EQ(moved.exitCode, 0) << moved.errors.toStdString();
    EXPECT_EQ(Alias::read(users)["data_server"], server);
}

/// A move cut off at any moment leaves the file as it was, and the alias file on the file or on a whole copy; and the
/// next move of the library onto the same database ends it, in place of the copy that the one cut off left there. A
/// password sealed on the server always opens with the alias file's key.
TEST(SetupMove, AMoveKilledAtAnyMomentIsEndedByTheNextOne) {
    const QTemporaryDir folder;
    const QString library = folder.filePath("biblioteca"), aliasFile = library + "/alias.conf";
    ASSERT_EQ(setUp({"new", library, "--sample", "small"}).exitCode, 0);
    Alias old = Alias::read(aliasFile);
    db::open(libraryPlace(old));
    db::execute("UPDATE 'Configuracio.db' SET e_correu_password='s3cret'");
    const std::map<QString, qint64> rows{{"Documents.db", db::scalar("SELECT COUNT(*) FROM 'Documents.db'").integer()},
                                         {"Lectors.db", db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer()},
                                         {"Prestecs.db", db::scalar("SELECT COUNT(*) FROM 'Prestecs.db'").integer()}};
    db::close();
    old.set(sealingKeyLine, {});
    old.replace(aliasFile);
    const QByteArray file = readFile(db::fileIn(library + "/Dades")), unmoved = readFile(aliasFile);

    // What a database on the server holds: the same rows as the file, and the password that the alias key opens.
    const auto expectWholeCopy = [&](const QString& server) {
        const Alias alias = Alias::read(aliasFile);
        db::open(libraryPlace(alias));
        for (const auto& [table, count] : rows)
            EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM '" + table + "'").integer(), count) << table.toStdString();
        const QString stored = db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text();
        EXPECT_EQ(openSetting("e_correu_password", stored, alias[sealingKeyLine]), "s3cret");
        EXPECT_TRUE(isSealed(stored));
        db::close();
        EXPECT_EQ(runTool("psql", {"-X", "-A", "-t", server}, "SELECT to_regclass('_kelpo_unfinished_move');")
                      .output.trimmed(),
                  "");
    };

    // An alias file that cannot take the server's line leaves a copy that nothing names, which is this move's own:
    // another library's move refuses it, and the next move of this one makes it again.
    const QString unfinished = newPlace(library, {}, Engine::Server).server;
    Alias withKey = old;
    withKey.set(sealingKeyLine, newSealingKey());
    withKey.replace(aliasFile);
    const QByteArray keyed = readFile(aliasFile);
    ASSERT_TRUE(QDir().mkpath(aliasFile + ".nou/tapat"));
    const ToolResult cut = setUp({"move", library, unfinished});
    ASSERT_EQ(cut.exitCode, 1);
    ASSERT_TRUE(QDir(aliasFile + ".nou").removeRecursively());
    const QString other = folder.filePath("altra");
    ASSERT_EQ(setUp({"new", other}).exitCode, 0);
    const ToolResult refused = setUp({"move", other, unfinished});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.errors.toStdString(), testing::HasSubstr("d'una altra biblioteca"));
    EXPECT_THAT(refused.errors.toStdString(), Not(testing::HasSubstr("no s'ha tocat")));
    EXPECT_EQ(Alias::read(aliasFile)["data_server"], "");
    const ToolResult resumed = setUp({"move", library, unfinished});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.errors.toStdString();
    EXPECT_THAT(resumed.output.toStdString(), testing::HasSubstr("va deixar a mitges"));
    expectWholeCopy(unfinished);

    // The length of a whole move, when the key is there already.
    writeFile(aliasFile, keyed);
    QElapsedTimer clock;
    clock.start();
    const QString whole = newPlace(library, {}, Engine::Server).server;
    const ToolResult first = setUp({"move", library, whole});
    const qint64 length = clock.elapsed();
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    expectWholeCopy(whole);

    const quint32 seed = QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);
    const int rounds = 30;
    int onTheFile = 0, replaced = 0, onTheServer = 0, ended = 0;
    for (int round = 0; round < rounds; ++round) {
        const int moment = int(random.bounded(length));
        SCOPED_TRACE(QString("seed %1, round %2, killed after %3 ms").arg(seed).arg(round).arg(moment).toStdString());
        // Half the rounds with the key in the alias file already, half without.
        writeFile(aliasFile, round % 2 ? keyed : unmoved);
        const QString server = newPlace(library, {}, Engine::Server).server;
        QProcess move;
        move.start(siblingProgram("kelpo-setup"), {"move", library, server});
        ASSERT_TRUE(move.waitForStarted());
        if (move.waitForFinished(moment)) {
            ++ended;
        } else {
            move.kill();
            move.waitForFinished();
        }
        EXPECT_TRUE(readFile(db::fileIn(library + "/Dades")) == file);
        const QString pointed = Alias::read(aliasFile)["data_server"];
        ASSERT_THAT(pointed, testing::AnyOf(QString(), server));
        if (!pointed.isEmpty()) {
            // The library that the desks open there is theirs: a move with the alias file of before refuses it.
            const QString author = QString("Autora de la ronda %1").arg(round);
            db::open(libraryPlace(Alias::read(aliasFile)));
            db::insert("Autor.db", {{"nom", author}});
            db::close();
            const QString before = folder.filePath("abans.conf");
            writeFile(before, round % 2 ? keyed : unmoved);
            const ToolResult late = setUp({"move", library, server, "--alias", before});
            EXPECT_EQ(late.exitCode, 1);
            EXPECT_THAT(late.errors.toStdString(), testing::HasSubstr("ja té taules, i no s'ha tocat"));
            EXPECT_THAT(late.output.toStdString(), Not(testing::HasSubstr("va deixar a mitges")));
            EXPECT_EQ(runTool("psql", {"-X", "-A", "-t", server},
                              "SELECT COUNT(*) FROM autor WHERE nom LIKE 'Autora de la ronda %';")
                          .output.trimmed(),
                      "1");
            // Cut off after the alias file came to point at the server, the next move only says so.
            EXPECT_THAT(setUp({"move", library, server}).errors.toStdString(),
                        testing::HasSubstr("ja és en un servidor"));
            expectWholeCopy(server);
            ++onTheServer;
            continue;
        }
        // A password that reached the server opens with the key that the alias file kept before it was sealed.
        const ToolResult left =
            runTool("psql", {"-X", "-A", "-t", server}, "SELECT e_correu_password FROM configuracio;");
        if (const QString stored = left.output.trimmed(); !stored.isEmpty()) {
            EXPECT_TRUE(isSealed(stored));
            EXPECT_EQ(openSetting("e_correu_password", stored, Alias::read(aliasFile)[sealingKeyLine]), "s3cret");
        }

        ++onTheFile;
        const ToolResult again = setUp({"move", library, server});
        ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
        replaced += again.output.contains("va deixar a mitges");
        EXPECT_EQ(Alias::read(aliasFile)["data_server"], server);
        EXPECT_TRUE(readFile(db::fileIn(library + "/Dades")) == file);
        expectWholeCopy(server);
    }
    std::cout << QString(
                     "A move of %1 ms, %2 rounds (seed %3): %4 ended before the kill; the alias file was left on the "
                     "file %5 times, %6 of them with an unfinished copy that the next move replaced, and on the "
                     "server %7 times.\n")
                     .arg(length)
                     .arg(rounds)
                     .arg(seed)
                     .arg(ended)
                     .arg(onTheFile)
                     .arg(replaced)
                     .arg(onTheServer)
                     .toStdString();
}

/// Whether a move's copy on the server still bears the mark that lets the next move of the library replace it.
bool bearsMoveMark(const QString& server) {
    return runTool("psql", {"-X", "-A", "-t", server}, "SELECT to_regclass('_kelpo_unfinished_move');")
               .output.trimmed() != "";
}

/// A library in a file, whichever the engine of the run.
class FileLibrary : public ProgramTest {
protected:
    FileLibrary() : ProgramTest({}, Engine::File) {}
};

/// Once the alias file names the server, the desks work on the library there: a move run again with an alias file of
/// before the move (a copy kept aside, or another desk's: the same file, the same key) refuses it and touches nothing.
/// So whether the move ended, or was killed the moment its alias file came to name the server, before it took its
/// mark from the copy: the program's opening takes it.
TEST_F(FileLibrary, NoMoveReplacesItOnceTheAliasFileNamesTheServer) {
    stop();
    const QByteArray before = readFile(aliasFile());
    const QString kept = applicationFolder() + "/alias-abans.conf";
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed as the alias file came to name the server" : "ended");
        writeFile(aliasFile(), before);
        const QString server = newPlace(applicationFolder() + "/Dades", {}, Engine::Server).server;
        QProcess move;
        move.start(siblingProgram("kelpo-setup"), {"move", applicationFolder(), server});
        ASSERT_TRUE(move.waitForStarted());
        while (killed && move.state() == QProcess::Running && Alias::read(aliasFile())["data_server"].isEmpty()) {
        }
        if (killed) move.kill();
        ASSERT_TRUE(move.waitForFinished());
        ASSERT_EQ(Alias::read(aliasFile())["data_server"], server);
        // The kill came while the move still had its mark to take.
        ASSERT_EQ(bearsMoveMark(server), killed);

        start(aliasFile());
        EXPECT_FALSE(bearsMoveMark(server));
        const QString card = library.addReader("Després", "del trasllat");
        stop();
        writeFile(kept, before);
        const ToolResult again = setUp({"move", applicationFolder(), server, "--alias", kept});
        EXPECT_EQ(again.exitCode, 1);
        EXPECT_THAT(again.errors.toStdString(), testing::HasSubstr("ja té taules, i no s'ha tocat"));
        EXPECT_THAT(again.output.toStdString(), Not(testing::HasSubstr("va deixar a mitges")));
        EXPECT_TRUE(readFile(kept) == before);
        start(aliasFile());
        EXPECT_EQ(library.count("Lectors.db", "dni='" + card + "'"), 1);
        stop();
    }
}

/// The authors of a database file, read from a copy of it and of its logs, so that the file itself stays as it is.
QStringList authorsIn(const QString& file, const QString& password) {
    const QTemporaryDir copy;
    for (const QString log : {"", "-wal", "-shm"})
        if (QFileInfo::exists(file + log)) QFile::copy(file + log, db::fileIn(copy.path()) + log);
    db::open(copy.path(), password);
    const QStringList authors = db::texts("SELECT nom FROM 'Autor.db' ORDER BY nom");
    db::close();
    return authors;
}

/// Writes an author as a desk that dies straight after does, leaving the row in the database's log alone.
void writeAndDie(const QString& database, const QString& password, const QString& author) {
    QProcess shell;
    shell.start("sqlcipher", {database});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write(QString("PRAGMA key='%1';\nINSERT INTO autor (nom) VALUES ('%2');\nSELECT 'escrit';\n")
                    .arg(password, author)
                    .toUtf8());
    QByteArray told;
    while (!told.contains("escrit") && shell.waitForReadyRead(10'000)) told += shell.readAllStandardOutput();
    shell.kill();
    shell.waitForFinished();
    ASSERT_TRUE(told.contains("escrit")) << shell.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(database + "-wal"));
}

/// A restore is killed at random moments, and whenever a watcher sees no database in the folder (there must be no
/// such moment), with the last rows of the database in its log as a desk that died leaves them: the library opens
/// each time, with the old rows or the copy's, and once it has the copy's, the old database is kept with all of them.
TEST_F(FileLibrary, ARestoreKilledAtAnyMomentLeavesTheOldDatabaseOrTheRestoredOne) {
    db::insert("Autor.db", {{"nom", "De la còpia"}});
    stop();
    const QString copies = applicationFolder() + "/Copies/1";
    ASSERT_EQ(setUp({"backup", copies, "--alias", aliasFile()}).exitCode, 0);
    const db::Place place = libraryPlace(Alias::read(aliasFile()));
    const QString database = db::fileIn(place.folder);
    const QStringList restored = authorsIn(database, place.password);
    ASSERT_THAT(restored, testing::Contains("De la còpia"));

    std::atomic<qint64> restoring = 0;
    std::atomic<int> gone = 0;
    std::atomic<bool> watching = true;
    std::thread watcher([&] {
        const QByteArray name = QFile::encodeName(database);
        while (watching)
            if (::access(name.constData(), F_OK) != 0) {
                ++gone;
                if (const qint64 process = restoring) ::kill(pid_t(process), SIGKILL);
            }
    });
    const auto stopWatching = qScopeGuard([&] {
        watching = false;
        watcher.join();
    });

    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(setUp({"restore", copies, "--alias", aliasFile()}).exitCode, 0);
    const qint64 length = clock.elapsed();
    const quint32 seed = QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);
    int killed = 0, old = 0;
    for (int round = 0; round < rounds(30, 1000) && !HasFailure(); ++round) {
        // Even rounds are killed only by the watcher.
        const int moment = round % 2 ? int(random.bounded(length + 1)) : -1;
        SCOPED_TRACE(QString("seed %1, round %2, killed after %3 ms").arg(seed).arg(round).arg(moment).toStdString());
        writeAndDie(database, place.password, QString("De la ronda %1").arg(round, 3, 10, QChar('0')));
        const QStringList before = authorsIn(database, place.password);
        ASSERT_NE(before, restored);

        QProcess restore;
        restore.start(siblingProgram("kelpo-setup"), {"restore", copies, "--alias", aliasFile()});
        ASSERT_TRUE(restore.waitForStarted());
        restoring = restore.processId();
        if (!restore.waitForFinished(moment)) {
            restore.kill();
            restore.waitForFinished();
            ++killed;
        }
        restoring = 0;
        const QStringList now = authorsIn(database, place.password);
        EXPECT_TRUE(now == before || now == restored) << now.join(", ").toStdString();
        if (now == before) {
            ++old;
            continue;
        }
        QStringList kept = QDir(place.folder).entryList({"kelpo.db.abans-*"}, QDir::Files, QDir::Name);
        kept.removeIf([](const QString& name) {
            return name.endsWith("-wal") || name.endsWith("-shm") || name.endsWith("-journal");
        });
        ASSERT_THAT(kept, Not(IsEmpty()));
        EXPECT_EQ(authorsIn(place.folder + '/' + kept.last(), place.password), before);
    }
    EXPECT_EQ(gone, 0);
    std::cout << QString(
                     "A restore of %1 ms, killed %2 times (seed %3): %4 times it had not replaced the database yet.\n")
                     .arg(length)
                     .arg(killed)
                     .arg(seed)
                     .arg(old)
                     .toStdString();
}

/// What the server's own shell gives for a statement.
QString onServer(const QString& server, const QString& sql) {
    return runTool("psql", {"-X", "-A", "-t", "-v", "ON_ERROR_STOP=1", server}, sql.toUtf8()).output.trimmed();
}

/// A move's copy still under way is the next move's to replace. Once whole and checked, an alias file may come to name
/// it at any moment, and the desks work there: a move cut off then leaves a copy that no later move replaces, not even
/// one run with an alias file of before the move while no desk has opened the library there yet. Such a move comes to
/// name the copy too while the file is as it was copied, and otherwise refuses and touches nothing.
TEST(SetupMove, OnceItsCopyIsWholeNoMoveReplacesIt) {
    const QTemporaryDir folder;
    const QString library = folder.filePath("biblioteca"), aliasFile = library + "/alias.conf",
                  before = folder.filePath("abans.conf");
    ASSERT_EQ(setUp({"new", library, "--sample", "small"}).exitCode, 0);
    const QByteArray unmoved = readFile(aliasFile);
    ASSERT_FALSE(Alias::read(aliasFile)[sealingKeyLine].isEmpty());
    const QString onTheServer = "SELECT COUNT(*) FROM autor WHERE nom = 'Escrit al servidor';";
    const auto writeInTheFile = [&] {
        db::open(libraryPlace(Alias::read(before)));
        db::insert("Autor.db", {{"nom", "Escrit a l'arxiu"}});
        db::close();
    };

    // Killed while its copy was under way, before it was checked: the next move replaces it, as its own.
    {
        const QString underWay = "SELECT COUNT(*) FROM _kelpo_unfinished_move WHERE copied IS NULL;";
        // On a busy machine a move may end, or check its copy, before it is seen under way: it is then tried again on
        // a new database, with the alias file of before.
        QString server;
        for (int attempt = 0; attempt < 10 && (server.isEmpty() || onServer(server, underWay) != "1"); ++attempt) {
            writeFile(aliasFile, unmoved);
            server = newPlace(library, {}, Engine::Server).server;
            QProcess move;
            move.start(siblingProgram("kelpo-setup"), {"move", library, server});
            ASSERT_TRUE(move.waitForStarted());
            while (onServer(server, underWay) != "1" && !move.waitForFinished(0)) {
            }
            move.kill();
            move.waitForFinished();
        }
        ASSERT_EQ(onServer(server, underWay), "1");
        ASSERT_EQ(Alias::read(aliasFile)["data_server"], "");
        const ToolResult again = setUp({"move", library, server});
        EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
        EXPECT_THAT(again.output.toStdString(), testing::HasSubstr("va deixar a mitges"));
        EXPECT_EQ(Alias::read(aliasFile)["data_server"], server);
        EXPECT_FALSE(bearsMoveMark(server));
    }

    // Killed the moment its alias file came to name the server; a desk writes there at once, and then a move runs
    // with the alias file of before: while the file is as it was copied, that alias file comes to name the copy too;
    // once a desk that still had it wrote in the file, the move refuses. Nothing written is lost.
    for (const bool fileWritten : {false, true}) {
        SCOPED_TRACE(fileWritten ? "the file written since" : "the file as it was copied");
        writeFile(aliasFile, unmoved);
        writeFile(before, unmoved);
        const QString server = newPlace(library, {}, Engine::Server).server;
        QProcess move;
        move.start(siblingProgram("kelpo-setup"), {"move", library, server});
        ASSERT_TRUE(move.waitForStarted());
        while (Alias::read(aliasFile)["data_server"].isEmpty() && !move.waitForFinished(0)) {
        }
        move.kill();
        move.waitForFinished();
        ASSERT_EQ(Alias::read(aliasFile)["data_server"], server);
        ASSERT_TRUE(bearsMoveMark(server));
        onServer(server, "INSERT INTO autor (nom) VALUES ('Escrit al servidor');");
        if (fileWritten) writeInTheFile();

        const ToolResult late = setUp({"move", library, server, "--alias", before});
        EXPECT_THAT(late.output.toStdString(), Not(testing::HasSubstr("va deixar a mitges")));
        if (fileWritten) {
            EXPECT_EQ(late.exitCode, 1);
            EXPECT_THAT(late.errors.toStdString(), testing::AllOf(testing::HasSubstr("s'ha escrit a l'arxiu de dades"),
                                                                  testing::HasSubstr("No s'ha tocat res")));
            EXPECT_TRUE(readFile(before) == unmoved);
            EXPECT_TRUE(bearsMoveMark(server));
        } else {
            EXPECT_EQ(late.exitCode, 0) << late.errors.toStdString();
            EXPECT_THAT(late.output.toStdString(), testing::HasSubstr("No es torna a copiar"));
            EXPECT_EQ(Alias::read(before)["data_server"], server);
            EXPECT_FALSE(bearsMoveMark(server));
        }
        EXPECT_EQ(onServer(server, onTheServer), "1");
        Alias onTheFile = Alias::read(aliasFile);
        onTheFile.set("data_server", {});
        db::open(libraryPlace(onTheFile));
        EXPECT_EQ(db::count("SELECT COUNT(*) FROM 'Autor.db' WHERE nom=:nom", {{"nom", "Escrit a l'arxiu"}}),
                  fileWritten ? 1 : 0);
        db::close();
    }
}

/// Whatever sorts them, the engine or the program, and whichever the engine, texts come in one order.
TEST_F(SampleTest, TitlesAndNamesComeInTheOneDictionaryOrder) {
    for (const auto& [table, column] : {std::pair{"Documents.db", "titol"},
                                        {"Documents.db", "autor"},
                                        {"Lectors.db", "cognoms"},
                                        {"Lectors.db", "nom"},
                                        {"Documents.db", "editorial"}}) {
        SCOPED_TRACE(column);
        const QString from = QString(" FROM '%1'").arg(table);
        // A distinct selection is sorted by the engine, a plain one by the program.
        const QStringList distinct = db::texts(QString("SELECT DISTINCT %1").arg(column) + from),
                          plain = db::texts(QString("SELECT %1").arg(column) + from + " ORDER BY " + column);
        ASSERT_GT(distinct.size(), 5);
        EXPECT_TRUE(std::ranges::adjacent_find(distinct, [](const QString& a, const QString& b) {
                        return !dictionaryLess(a, b);
                    }) == distinct.end());
        EXPECT_TRUE(std::ranges::is_sorted(plain, dictionaryLess));
        const QString middle = distinct[distinct.size() / 2];
        EXPECT_EQ(db::scalar(QString("SELECT COUNT(*)") + from + QString(" WHERE %1<:middle").arg(column),
                             {{"middle", middle}})
                      .integer(),
                  std::ranges::count_if(
                      plain, [&](const QString& text) { return !text.isEmpty() && dictionaryLess(text, middle); }));
        EXPECT_EQ(db::scalar(QString("SELECT MAX(%1)").arg(column) + from).text(), distinct.last());
        EXPECT_EQ(db::scalar(QString("SELECT MIN(%1)").arg(column) + from + QString(" WHERE %1>''").arg(column)).text(),
                  distinct.value(distinct.first().isEmpty() ? 1 : 0));
    }
}

}  // namespace
}  // namespace kelpo::test
