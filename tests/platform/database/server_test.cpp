#include "platform/database/small_database.h"

#include <arpa/inet.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/database/engine/connection.h"
#include "platform/database/engine/server_driver.h"
#include "platform/database/engine/server_route.h"
#include "platform/system/files.h"

namespace kelpo::test {
namespace {

class DatabaseServer : public SmallDatabase {
protected:
    DatabaseServer() : SmallDatabase(Engine::Server) {}
};

auto failsAs(db::Error::Kind kind) {
    return testing::Throws<db::Error>(testing::Field(&db::Error::kind, kind));
}

/// The account that runs the tests' server, which its connection strings name.
QString accountOf(const QString& connection) {
    return connection.section("requirepeer=", 1).section(' ', 0, 0);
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
/// The route that libpq really takes is the one checked, whatever the connection string leaves to a service file or to
/// the environment: another computer (a second loopback address stands for one, with a server that takes a password
/// without TLS there) is reached only over TLS that checks its certificate, and a route refused creates nothing.
TEST(ServerRoute, AnotherComputerNamedByTheServiceFileOrTheEnvironmentIsReachedOnlyOverCheckedTls) {
    const QTemporaryDir folder;
    OwnServer server("127.0.0.2");
    const db::Place empty{folder.path(), "clau", server.newDatabase()};
    const QString elsewhere = server.elsewhere(empty.server);
    const auto setting = [&](const QString& name) { return elsewhere.section(name + '=', 1).section(' ', 0, 0); };
    const QString services = folder.filePath("pg_service.conf");
    writeFile(services, ("[biblioteca]\n" + QString(elsewhere).replace(' ', '\n') + "\nsslmode=disable\n").toUtf8());
    const std::map<QString, QString> overPlainTcp{{"PGHOST", "127.0.0.2"},
                                                  {"PGPORT", setting("port")},
                                                  {"PGPASSWORD", setting("password")},
                                                  {"PGSSLMODE", "disable"}};
    const auto tablesOf = [](const QString& connection) {
        return serverShell({{}, {}, connection}, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public';")
            .output.trimmed();
    };
    struct Route {
        QString connection;
        std::map<QString, QString> environment;
    };
    const Route routes[] = {
        {"service=biblioteca", {{"PGSERVICEFILE", services}}},
        {"user=kelpo dbname=" + setting("dbname"), overPlainTcp},
        {"dbname=" + setting("dbname"), {{"PGSERVICEFILE", services}, {"PGSERVICE", "biblioteca"}}}};
    const auto withEnvironment = [](const std::map<QString, QString>& environment, const auto& action) {
        for (const auto& [name, value] : environment) qputenv(name.toUtf8().constData(), value.toUtf8());
        const auto unset = qScopeGuard([&] {
            for (const auto& [name, value] : environment) qunsetenv(name.toUtf8().constData());
        });
        action();
    };
    for (const auto& [connection, environment] : routes) {
        SCOPED_TRACE(connection.toStdString());
        const db::Place route{folder.path(), "clau", connection};
        withEnvironment(environment, [&] {
            EXPECT_THAT([&] { db::create(route); },
                        testing::ThrowsMessage<db::Error>(testing::HasSubstr("sslmode=verify-full")));
            EXPECT_THAT([&] { db::open(route); }, failsAs(db::Error::Unreadable));
        });
        EXPECT_EQ(tablesOf(empty.server), "0");
    }

    // The same environment, to this computer's own address, is the route taken; and so is another computer over TLS
    // that checks the certificate, which is for "localhost".
    const db::Place local{folder.path(), "clau", "user=kelpo dbname=" + setting("dbname")};
    std::map<QString, QString> overLoopback = overPlainTcp;
    overLoopback["PGHOST"] = "127.0.0.1";
    overLoopback["PGREQUIREPEER"] = accountOf(empty.server);
    withEnvironment(overLoopback, [&] { db::create(local); });
    db::close();
    EXPECT_NE(tablesOf(empty.server), "0");
    const QString other = server.newDatabase();
    const db::Place checked{folder.path(), "clau",
                            "hostaddr=127.0.0.2 " + server.tls() + " dbname=" + other.section("dbname=", 1)};
    db::create(checked);
    db::close();
    EXPECT_NE(tablesOf(other), "0");
}

/// A server that goes during the TLS handshake, as one that restarts then does, says "SSL SYSCALL error: EOF detected":
/// it is a lost server, which may come back, and not an untrusted one.
TEST(ServerRoute, AServerGoneDuringTheHandshakeIsALostOne) {
    const QTemporaryDir folder;
    const QString authority = folder.filePath("authority.crt");
    runTool("openssl", {"req", "-new", "-x509", "-days", "1", "-nodes", "-subj", "/CN=localhost", "-keyout",
                        folder.filePath("authority.key"), "-out", authority});
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // It answers that it speaks TLS, reads the client's hello, and goes. Gone with the hello unread, it would leave
    // the client a reset instead of the end of the connection.
    const auto readHello = [](int client) {
        unsigned char header[5];
        if (recv(client, header, sizeof header, MSG_WAITALL) != sizeof header) return;
        std::vector<unsigned char> hello(std::size_t(header[3]) << 8 | header[4]);
        recv(client, hello.data(), hello.size(), MSG_WAITALL);
    };
    std::thread restarting([listener, readHello] {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client))
            for (unsigned char request[8]; recv(client, request, 8, MSG_WAITALL) == 8;) {
                const bool encryption = request[4] == 0x04 && request[5] == 0xd2 && request[6] == 0x16;
                const bool tls = encryption && request[7] == 0x2f;
                if (!encryption || send(client, tls ? "S" : "N", 1, 0) != 1) break;
                if (tls) {
                    readHello(client);
                    break;
                }
            }
    });
    const db::Place place{folder.path(), "clau",
                          QString("host=localhost port=%1 user=kelpo dbname=kelpo sslmode=verify-full sslrootcert='%2'")
                              .arg(ntohs(address.sin_port))
                              .arg(authority)};
    try {
        db::open(place);
        ADD_FAILURE() << "it opened";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind, db::Error::Disconnected);
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("No hi ha connexió amb el servidor"),
                                                 testing::HasSubstr("SSL SYSCALL error: EOF detected")));
    }
    shutdown(listener, SHUT_RDWR);
    close(listener);
    restarting.join();
}

