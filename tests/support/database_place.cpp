#include "support/database_place.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "platform/base/error.h"
#include "support/tools.h"

namespace kelpo::test {

/// A server that tests/support/database_server started, and the databases that this test made there.
class TestServer {
public:
    explicit TestServer(const QString& stateFile) {
        QFile state(stateFile);
        if (!state.open(QIODevice::ReadOnly))
            throw Error("No s'ha engegat el servidor de proves (tests/support/database_server).");
        for (const QByteArray& line : state.readAll().split('\n'))
            if (line.startsWith("connection="))
                connection_ = QString::fromUtf8(line.mid(11));
            else if (line.startsWith("tls="))
                tls_ = QString::fromUtf8(line.mid(4));
            else if (line.startsWith("folder="))
                folder_ = QString::fromUtf8(line.mid(7));
            else if (line.startsWith("port="))
                port_ = line.mid(5).toInt();
        // Open to the end: at exit the library that connecting needs may be gone.
        admin_ = PQconnectdb((connection_ + " dbname=postgres").toUtf8().constData());
    }

    ~TestServer() {
        for (const QString& name : std::as_const(databases_))
            PQclear(PQexec(admin_, ("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)").toUtf8().constData()));
        PQfinish(admin_);
    }

    QString newDatabase(const QString& copied = {}) {
        const QString name = QString("biblioteca_%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
        const QString from = copied.isEmpty() ? QString() : " TEMPLATE " + nameIn(copied);
        PGresult* result = PQexec(admin_, ("CREATE DATABASE " + name + from).toUtf8().constData());
        const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!made) throw Error("No s'ha pogut crear la base de dades de la prova: " + QString(PQerrorMessage(admin_)));
        databases_ << name;
        return connection_ + " dbname=" + name;
    }

    void dropDatabase(const QString& connection) {
        const QString name = nameIn(connection);
        PGresult* result = PQexec(admin_, ("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)").toUtf8().constData());
        const bool dropped = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!dropped)
            throw Error("No s'ha pogut esborrar la base de dades de la prova: " + QString(PQerrorMessage(admin_)));
        databases_.removeAll(name);
    }

    QString tls() const { return tls_; }
    QString folder() const { return folder_; }
    int port() const { return port_; }
    QString password() const { return connection_.section("password=", 1).section(' ', 0, 0); }

    static QString nameIn(const QString& connection) { return connection.section("dbname=", 1).section(' ', 0, 0); }

private:
    QString connection_, tls_, folder_;
    int port_ = 0;
    PGconn* admin_;
    QStringList databases_;
};

namespace {

void runServerScript(const QString& action, const QString& state, const QString& address = {}) {
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KELPO_ENGINE", "postgresql");
    script.setProcessEnvironment(environment);
    script.start(TESTS_FOLDER "/support/database_server",
                 address.isEmpty() ? QStringList{action, state} : QStringList{action, state, address});
    if (!script.waitForFinished(120'000) || script.exitCode() != 0)
        throw Error("El servidor de proves no ha fet «" + action + "»: " + script.readAllStandardError());
}

}  // namespace

OwnServer::OwnServer(const QString& alsoOn) : alsoOn_(alsoOn) {
    runServerScript("start", folder_.filePath("state"), alsoOn);
    server_ = std::make_unique<TestServer>(folder_.filePath("state"));
}

OwnServer::~OwnServer() {
    server_.reset();
    try {
        control("stop");
    } catch (const Error&) {
        // Its folder is a temporary one all the same.
    }
}

QString OwnServer::newDatabase(const QString& copied) {
    return server_->newDatabase(copied);
}

void OwnServer::dropDatabase(const QString& connection) {
    server_->dropDatabase(connection);
}

QString OwnServer::tls() const {
    return server_->tls();
}

QString OwnServer::clusterFolder() const {
    return server_->folder() + "/data";
}

QString OwnServer::elsewhere(const QString& connection) const {
    return QString("host=%1 port=%2 user=kelpo password=%3 dbname=%4")
        .arg(alsoOn_)
        .arg(server_->port())
        .arg(server_->password(), TestServer::nameIn(connection));
}

void OwnServer::control(const QString& action) {
    runServerScript(action, folder_.filePath("state"));
}

bool librariesAreFiles() {
    return qEnvironmentVariable("KELPO_ENGINE") != "postgresql";
}

ToolResult runElsewhere(const db::Place& place, const QString& sql) {
    if (place.isFile())
        return runTool("sqlcipher", {QDir(place.folder).filePath("kelpo.db")},
                       ("PRAGMA key='" + place.password + "';" + sql).toUtf8());
    // As a desk does, so that the others see that something changed.
    return runTool("psql", {"-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", place.server},
                   ("BEGIN; UPDATE _kelpo_writers SET version = version + 1; " + sql + "\nCOMMIT;").toUtf8());
}

namespace {

TestServer& runServer() {
    static TestServer server(TEST_SERVER_STATE);
    return server;
}

/// In a run on files, the server of the tests about the server.
OwnServer* ownServer = nullptr;

class StopOwnServer : public testing::Environment {
    void TearDown() override {
        delete ownServer;
        ownServer = nullptr;
    }
};

OwnServer& ownServerOfTheRun() {
    if (!ownServer) {
        ownServer = new OwnServer;
        testing::AddGlobalTestEnvironment(new StopOwnServer);
    }
    return *ownServer;
}

}  // namespace

db::Place newPlace(const QString& folder, const QString& password, Engine engine) {
    if (engine == Engine::File || (engine == Engine::OfTheRun && librariesAreFiles())) return {folder, password};
    return {folder, password, librariesAreFiles() ? ownServerOfTheRun().newDatabase() : runServer().newDatabase()};
}

QString overTls(const db::Place& place) {
    const QString server = librariesAreFiles() ? ownServerOfTheRun().tls() : runServer().tls();
    return server + " dbname=" + place.server.section("dbname=", 1).section(' ', 0, 0);
}

}  // namespace kelpo::test
