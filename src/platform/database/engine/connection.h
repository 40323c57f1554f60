#pragma once

#include <functional>
#include <map>
#include <span>
#include <unordered_map>

#include "platform/base/signal.h"
#include "platform/database/engine/driver.h"
#include "platform/database/engine/emitter.h"

namespace kelpo::db {

using RowId = qint64;

/// A plan with the engine's statements, each prepared when it is first used.
struct Compiled {
    Plan plan;
    std::unique_ptr<Prepared> whole, anyRow, rowIds, firstIds, firstKeyFrom, row, rows;
};

/// A statement and the values of its parameters, ready to run any number of times.
struct Bound {
    std::shared_ptr<Compiled> compiled;
    std::vector<Value> values;

    const Plan& plan() const { return compiled->plan; }
};

/// One open database: runs statements of our dialect, and keeps what it has parsed and prepared.
class Connection : public QObject {
public:
    Connection(const Place& place, Driver::Mode mode) : driver_(Driver::open(place, mode)) {}

    int execute(const QString& statement, const Params& params);
    /// Throws unless the statement is a selection.
    Bound bindSelect(const QString& statement, const Params& params);
    Records fetch(const Bound& select, size_t most = SIZE_MAX);
    /// Gives `each` the rows one after another, in no given order.
    void forEachUnorderedRow(const Bound& select, const std::function<void(const Record&)>& each);
    bool hasRows(const Bound& select);
    std::vector<RowId> fetchIds(const Bound& statement);
    /// The ids of the first rows in order, when those can be known without reading the others; `whole` tells whether
    /// they are all.
    std::optional<std::vector<RowId>> fetchFirstIds(const Bound& statement, bool& whole);
    /// A missing record when the row is gone.
    Record fetchRow(const Bound& select, RowId id);
    /// The rows of those ids that are still there, read a few dozen at a time.
    std::vector<std::pair<RowId, Record>> fetchRows(const Bound& select, std::span<const RowId> ids);

    // Single rows of a stored table, for data sets. They are false when the row is gone.
    RowId insertRow(const QString& table, const Params& values);
    bool updateRow(const QString& table, RowId id, const Params& values);
    bool deleteRow(const QString& table, RowId id);

    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return depth_ > 0; }

    const StoredTable& table(const QString& name);
    bool hasTable(const QString& name);
    /// Changes whenever this connection writes the stored table, or another connection writes anything; and no other
    /// connection that this program opens gives the same values.
    qint64 revision(const QString& table);
    Driver& driver() { return *driver_; }

    /// Results that have not read all their rows listen here, to read those that are about to change.
    std::map<QString, Signal<const std::vector<RowId>&>> beforeChange;
    std::map<QString, int> unreadResults;

private:
    struct Parsed {
        syntax::Statement statement;
        std::vector<std::pair<std::vector<Type>, std::shared_ptr<Compiled>>> variants;
    };

    Parsed& parsed(const QString& statement);
    Bound bind(Parsed& parsed, const Params& params);
    Prepared& ready(std::unique_ptr<Prepared>& prepared, const QString& sql, const Bound& bound);
    std::optional<std::string> firstKeyFrom(const Bound& bound, const std::string& from);
    bool writeRow(const QString& table, const QString& sql, const Params& values, std::optional<RowId> id);
    void checkTransactionAlive() const;
    template <class Write>
    int alone(Write write);
    static qint64 nextFirstRevision();

    // In structure.cpp.
    void changeStructure(const syntax::Statement& statement);
    void create(const syntax::CreateTable& definition, const QString& name);
    void alter(const syntax::AlterTable& alteration);
    void createIndex(const QString& table, const QStringList& columns, bool capitals);

    std::unique_ptr<Driver> driver_;
    std::unordered_map<QString, Parsed> statements_;
    std::map<QString, StoredTable> tables_;
    /// Each connection counts from a start of its own, far from the others'.
    const qint64 firstRevision_ = nextFirstRevision();
    std::map<QString, qint64> writes_;
    qint64 rollbacks_ = 0;
    bool structureChanged_ = false;
    int depth_ = 0;
};

/// The database that `db::open` opened. Throws when there is none.
Connection& connection();

}  // namespace kelpo::db