/// Another account of this computer that listens where the server is expected, and asks for the password in the
/// clear: nobody, run as that account when the tests run as root, and otherwise the tests' own account, which is not
/// the server's either.
class PasswordListener {
public:
    static QString account() { return getuid() == 0 ? "nobody" : QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }

    explicit PasswordListener(const QStringList& arguments) {
        const QStringList python{"/usr/bin/python3", "-u", TESTS_FOLDER "/support/password_listener.py"};
        // setpriv takes the program's place, so that ending it ends the listener.
        if (getuid() == 0)
            process_.start("setpriv",
                           QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + python + arguments);
        else
            process_.start(python[0], python.mid(1) + arguments);
        while (!process_.canReadLine() && process_.waitForReadyRead(30'000)) {
        }
        port_ = process_.readLine().trimmed().toInt();
        EXPECT_GT(port_, 0) << process_.readAllStandardError().toStdString();
    }
    ~PasswordListener() {
        process_.kill();
        process_.waitForFinished();
    }
    int port() const { return port_; }
    /// What it has been told so far.
    QString heard() {
        process_.waitForReadyRead(300);
        heard_ += QString::fromUtf8(process_.readAllStandardOutput());
        return heard_;
    }

private:
    QProcess process_;
    int port_ = 0;
    QString heard_;
};

/// A route to another computer (a second loopback address stands for one) that is refused is refused before any
/// connection is opened.
TEST(ServerRoute, ARouteToAnotherComputerIsRefusedWithoutConnecting) {
    const QTemporaryDir folder;
    PasswordListener elsewhere({"127.0.0.2"});
    const db::Place place{
        folder.path(), "clau",
        QString("host=127.0.0.2 port=%1 user=kelpo dbname=kelpo sslmode=require").arg(elsewhere.port()),
        "contrasenya-del-servidor"};
    EXPECT_THAT([&] { db::open(place); }, testing::ThrowsMessage<db::Error>(testing::HasSubstr("sslmode=verify-full")));
    EXPECT_EQ(elsewhere.heard(), "");
}

/// Before any password is sent, who listens must be the server's account: on a Unix socket in a folder of another
/// account's own, on an abstract one, and on loopback ports of either family, with TLS turned down or not asked for.
/// Named as the server's account, the same listener is given the password, as a server of that account would be.
TEST(ServerRoute, ThePasswordGoesOnlyToAListenerOfTheServersAccount) {
    // Tests run by the server's own account name another as the server's, so that the listener is still a stranger.
    const QString server =
        PasswordListener::account() == db::route::defaultAccount ? "daemon" : db::route::defaultAccount;
    const QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther | QFile::ReadOther);
    const QString sockets = folder.filePath("sockets");
    makeFolder(sockets);
    if (getuid() == 0) {
        ASSERT_EQ(runTool("chown", {"nobody", sockets}).exitCode, 0);
    }
    const QString abstract = "@kelpo-" + QFileInfo(folder.path()).fileName().toLatin1().toHex();
    struct Route {
        QStringList listening;
        QString connection;
    };
    const Route routes[] = {{{"--socket", sockets}, "host='" + sockets + "' port=%1"},
                            {{"--socket", abstract}, "host=" + abstract + " port=%1"},
                            {{"127.0.0.1"}, "host=localhost port=%1"},
                            {{"127.0.0.1"}, "host=127.0.0.1 port=%1 sslmode=disable"},
                            {{"::1"}, "host=::1 port=%1"}};
    for (const auto& [listening, connection] : routes) {
        SCOPED_TRACE(connection.toStdString());
        PasswordListener listener(listening);
        db::Place place{folder.path(), "clau", connection.arg(listener.port()) + " user=kelpo dbname=kelpo",
                        "contrasenya-del-servidor", server};
        for (const auto& attempt :
             {+[](const db::Place& p) { db::open(p); }, +[](const db::Place& p) { db::create(p); }})
            EXPECT_THAT([&] { attempt(place); },
                        testing::ThrowsMessage<db::Error>(
                            testing::AllOf(testing::HasSubstr("No s'ha enviat la contrasenya"),
                                           testing::HasSubstr("«" + PasswordListener::account().toStdString() + "»"),
                                           testing::HasSubstr("«" + server.toStdString() + "»"))));
        EXPECT_THAT(listener.heard().toStdString(), testing::Not(testing::HasSubstr("password")));

        place.serverAccount = PasswordListener::account();
        EXPECT_THROW(db::open(place), db::Error);
        EXPECT_THAT(listener.heard().toStdString(), testing::HasSubstr("password: contrasenya-del-servidor"));
    }
}

