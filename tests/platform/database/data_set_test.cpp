#include "platform/database/small_database.h"

namespace kelpo::test {
namespace {

using DataSets = SmallDatabase;

TEST_F(DataSets, AQueryKeepsItsParametersAndOnlyAFailedMoveReachesAnEnd) {
    db::Query query{"SELECT dies FROM 'Prestecs.db'", "WHERE dni=:dni"};
    query.open({{"dni", "D"}});
    query.where("dni=:DNI OR dies=30").orderBy("dies DESC").open();
    EXPECT_EQ(shown(query.records()), "30|10|7");

    query.last();
    EXPECT_FALSE(query.eof());
    EXPECT_FALSE(query.next());
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.recordNumber(), 3);

    EXPECT_THROW(query.where("dni=").open(), db::Error);
    EXPECT_EQ(query["dies"].integer(), 7);
}

TEST_F(DataSets, AConditionGoesBeforeTheOrderAndAnEmptyOneTakesEveryRow) {
    db::Query query{"SELECT dies FROM 'Prestecs.db'"};
    query.orderBy("dies").where("dies>7").open();
    EXPECT_EQ(shown(query.records()), "10|30");
    query.where("").open();
    EXPECT_EQ(shown(query.records()), "7|10|30");
}

TEST_F(DataSets, LaterWritesDoNotDisturbEvenAResultThatIsReadAsNeeded) {
    db::transaction([] {
        for (int days = 100; days < 1100; ++days) db::insert("Prestecs.db", {{"dies", days}});
    });
    db::Query large{"SELECT dies FROM 'Prestecs.db'"}, small{"SELECT dies FROM 'Prestecs.db' WHERE dies<100"};
    large.open();
    small.open();
    const QString before = shown(db::all(large.text()));

    db::execute("UPDATE 'Prestecs.db' SET dies=0 WHERE dies<600");
    db::execute("DELETE FROM 'Prestecs.db' WHERE dies>1000");
    db::Table table("Prestecs.db");
    table.open();
    table.last();
    table.remove();
    EXPECT_EQ(shown(large.records()), before);
    EXPECT_EQ(shown(small.records()), "7|30|10");
}

TEST_F(DataSets, AnEditRereadsHoldsNoLockAndPostsOnlyItsChanges) {
    db::Table readers("Lectors.db");
    readers.open();
    shell("UPDATE lectors SET telefon=1;");
    readers.set("nom", "Aina");
    EXPECT_EQ(readers["telefon"].integer(), 1);
    EXPECT_EQ(shell("UPDATE lectors SET telefon=2;").errors, "");
    readers.post();
    EXPECT_EQ(shown(db::all("SELECT nom, telefon FROM 'Lectors.db' WHERE dni='A'")), "Aina,2");

    readers.set("nom", "Berta");
    shell("DELETE FROM lectors WHERE dni='A';");
    EXPECT_THROW(readers.post(), db::Error);
    EXPECT_EQ(readers["nom"].text(), "Berta");
}

TEST_F(DataSets, ATableKeepsKeyOrderItsFilterAndUpWithOtherDesks) {
    db::Table readers("Lectors.db", "NOT dni='b'");
    readers.open();
    EXPECT_TRUE(readers.findKey("Ç"));
    EXPECT_FALSE(readers.findKey("b") || readers.findKey("?"));
    EXPECT_EQ(readers["dni"].text(), "Ç");

    readers.append();
    readers.set("dni", "à");
    readers.post();
    EXPECT_EQ(readers.recordNumber(), 2);
    readers.set("dni", "Z");
    readers.post();
    EXPECT_EQ(readers.recordNumber(), 4);

    shell("INSERT INTO lectors (dni) VALUES ('E'); DELETE FROM lectors WHERE dni='D';");
    QStringList backwards;
    while (readers.prior()) backwards << readers["dni"].text();
    EXPECT_THAT(backwards, ElementsAre("E", "Ç", "A"));
}

// What a cache of a table's rows is checked against.
TEST_F(DataSets, ATablesRevisionMovesOnByOneAWriteHereAndNeverComesBackInAnotherOpening) {
    std::set<qint64> seen{db::revision("Lectors.db")};
    db::execute("UPDATE 'Lectors.db' SET nom='Anna' WHERE dni='b'");
    EXPECT_EQ(db::revision("Lectors.db"), *seen.begin() + 1);
    db::execute("INSERT INTO 'Prestecs.db' (dni) VALUES ('A')");
    EXPECT_EQ(db::revision("Lectors.db"), *seen.begin() + 1);
    seen.insert(db::revision("Lectors.db"));

    db::close();
    db::open(place);
    for (int write = 0; write < 20; ++write) {
        EXPECT_FALSE(seen.contains(db::revision("Lectors.db"))) << write;
        db::execute("UPDATE 'Lectors.db' SET nom=:nom WHERE dni='b'", {{"nom", QString::number(write)}});
    }
}

// More rows than a table reads at first, whose order of bytes some keys break further on.
TEST_F(DataSets, ALargeTableComesInTheDictionaryOrderThoughItReadsItsFirstRowsAlone) {
    db::execute("CREATE TABLE 'Registre.db' (nregistre CHAR(9), PRIMARY KEY (nregistre))");
    QStringList keys;
    db::transaction([&] {
        for (int number = 1; number <= 150; ++number)
            db::insert("Registre.db", {{"nregistre", keys.emplace_back(QString::asprintf("B%03d", number))}});
    });
    db::Table numbers("Registre.db");
    for (const QString extra : {"", "a", "B1:", "B0a", "B1-", "Ça", "B1a"}) {
        SCOPED_TRACE(extra.toStdString());
        if (!extra.isEmpty()) db::insert("Registre.db", {{"nregistre", extra}});
        QStringList expected = keys;
        if (!extra.isEmpty()) expected << extra;
        std::ranges::sort(expected, dictionaryLess);
        numbers.open();
        EXPECT_EQ(numbers["nregistre"].text(), expected.front());
        EXPECT_EQ(shown(numbers.records()), expected.join('|'));
        db::execute("DELETE FROM 'Registre.db' WHERE nregistre=:extra", {{"extra", extra}});
    }

    numbers.open();
    shell("INSERT INTO registre (nregistre) VALUES ('A000');");
    EXPECT_TRUE(numbers.findKey("B140"));
    EXPECT_EQ(numbers.recordNumber(), 140);
    EXPECT_TRUE(numbers.next());
    EXPECT_EQ(numbers["nregistre"].text(), "B141");
    EXPECT_EQ(numbers.recordNumber(), 142);
    numbers.first();
    EXPECT_EQ(numbers["nregistre"].text(), "A000");
    numbers.last();
    EXPECT_EQ(numbers.count(), 151);
}

// A written row takes its place among far more rows than one reading of keys holds, wherever its key falls.
TEST_F(DataSets, AWrittenRowTakesItsPlaceInTheKeyOrderOfALargeTable) {
    db::execute("CREATE TABLE 'Registre.db' (nregistre CHAR(9), PRIMARY KEY (nregistre))");
    QStringList keys;
    db::transaction([&] {
        for (int number = 2; number <= 6000; number += 2)
            db::insert("Registre.db", {{"nregistre", keys.emplace_back(QString::asprintf("B%04d", number))}});
    });
    db::Table numbers("Registre.db");
    numbers.open();
    for (const QString key : {"B0001", "B6001", "B0051", "B3001", "B5999", "A", "b3002", "Ç", "B4321"}) {
        SCOPED_TRACE(key.toStdString());
        numbers.append();
        numbers.set("nregistre", key);
        numbers.post();
        keys << key;
        std::ranges::sort(keys, dictionaryLess);
        EXPECT_EQ(numbers.recordNumber(), keys.indexOf(key) + 1);
        EXPECT_EQ(numbers["nregistre"].text(), key);
    }
}

TEST_F(DataSets, AFailedPostWritesNothingAndKeepsWhatWasTyped) {
    db::Table readers("Lectors.db");
    readers.open();
    readers.append();
    readers.type("dni", "D");
    readers.type("data", "31/2/2025");
    const db::DataSet::Alongside alongside{.before = [] { db::execute("DELETE FROM 'Prestecs.db'"); }};
    EXPECT_THAT([&] { readers.post(alongside); },
                testing::ThrowsMessage<db::Error>(testing::HasSubstr("«31/2/2025» no és una data")));
    readers.type("data", "28/2/25");
    EXPECT_THAT([&] { readers.post(alongside); }, testing::ThrowsMessage<db::Error>(testing::HasSubstr("Ja existeix")));

    EXPECT_TRUE(readers.isInserting());
    EXPECT_EQ(readers["data"].date(), date("28/02/2025"));
    EXPECT_EQ(db::all("SELECT * FROM 'Prestecs.db'").size(), 3u);
}

TEST_F(DataSets, TwinRowsOfATableWithoutKeyAreToldApart) {
    db::execute("CREATE TABLE 'Cua.db' (n INTEGER)");
    for (int twin = 0; twin < 3; ++twin) db::insert("Cua.db", {{"n", 5}});
    db::Query queue{"SELECT n FROM 'Cua.db'"};
    queue.open();
    queue.remove();
    queue.next();
    queue.set("n", 6);
    queue.post();
    EXPECT_EQ(shown(db::all(queue.text())), "5|6");
}

}  // namespace
}  // namespace kelpo::test
