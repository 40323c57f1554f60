#include <unistd.h>

#include <random>

#include "platform/database/engine/connection.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "support/database_place.h"
#include "support/program_test.h"
#include "system/disk_faults.h"
#include "system/soak.h"
#include "system/strikes.h"

namespace kelpo::test {
namespace {

class Faults : public ProgramTest {
protected:
    explicit Faults(Engine engine = Engine::OfTheRun) : ProgramTest({}, engine) {}

    void addDocumentsAndReaders(int count) {
        db::transaction([&] {
            while (count-- > 0) {
                library.addDocument("Solitud");
                library.addReader("Puig", "Marta");
            }
        });
    }

    /// How far a document has come: untouched, lent, returned late, renumbered, deleted. -1 for anything in between.
    int stageOf(int number) const {
        const QString former = QString::asprintf("nregistre='LLI%06d'", number),
                      later = QString::asprintf("nregistre='LLI%06d'", 500'000 + number);
        const QList<int> state{library.count("Documents.db", former),
                               library.count("Prestecs.db", former + " AND retornat='No'"),
                               library.count("Prestecs.db", former + " AND retornat='Si'"),
                               library.count("Documents.db", later),
                               library.count("Prestecs.db", later),
                               library.reader(QString::asprintf("%010d", number))["datasancio"].date() > today()};
        const QList<QList<int>> stages{
            {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1}};
        return int(stages.indexOf(state));
    }

    void startOtherDesk(QProcess& desk, const QString& task, int one, int other, const QString& alias = {}) const {
        test::startOtherDesk(desk, alias.isEmpty() ? aliasFile() : alias,
                             {task, QString::number(one), QString::number(other)});
    }

    /// Runs `act` with no room left on the disk, and expects the box that says so.
    void onAFullDisk(const Handler& act) {
        expectBox("disc", Ok, makeRoom);
        fillTheDisk();
        act();
        makeRoom();
    }

    const QString data = applicationFolder() + "/Dades", password = modul_dades->alias["data_password"];
    const db::Place place = libraryPlace(modul_dades->alias);
};

TEST_F(Faults, KilledAtAnyMomentNoConfirmedActionIsLostAndNoneIsHalfDone) {
    constexpr int batch = 4;
    const int kills = rounds(8, 1000);
    addDocumentsAndReaders(kills * batch);
    stop();
    std::mt19937 random(seed());
    for (int first = 1; first < kills * batch; first += batch) {
        QProcess desk;
        startOtherDesk(desk, "cycle", first, first + batch - 1);
        std::map<int, int> confirmed;
        const auto readProgress = [&] {
            const QByteArrayList words = desk.readLine().trimmed().split(' ');
            confirmed[words[0].toInt()] = words.value(1).toInt();
        };
        // Let some stages pass, then strike within about the time that the last one took.
        QElapsedTimer stage;
        for (int lines = 3 + random() % 10; lines > 0; --lines) {
            if (lines == 2) stage.start();
            while (!desk.canReadLine())
                ASSERT_TRUE(desk.waitForReadyRead(120'000)) << desk.readAllStandardError().toStdString();
            readProgress();
        }
        QThread::usleep(random() % (stage.nsecsElapsed() / 1000 + 1000));
        desk.kill();
        desk.waitForFinished();
        while (desk.canReadLine()) readProgress();

        ASSERT_NO_THROW(db::verify(place));
        db::open(place);
        for (const auto& [number, told] : confirmed)
            ASSERT_THAT(stageOf(number), testing::AnyOf(told, told + 1)) << number;
        db::close();
    }
}

TEST_F(Faults, EightDesksOnTwentyDocumentsNeverLendOneTwiceNorLoseAReservationNorFindTheDatabaseLocked) {
    addDocumentsAndReaders(20);
    const int readersBefore = library.count("Lectors.db");
    QProcess desks[8];
    for (int index = 0; QProcess & desk : desks)
        startOtherDesk(desk, "compete", int(seed()) + ++index, rounds(1200, 20'000) / 8);
    int reservationsMade = 0, readersMade = 0;
    for (QProcess& desk : desks) {
        EXPECT_TRUE(desk.waitForFinished(-1) && desk.exitStatus() == QProcess::NormalExit);
        EXPECT_EQ(desk.exitCode(), 0) << desk.readAllStandardError().toStdString();
        const QList<QByteArray> made = desk.readAllStandardOutput().trimmed().split(' ');
        reservationsMade += made.value(0).toInt();
        readersMade += made.value(1).toInt();
    }
    // Card numbers are keys: two desks that took one number would have failed.
    EXPECT_EQ(library.count("Lectors.db"), readersBefore + readersMade);
    EXPECT_EQ(library.count("Prestecs.db", "NOT datareserv IS NULL"), reservationsMade);
    for (int number = 1; number <= 20; ++number)
        EXPECT_LE(library.count("Prestecs.db", QString::asprintf("nregistre='LLI%06d' AND retornat='No' AND NOT "
                                                                 "datapreste IS NULL",
                                                                 number)),
                  1)
            << number;
    const int returned = library.count("Prestecs.db", "retornat='Si' AND NOT datapreste IS NULL"),
              reserved = library.count("Prestecs.db", "NOT datareserv IS NULL");
    EXPECT_GT(returned, 20);
    EXPECT_GT(reserved, 20);
    RecordProperty("loans returned", returned);
    RecordProperty("reservations", reserved);
}

TEST_F(Faults, AServerThatStopsAndStartsCostsTheDesksTheActionsOfThatMomentAndNoHalfOne) {
    OwnServer server;
    stop();
    const QTemporaryDir folder;
    const QString alias = folder.filePath("alias.conf");
    QString novel, other, marta;
    createLibrary(
        folder.filePath("biblioteca"), alias,
        [&] {
            library.addUser("ANNA", "clau");
            addDocumentsAndReaders(20);
            novel = library.addDocument("Solitud");
            other = library.addDocument("Pa negre");
            marta = library.addReader("Puig", "Marta");
        },
        server.newDatabase());
    db::close();
    start(alias);
    logInAgain();
    QProcess rival;
    startOtherDesk(rival, "compete", int(seed()), rounds(400, 4000), alias);

    auto desk = open("menu_prestec2").scan("Edit1", marta).scan("Edit2", novel);
    // Once the rival has registered a reader, it is at work.
    QElapsedTimer waiting;
    waiting.start();
    for (; library.count("Lectors.db", "cognoms='Nou'") == 0;) {
        ASSERT_LT(waiting.elapsed(), 60'000) << rival.readAllStandardError().toStdString();
        QThread::msleep(20);
    }
    server.halt();
    expectBox("No hi ha connexió amb el servidor");
    desk.scan("Edit2", other);
    EXPECT_EQ(desk.text("Edit2"), other);
    QThread::msleep(500);
    server.resume();
    desk.press("Enter");
    EXPECT_EQ(library.count("Prestecs.db", "retornat='No' AND dni=" + db::quoted(marta)), 2);

    if (rival.state() != QProcess::NotRunning) rival.waitForFinished(-1);
    EXPECT_EQ(rival.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(rival.exitCode(), 0) << rival.readAllStandardError().toStdString();
    EXPECT_GT(rival.readAllStandardOutput().trimmed().split(' ').value(2).toInt(), 0);
    EXPECT_EQ(library.count("Prestecs.db", "NOT datapreste IS NULL AND dataretorn IS NULL"), 0);
    EXPECT_FALSE(
        db::exists("SELECT nregistre FROM 'Prestecs.db' WHERE retornat='No' AND NOT datapreste IS NULL "
                   "GROUP BY nregistre HAVING COUNT(*)>1"));
}

/// The faults that only a file meets, on a file whatever the run's engine.
class FaultsOfAFile : public Faults {
protected:
    FaultsOfAFile() : Faults(Engine::File) {}
};

TEST_F(FaultsOfAFile, OnAFullDiskTheCardStaysAsTypedAndIsSavedOnceThereIsRoom) {
    const QString novel = library.addDocument("Solitud");
    auto card = open("menu_registre").type("Biblioteca_titol", "Drames rurals");
    onAFullDisk([&] { card.press("Ctrl+G"); });

    EXPECT_EQ(card.text("Biblioteca_titol"), "Drames rurals");
    EXPECT_EQ(library.document(novel)["titol"], "Solitud");
    card.press("Ctrl+G");
    EXPECT_EQ(library.document(novel)["titol"], "Drames rurals");
}

TEST_F(FaultsOfAFile, OnAFullDiskTheDesksKeepTheScannedNumberAndActOnceThereIsRoom) {
    const QString novel = library.addDocument("Solitud"), marta = library.addReader("Puig", "Marta");
    // One document is lent, brought back, then consulted in the reading room.
    for (const auto& [item, field, written] : {std::tuple{"menu_prestec2", "Edit2", "retornat='No'"},
                                               {"menu_devolucio", "Edit1", "retornat='Si'"},
                                               {"menu_consultes_sala", "Edit1", "NOT dataconsulta IS NULL"}}) {
        SCOPED_TRACE(item);
        auto desk = open(item);
        if (field == QString("Edit2")) desk.scan("Edit1", marta);
        onAFullDisk([&] { desk.scan(field, novel); });
        EXPECT_EQ(desk.text(field), novel);
        EXPECT_EQ(library.count("Prestecs.db", written), 0);
        desk.press("Enter");
        EXPECT_EQ(library.count("Prestecs.db", written), 1);
    }
}

TEST_F(FaultsOfAFile, ADamagedPageIsReportedAndTheCardStaysAsTyped) {
    library.addDocument("Solitud");
    const int page = db::connection()
                         .driver()
                         .run("SELECT rootpage FROM sqlite_master WHERE name LIKE 'documents_by_dataalta%'")
                         .integer();
    stop();
    writeFile(db::fileIn(data), readFile(db::fileIn(data)).replace((page - 1) * 1024 + 500, 8, "damaged!"));
    start(aliasFile());
    logInAgain();

    expectBox("malmes");
    auto card = open("menu_registre")
                    .type("DateTimePicker1", "05/06/2021")
                    .type("Biblioteca_titol", "Drames rurals")
                    .press("Ctrl+G");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Drames rurals");
    EXPECT_TRUE(card.press("Esc").isEnabled("BtnSortir"));
}

TEST_F(FaultsOfAFile, OnADatabaseThatMayOnlyBeReadTheCardStaysAsTyped) {
    library.addDocument("Solitud");
    const ReadOnlyDatabase readOnly(*this, aliasFile());
    expectBox("permisos");
    auto card = open("menu_registre").type("Biblioteca_titol", "Drames rurals").press("Ctrl+G");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Drames rurals");
    EXPECT_TRUE(card.press("Esc").isEnabled("BtnSortir"));
}

TEST_F(FaultsOfAFile, AReadOnlyFolderIsNamedAsTheCause) {
    stop();
    // Read and enter, for everybody.
    const auto readable = QFile::Permissions(0x5555);
    for (const QString& path : {applicationFolder(), data, db::fileIn(data)}) QFile::setPermissions(path, readable);
    // Permissions do not bind root.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    EXPECT_THAT([&] { db::open(data, password); }, testing::ThrowsMessage<Error>(testing::HasSubstr("permisos")));
    ASSERT_EQ(seteuid(user), 0);
    for (const QString& path : {applicationFolder(), data}) QFile::setPermissions(path, readable | QFile::WriteOwner);
}

}  // namespace
}  // namespace kelpo::test