/// The tests' own server, run by its own account, is reached on its Unix socket and over loopback TCP by that
/// account; named as another's, it is reached over loopback only by a login that never gives the password away.
TEST(ServerRoute, TheServerIsReachedByItsAccountOrByALoginThatKeepsThePassword) {
    const QTemporaryDir folder;
    const db::Place place = newPlace(folder.path(), "clau", Engine::Server);
    const QString account = accountOf(place.server);
    ASSERT_FALSE(account.isEmpty());
    const QString other = account == "nobody" ? "daemon" : "nobody";
    db::create(place);
    db::execute("CREATE TABLE 'Proves.db' (n INTEGER)");
    db::execute("INSERT INTO 'Proves.db' VALUES (1)");
    db::close();

    db::Place overTcp = place;
    overTcp.server = overTls(place).replace(QRegularExpression("sslmode=\\S+ sslrootcert=\\S+"), "sslmode=require");
    db::open(overTcp);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Proves.db'").integer(), 1);
    db::close();

    for (const QString& connection : {place.server, overTcp.server}) {
        db::Place misnamed = place;
        misnamed.server = connection;
        misnamed.serverAccount = other;
        EXPECT_THAT([&] { db::open(misnamed); }, testing::ThrowsMessage<db::Error>(testing::AllOf(
                                                     testing::HasSubstr("No s'ha enviat la contrasenya"),
                                                     testing::HasSubstr("«" + account.toStdString() + "»"))));
    }
    overTcp.serverAccount = other;
    overTcp.server += " channel_binding=require";
    db::open(overTcp);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Proves.db'").integer(), 1);
    db::close();
}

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

