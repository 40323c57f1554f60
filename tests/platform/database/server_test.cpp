#include "platform/database/small_database.h"

namespace kelpo::test {
namespace {

class DatabaseServer : public SmallDatabase {
protected:
    DatabaseServer() : SmallDatabase(Engine::Server) {}
};

auto failsAs(db::Error::Kind kind) {
    return testing::Throws<db::Error>(testing::Field(&db::Error::kind, kind));
}

ToolResult serverShell(const db::Place& place, const QString& sql) {
    return runTool("psql", {"-X", "-q", "-A", "-t", place.server}, sql.toUtf8());
}

TEST_F(DatabaseServer, EachWayOfNotConnectingHasItsErrorAndCreatesNothing) {
    db::close();
    const auto with = [&](const db::Place& given, const QString& setting) {
        db::Place changed = given;
        changed.server += ' ' + setting;
        return changed;
    };
    EXPECT_THAT([&] { db::open(with(place, "password=una_altra")); }, failsAs(db::Error::Unreadable));
    EXPECT_THAT([&] { db::open(with(place, "dbname=cap_biblioteca")); }, failsAs(db::Error::Missing));
    EXPECT_THAT([&] { db::open(with(place, "host=/no/hi/es")); }, failsAs(db::Error::Disconnected));
    // A connection string that is not one is no lost server.
    for (const char* malformed : {"sslmode", "sslmod=require", "host='/tmp"})
        EXPECT_THAT([&] { db::open(with(place, malformed)); }, failsAs(db::Error::Unreadable));
    for (const char* insecure : {"host=biblioteca.example sslmode=require", "hostaddr=192.0.2.1 sslmode=verify-full"})
        EXPECT_THAT([&] { db::open(with(place, insecure)); },
                    testing::ThrowsMessage<db::Error>(testing::HasSubstr("sslmode=verify-full")));
    EXPECT_THROW(db::create(place), db::Error);

    // Over TLS, a certificate that no trusted authority signed is refused, and the server's own is taken.
    const QString otherAuthority = folder.filePath("other.crt");
    runTool("openssl", {"req", "-new", "-x509", "-days", "1", "-nodes", "-subj", "/CN=localhost", "-keyout",
                        folder.filePath("other.key"), "-out", otherAuthority});
    db::Place refused = place, trusted = place;
    refused.server =
        overTls(place).replace(QRegularExpression("sslrootcert=\\S+"), "sslrootcert='" + otherAuthority + "'");
    trusted.server = overTls(place);
    EXPECT_THAT([&] { db::open(refused); }, testing::ThrowsMessage<db::Error>(testing::HasSubstr("certificat")));
    db::open(trusted);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer(), 4);
    db::close();

    const db::Place foreign = newPlace(folder.path(), "clau", Engine::Server);
    serverShell(foreign, "CREATE TABLE comandes (numero integer);");
    EXPECT_THAT([&] { db::open(foreign); }, testing::ThrowsMessage<db::Error>(testing::HasSubstr("no és d'una")));
    EXPECT_THAT([&] { db::create(foreign); }, testing::ThrowsMessage<db::Error>(testing::HasSubstr("ja té taules")));
    EXPECT_EQ(serverShell(foreign, "SELECT string_agg(tablename, ',') FROM pg_tables WHERE schemaname='public';")
                  .output.trimmed(),
              "comandes");
    db::open(place);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer(), 4);
}

/// The server reads an index forwards or backwards for our orders, which put blanks first ascending and last
/// descending; one that an earlier build made with the server's own null order counts as missing, and is made again.
TEST_F(DatabaseServer, AnIndexServesBothDirectionsOfAnOrderAndOneOfTheOldNullOrderIsMadeAgain) {
    const auto plan = [&](const char* direction) {
        return serverShell(place, QString("SET enable_seqscan = off; SET enable_sort = off; EXPLAIN SELECT dies FROM "
                                          "prestecs ORDER BY dies %1 LIMIT 2;")
                                      .arg(direction))
            .output.toStdString();
    };
    db::execute("CREATE INDEX ON 'Prestecs.db' (dies)");
    EXPECT_THAT(plan("NULLS FIRST"), testing::HasSubstr("Scan using prestecs_by_dies"));
    EXPECT_THAT(plan("DESC NULLS LAST"), testing::HasSubstr("Scan Backward using prestecs_by_dies"));

    serverShell(place, "DROP INDEX prestecs_by_dies; CREATE INDEX prestecs_by_dies ON prestecs (dies);");
    EXPECT_FALSE(db::hasIndex("Prestecs.db", {"dies"}));
    db::execute("CREATE INDEX ON 'Prestecs.db' (dies)");
    EXPECT_TRUE(db::hasIndex("Prestecs.db", {"dies"}));
    EXPECT_THAT(plan("DESC NULLS LAST"), testing::HasSubstr("Scan Backward using prestecs_by_dies"));
    EXPECT_EQ(shown(db::all("SELECT dies FROM 'Prestecs.db' ORDER BY dies DESC")), "30|10|7");
}

class MovedDatabase : public SmallDatabase {
protected:
    MovedDatabase() : SmallDatabase(Engine::File) {}
};

/// Without them the server guesses every table's size, and plans a desk's first statements as scans.
TEST_F(MovedDatabase, AMovedLibraryComesWithItsTablesStatistics) {
    db::close();
    const db::Place server = newPlace(folder.filePath("servidor"), "clau", Engine::Server);
    db::moveToServer(place, server);
    EXPECT_EQ(serverShell(server,
                          "SELECT string_agg(DISTINCT tablename, ', ' ORDER BY tablename) FROM pg_stats "
                          "WHERE schemaname = current_schema() AND tablename NOT LIKE '\\_%';")
                  .output.trimmed(),
              "lectors, prestecs");
}

}  // namespace
}  // namespace kelpo::test
