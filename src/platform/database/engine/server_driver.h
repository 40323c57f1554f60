#pragma once

#include <memory>
#include <unordered_map>

#include "platform/database/engine/driver.h"

struct pg_conn;
struct pg_result;

/// The thin layer over libpq: the session, errors, values, the writers' lock and our SQL functions.
namespace kelpo::db {

class ServerDriver : public Driver {
public:
    /// `account` is the one that runs the server on this computer, when the connection string does not say it and it
    /// is not the usual one.
    ServerDriver(const QString& connection, const QString& password, const QString& account, Mode mode);
    ~ServerDriver() override;

    std::unique_ptr<Prepared> prepare(const QString& sql) override;
    const Words& words() const override;
    QString integrityVerdict() override;
    void lockOthersOut() override;
    int changedRows() const override { return changed_; }
    qint64 lastRowId() override {
        settle();
        return lastId_;
    }
    bool inTransaction() const override;
    Error undoneTransaction() const override;

    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) override;
    qint64 othersVersion() override;
    void beginSnapshot() override;
    std::map<QString, std::vector<QStringList>> indexesOfEach() override;
    void refreshStatistics() override;
    qint64 counter(const StoredTable& table) override;
    void setCounter(const StoredTable& table, qint64 last) override;

    StoredTable storedTable(const QString& name) override;
    QStringList tableNames() override;
    void createTable(const QString& name, const Columns& columns, int key) override;
    void createIndex(const QString& table, const QStringList& columns) override;
    void createSearchIndex(const QString& table, const QString& column) override;
    bool hasSearchIndex(const StoredTable& table, const QString& column) override;
    void dropTable(const QString& name) override;
    std::vector<QStringList> indexesOf(const QString& table) override;
    void rebuildTable(const StoredTable& old, const Columns& changed, int key, const QStringList& kept) override;
    QString rowInsertSql(const StoredTable& table, const QStringList& columns) override;
    QString rowParameter(int position) const override;

    // For the statements.
    pg_conn* handle() const { return handle_.get(); }
    /// Runs statements of the engine without parameters, in one round trip, and gives the first column of the last
    /// one's first row as a number.
    qint64 execute(const QString& sql);
    /// Throws the error of a failed call.
    [[noreturn]] void fail(const pg_result* result = nullptr) const;
    /// Goes up at every new session, whose prepared statements are new too.
    int session() const { return session_; }
    /// Expires with the driver, so that a statement that outlives it leaves the server alone.
    std::weak_ptr<const bool> lifetime() const { return lifetime_; }
    int nextStatementNumber() { return ++statements_; }
    void noteWrite(int changed, std::optional<qint64> lastId);
    /// Whether a write that adds one row may go without waiting for its answer: inside an action, whose commit
    /// reads the answers and fails if any of them did.
    bool mayQueue() const { return writing_ && !lost_; }
    /// Sends a prepared statement of that kind, whose answers are read together later.
    void queue(const QByteArray& name, const std::vector<const char*>& values);
    /// Reads the answers of the queued statements, and throws the error of the first that failed. Every other call to
    /// the server comes after it.
    void settle();
    /// Who plans a statement: the server with its values as it sees fit, or once without them; either does for one
    /// that has no choice to make.
    enum class Plans { Unknown, Either, Chosen, General };
    /// The setting to send before a statement that wants its plans made that way, or none when they already are.
    const char* changeOfPlans(Plans wanted) const;
    /// Sends the setting and runs the prepared statement after it, in one round trip.
    std::unique_ptr<pg_result, void (*)(pg_result*)> runWithPlans(const char* change, const QByteArray& name,
                                                                  const std::vector<const char*>& values);
    /// Outside a transaction, connects again to a server that was lost, and says whether it had to. Throws when it
    /// cannot, or inside a transaction, which the lost session has undone.
    bool reconnectIfLost();

private:
    void connect();
    void prepareSession(Mode mode);
    QStringList searchedApart(const StoredTable& table);
    void keepTextsApart(const QString& table);

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle_;
    QString connection_, password_, account_;
    int session_ = 0, statements_ = 0, changed_ = 0;
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
    qint64 lastId_ = 0;
    /// The increments of the writers' counter that are ours: committed, and in the open transaction.
    qint64 ownWrites_ = 0;
    /// The statements sent since the last answers were read.
    int queued_ = 0;
    bool writing_ = false;
    /// How the session plans its statements now: Unknown after a rollback, which may have undone the setting.
    Plans plans_ = Plans::Unknown;
    /// The writers' counter as this transaction left it: nobody else writes while it is open.
    qint64 versionInTransaction_ = 0;
    /// Set when the server stopped answering, even where libpq still counts the session as open.
    mutable bool lost_ = false;
};

}  // namespace kelpo::db