/// A table of wide rows keeps the texts of its searched columns in tables of their own, which every write keeps right,
/// and an alteration keeps; an index that an earlier build put in the wide table goes.
TEST_F(DatabaseServer, TheSearchedTextsOfWideRowsFollowEveryWrite) {
    QStringList columns{"id CHAR(4)", "titol CHAR(40)"};
    for (int column = 0; column < 40; ++column) columns << QString("c%1 INTEGER").arg(column);
    db::execute("CREATE TABLE 'Llibres.db' (" + columns.join(", ") + ", PRIMARY KEY (id))");
    db::execute("CREATE INDEX ON 'Llibres.db' (UPPER(titol))");
    const auto found = [] {
        return shown(db::all("SELECT id FROM 'Llibres.db' WHERE UPPER(titol) LIKE '%ROSA%' ORDER BY id")) + " / " +
               shown(db::all("SELECT id FROM 'Llibres.db' WHERE titol LIKE '%rosa%' OR titol LIKE 'mar%' ORDER BY id"));
    };
    const auto texts = [&] {
        return serverShell(place,
                           "SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables WHERE "
                           "tablename LIKE '\\_kelpo\\_llibres%'; SELECT count(*) FROM pg_indexes WHERE "
                           "tablename = 'llibres' AND indexdef LIKE '%gin%';")
            .output.trimmed()
            .replace('\n', ' ');
    };
    EXPECT_EQ(texts(), "_kelpo_llibres_by_texts_titol 0");

    for (const auto& [id, title] : {std::pair{"A", "La rosa"}, {"B", "mar"}, {"C", ""}})
        db::execute("INSERT INTO 'Llibres.db' (id, titol) VALUES (:id, :titol)", {{"id", id}, {"titol", title}});
    EXPECT_EQ(found(), "A / A|B");
    db::execute("UPDATE 'Llibres.db' SET titol='Una ROSA' WHERE id='B'");
    db::execute("UPDATE 'Llibres.db' SET c1=5 WHERE id='A'");
    EXPECT_EQ(found(), "A|B / A");
    db::execute("UPDATE 'Llibres.db' SET titol='mar i rosa' WHERE id='C'");
    db::execute("UPDATE 'Llibres.db' SET titol=NULL WHERE id='A'");
    EXPECT_EQ(found(), "B|C / C");
    // A blank's test is unknown, and so is its opposite.
    EXPECT_EQ(shown(db::all("SELECT id FROM 'Llibres.db' WHERE NOT (titol LIKE '%rosa%' OR UPPER(titol) LIKE 'Z%')")),
              "B");
    db::execute("DELETE FROM 'Llibres.db' WHERE id='B'");
    EXPECT_EQ(found(), "C / C");

    db::execute("ALTER TABLE 'Llibres.db' ADD nota CHAR(10), DROP c0");
    db::execute("INSERT INTO 'Llibres.db' (id, titol, nota) VALUES ('D', 'rosada', 'x')");
    EXPECT_EQ(found(), "C|D / C|D");
    db::execute("UPDATE 'Llibres.db' SET titol=titol+' rosa' WHERE id<>'C'");
    EXPECT_EQ(found(), "A|C|D / A|C|D");
    // The values that the column must differ from go with its lookup; under a NOT, and for a blank, they stay apart.
    for (const auto& [where, ids] : {std::pair{"titol LIKE '%rosa%' AND titol<>:one AND 'rosada rosa'<>titol", "A"},
                                     {"NOT (titol LIKE '%rosa%' AND titol<>:one)", "C"},
                                     {"titol LIKE '%rosa%' AND titol<>:blank", "A|C|D"}})
        EXPECT_EQ(shown(db::all(QString("SELECT id FROM 'Llibres.db' WHERE %1 ORDER BY id").arg(where),
                                {{"one", "mar i rosa"}, {"blank", {}}})),
                  ids)
            << where;

    // A library of an earlier build has the index in the wide table, and no table of texts.
    serverShell(place,
                "DROP TABLE _kelpo_llibres_by_texts_titol CASCADE; CREATE INDEX llibres_by_capitals_titol ON "
                "llibres USING gin ((upper(titol COLLATE \"C.utf8\")) gin_trgm_ops);");
    db::close();
    db::open(place);
    EXPECT_FALSE(db::hasIndex("Llibres.db", {"UPPER(titol)"}));
    db::execute("CREATE INDEX ON 'Llibres.db' (UPPER(titol))");
    EXPECT_TRUE(db::hasIndex("Llibres.db", {"UPPER(titol)"}));
    EXPECT_EQ(texts(), "_kelpo_llibres_by_texts_titol 0");
    EXPECT_EQ(found(), "A|C|D / A|C|D");

    db::execute("ALTER TABLE 'Llibres.db' DROP titol");
    EXPECT_EQ(texts(), "0");
    db::execute("UPDATE 'Llibres.db' SET c1=6");
    db::execute("DROP TABLE 'Llibres.db'");
    EXPECT_EQ(texts(), "0");
}

