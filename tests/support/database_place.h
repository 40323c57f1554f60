#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/database/place.h"

namespace kelpo::test {

class TestServer;

/// A server of a test's own, which the test may stop and start again. It goes with this object. `alsoOn`, a second
/// loopback address such as 127.0.0.2, stands for another computer: the server listens there too, and takes a password
/// there without TLS as well.
class OwnServer {
public:
    explicit OwnServer(const QString& alsoOn = {});
    ~OwnServer();
    /// The connection string of a new database there: empty, or a copy of the one of that connection string, which
    /// nobody may be using.
    QString newDatabase(const QString& copied = {});
    /// Drops a database that `newDatabase` made, ending its sessions, to give its room back before the server goes.
    void dropDatabase(const QString& connection);
    /// The connection string of the server over TLS, to "localhost" on loopback, with its certificate as the one to
    /// trust; without a database.
    QString tls() const;
    /// The folder of the server's tables and of its write-ahead log.
    QString clusterFolder() const;
    /// The connection string of the database of `connection` over the second address, with nothing about TLS.
    QString elsewhere(const QString& connection) const;
    /// As a power cut would, ending every session.
    void halt() { control("halt"); }
    void resume() { control("resume"); }

private:
    void control(const QString& action);

    QString alsoOn_;
    QTemporaryDir folder_;
    std::unique_ptr<TestServer> server_;
};

/// Which engine a test's library is on: the run's, or the one that the test is about.
enum class Engine { OfTheRun, File, Server };

/// Where a test's new library goes: a file in the folder, or, when KELPO_ENGINE=postgresql, a new empty database on
/// the test run's server, which goes when the test ends. A test about one engine names it: in a run on files, a
/// server of the tests' own is started when a test first needs one, and stopped when the tests end.
db::Place newPlace(const QString& folder, const QString& password, Engine engine = Engine::OfTheRun);
/// Whether libraries are files, which some tests damage, lock or read with the plain shell.
bool librariesAreFiles();

/// The connection string of the place's database on the run's server over TLS, to "localhost" on loopback, with the
/// server's certificate as the one to trust.
QString overTls(const db::Place& place);

struct ToolResult;
/// Runs the engine's own SQL in another program, as one more desk: the plain shell of the file, or the server's.
ToolResult runElsewhere(const db::Place& place, const QString& sql);

}  // namespace kelpo::test
