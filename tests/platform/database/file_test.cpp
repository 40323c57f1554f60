#include "platform/database/engine/connection.h"
#include "platform/database/small_database.h"
#include "platform/system/files.h"

namespace kelpo::test {
namespace {

class DatabaseFile : public SmallDatabase {
protected:
    DatabaseFile() : SmallDatabase(Engine::File) {}
};

auto failsAs(db::Error::Kind kind) {
    return testing::Throws<db::Error>(testing::Field(&db::Error::kind, kind));
}

TEST_F(DatabaseFile, IsEncryptedAndThePlainShellReadsAndWritesIt) {
    db::close();
    EXPECT_FALSE(readFile(db::fileIn(folder.path())).contains("Zoe"));
    const ToolResult result = shell(
        "INSERT INTO lectors (dni, data) VALUES ('E', '2025-03-07'); SELECT actiu, data, hora FROM lectors WHERE dni='D'; PRAGMA integrity_check;");
    EXPECT_EQ(result.output + result.errors, "1|2006-12-25|09:05:00\nok\n");
    db::open(folder.path(), "clau");
    EXPECT_EQ(db::scalar("SELECT data FROM 'Lectors.db' WHERE dni='E'").text(), "07/03/2025");
}

TEST_F(DatabaseFile, EachWayOfNotOpeningHasItsErrorAndCreatesNothing) {
    db::close();
    const QString file = db::fileIn(folder.path());
    EXPECT_THAT([&] { db::open(folder.path(), "una altra"); }, failsAs(db::Error::Unreadable));
    EXPECT_THROW(db::create(folder.path(), "clau"), db::Error);

    writeFile(file, readFile(file).replace(1024, 4096, QByteArray(4096, 'x')));
    EXPECT_THROW(db::verify(file, "clau"), db::Error);
    writeFile(file, {});
    EXPECT_THAT([&] { db::open(folder.path(), "clau"); }, failsAs(db::Error::Damaged));
    QFile::remove(file);
    EXPECT_THAT([&] { db::open(folder.path(), "clau"); }, failsAs(db::Error::Missing));
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(DatabaseFile, AFullDiskUndoesTheWholeActionEvenIfItsErrorIsSwallowed) {
    db::connection().driver().run("PRAGMA max_page_count = 1");
    const auto tooMuch = [] { db::insert("Lectors.db", {{"dni", "E"}, {"text", QString(100'000, 'x')}}); };
    const auto action = [&] {
        db::Transaction transaction;
        db::execute("DELETE FROM 'Prestecs.db' WHERE dni='A'");
        EXPECT_THAT(tooMuch, failsAs(db::Error::DiskFull));
        db::execute("DELETE FROM 'Prestecs.db' WHERE dni='D'");
        transaction.commit();
    };
    EXPECT_THAT(action, failsAs(db::Error::DiskFull));
    EXPECT_EQ(db::execute("DELETE FROM 'Prestecs.db'"), 3);
}

TEST_F(DatabaseFile, AnInnerTransactionIsUndoneAloneAndAnOuterOneUndoesAll) {
    {
        db::Transaction outer;
        db::transaction([] { db::execute("DELETE FROM 'Prestecs.db' WHERE dni='A'"); });
        {
            const db::Transaction inner;
            db::execute("DROP TABLE 'Prestecs.db'");
        }
        EXPECT_EQ(shown(db::all("SELECT dies FROM 'Prestecs.db'")), "7|10");
    }
    EXPECT_EQ(shown(db::all("SELECT dies FROM 'Prestecs.db'")), "7|30|10");
}

TEST_F(DatabaseFile, ARowThatFailsAmongManyUndoesItsActionAndSaysWhy) {
    // Long runs of rows go to a server in batches, whose answers come later.
    const auto addReaders = [](int duplicateAt) {
        for (int i = 0; i < 300; ++i)
            db::execute("INSERT INTO 'Lectors.db' (dni, nom) VALUES (:dni, 'nou')",
                        {{"dni", i == duplicateAt ? QString("D") : QString::number(i)}});
    };
    for (const int at : {10, 299}) {
        EXPECT_THAT([&] { db::transaction([&] { addReaders(at); }); }, failsAs(db::Error::DuplicateKey));
        EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer(), 4);
    }
    db::transaction([&] {
        const int first = db::insert("Prestecs.db", {{"dni", "E"}});
        EXPECT_THAT([&] { db::transaction([&] { addReaders(150); }); }, failsAs(db::Error::DuplicateKey));
        db::execute("INSERT INTO 'Prestecs.db' (dni) VALUES ('F')");
        EXPECT_EQ(db::insert("Prestecs.db", {{"dni", "G"}}), first + 2);
    });
    EXPECT_EQ(shown(db::all("SELECT dni FROM 'Prestecs.db'")), "D|A|D|E|F|G");
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer(), 4);
}

}  // namespace
}  // namespace kelpo::test