/// The plans' setting goes with the first statement that wants it changed, and the server undoes it with a failed
/// statement or a rolled back action, after which it is sent again.
TEST_F(DatabaseServer, StatementsOfEqualitiesPlanWithoutTheirValuesAndAFailureTakesTheSettingWithIt) {
    auto& server = dynamic_cast<db::ServerDriver&>(db::connection().driver());
    const auto general = [&] {
        return server.execute("SELECT (current_setting('plan_cache_mode') = 'force_generic_plan')::int") == 1;
    };
    const auto readersAfter = [](const char* card) {
        return db::scalar("SELECT COUNT(*) FROM 'Lectors.db' WHERE dni > :card", {{"card", card}}).integer();
    };
    const auto loansOf = [](const char* card) {
        return db::scalar("SELECT COUNT(*) FROM 'Prestecs.db' WHERE dni = :card", {{"card", card}}).integer();
    };
    EXPECT_EQ(readersAfter("C"), 2);
    EXPECT_FALSE(general());
    EXPECT_EQ(loansOf("D"), 2);
    EXPECT_TRUE(general());
    EXPECT_EQ(readersAfter("C"), 2);
    EXPECT_FALSE(general());

    // The rename runs alone, planned without its values, and fails on the key.
    EXPECT_THAT(
        [] {
            db::execute("UPDATE 'Lectors.db' SET dni=:new WHERE dni=:old", {{"new", "A"}, {"old", "D"}});
        },
        failsAs(db::Error::DuplicateKey));
    EXPECT_FALSE(general());
    EXPECT_EQ(loansOf("A"), 1);
    EXPECT_TRUE(general());

    db::transaction([&] {
        EXPECT_EQ(readersAfter("C"), 2);
        db::execute("UPDATE 'Lectors.db' SET nom=:name WHERE dni=:card", {{"name", "Zoè"}, {"card", "D"}});
        EXPECT_TRUE(general());
    });
    EXPECT_EQ(db::scalar("SELECT nom FROM 'Lectors.db' WHERE dni=:card", {{"card", "D"}}).text(), "Zoè");
    EXPECT_THAT(
        [&] {
            db::transaction([&] {
                EXPECT_EQ(readersAfter("C"), 2);
                throw db::Error(db::Error::Statement, "desfet");
            });
        },
        failsAs(db::Error::Statement));
    EXPECT_EQ(readersAfter("C"), 2);
    EXPECT_FALSE(general());
}

class MovedDatabase : public SmallDatabase {
protected:
    MovedDatabase() : SmallDatabase(Engine::File) {}
};

/// Without them the server guesses every table's size, and plans a desk's first statements as scans. A search index,
/// which only a server has, is made before them, in the copy's transaction: a restore whose index fails leaves the
/// tables as they were.
TEST_F(MovedDatabase, AMovedLibraryComesWithItsSearchIndexesAndItsTablesStatistics) {
    db::close();
    const db::Place server = newPlace(folder.filePath("servidor"), "clau", Engine::Server);
    db::moveToServer(place, server, [] { db::execute("CREATE INDEX ON 'Lectors.db' (UPPER(nom))"); }, {}, {});
    EXPECT_EQ(serverShell(server,
                          "SELECT string_agg(DISTINCT tablename, ', ' ORDER BY tablename) FROM pg_stats "
                          "WHERE schemaname = current_schema() AND tablename NOT LIKE '\\_%';")
                  .output.trimmed(),
              "lectors, lectors_by_capitals_nom, prestecs");

    db::open(place);
    db::execute("DELETE FROM 'Lectors.db'");
    db::close();
    EXPECT_THAT(
        [&] {
            db::restoreOnServer(db::fileIn(place.folder), server, [] { throw db::Error(db::Error::Statement, "cap"); },
                                {});
        },
        failsAs(db::Error::Statement));
    db::open(server);
    EXPECT_TRUE(db::hasIndex("Lectors.db", {"UPPER(nom)"}));
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM 'Lectors.db'").integer(), 4);
}

}  // namespace
}  // namespace kelpo::test
