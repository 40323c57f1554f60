#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/database/engine/catalog.h"
#include "platform/database/engine/words.h"
#include "platform/database/place.h"
#include "platform/database/rewritten_column.h"

/// What each engine must do for a connection: run its own SQL, and know the tables' structure.
namespace kelpo::db {

class Prepared;

class Driver {
public:
    enum Mode { OpenExisting, CreateNew };
    /// The file's engine or the server's, as the place says.
    static std::unique_ptr<Driver> open(const Place& place, Mode mode);
    virtual ~Driver();

    virtual std::unique_ptr<Prepared> prepare(const QString& sql) = 0;
    /// How the emitter writes for this engine.
    virtual const Words& words() const = 0;

    /// Runs the engine's own SQL and gives the first column of its first row.
    Value run(const QString& sql);
    /// "ok", or what the engine found wrong in the database.
    virtual QString integrityVerdict() = 0;
    /// Throws Busy, at once, while any other connection uses the database.
    virtual void lockOthersOut() = 0;
    virtual int changedRows() const = 0;
    /// Of the last row inserted: its automatic number, else its hidden id.
    virtual qint64 lastRowId() = 0;
    /// False once the engine has undone an open transaction by itself.
    virtual bool inTransaction() const = 0;
    /// Why an open transaction was undone by the engine.
    virtual Error undoneTransaction() const = 0;

    // Transactions, `depth` of them being open already. The outermost one takes the write lock at once.
    virtual void begin(int depth) = 0;
    virtual void commit(int depth) = 0;
    virtual void rollback(int depth) = 0;
    /// Changes whenever another connection commits a write.
    virtual qint64 othersVersion() = 0;
    /// Begins a transaction that only reads, and sees the whole database as it was at that moment.
    virtual void beginSnapshot() = 0;
    /// After a bulk load, outside any transaction: lets the planner know the tables' real sizes, where the engine
    /// keeps such statistics. Without them a server plans the first statements on guessed sizes.
    virtual void refreshStatistics() {}

    // The tables' structure, by their stored names.
    /// Without columns when there is no such table.
    virtual StoredTable storedTable(const QString& name) = 0;
    /// The stored names of every table.
    virtual QStringList tableNames() = 0;
    virtual void createTable(const QString& name, const Columns& columns, int key) = 0;
    virtual void dropTable(const QString& name);
    virtual void createIndex(const QString& table, const QStringList& columns) = 0;
    /// One that serves UPPER(column) LIKE '%...%' and column LIKE '%...%', where the engine has such a kind.
    virtual void createSearchIndex(const QString& table, const QString& column) = 0;
    /// True where the engine has no such kind, since it then lacks none. The table is as the connection read it.
    virtual bool hasSearchIndex(const StoredTable& table, const QString& column) = 0;
    /// The columns of each index that a statement made.
    virtual std::vector<QStringList> indexesOf(const QString& table) = 0;
    /// The same for every table, by its stored name; a table without indexes is there too, with none.
    virtual std::map<QString, std::vector<QStringList>> indexesOfEach();
    /// Puts a table of the changed columns in place of the old one, with the rows' kept columns in their order, and
    /// with the counter of the automatic column if it keeps it. The indexes are made again by the caller.
    virtual void rebuildTable(const StoredTable& old, const Columns& changed, int key, const QStringList& kept) = 0;

    /// The last number that the table's automatic column gave, or 0.
    virtual qint64 counter(const StoredTable& table) = 0;
    /// Makes the automatic column go on after that number.
    virtual void setCounter(const StoredTable& table, qint64 last) = 0;

    /// The statements that write one row of a stored table, its id being the last parameter.
    virtual QString rowInsertSql(const StoredTable& table, const QStringList& columns);
    QString rowUpdateSql(const StoredTable& table, const QStringList& columns);
    QString rowDeleteSql(const StoredTable& table);
    /// The engine's placeholder of a parameter of these row statements, from 1.
    virtual QString rowParameter(int position) const = 0;

protected:
    Driver() = default;
};

/// Copies every table of a database into one that has none, within a transaction of the target that the caller has
/// begun and ends, so that it may add to it: columns, rows in their order, indexes and counters, all read from one
/// snapshot of the source. Gives the number of rows of each table. With `replacing`, the target's tables go first. The
/// values of the `rewritten` columns are written as their rewriting gives them.
std::map<QString, qint64> copyTables(Driver& source, Driver& target, bool replacing = false,
                                     const RewrittenColumns& rewritten = {});
/// The number of rows of each table.
std::map<QString, qint64> rowCounts(Driver& driver);

class Prepared {
public:
    virtual ~Prepared();

    /// From 1. A parameter that the statement lacks is ignored.
    virtual void bind(int parameter, const Value& value) = 0;
    /// Steps through the rows, calling `each` while it returns true, and leaves the statement ready for its next use.
    template <class Each>
    void forEachRow(Each each) {
        struct Rewind {
            Prepared& statement;
            ~Rewind() { statement.reset(); }
        } rewind{*this};
        while (step() && each()) {
        }
    }
    void run() {
        forEachRow([] { return true; });
    }
    /// The first column of the first row, or a blank.
    Value firstValue(Type type);
    /// The first column of every row, as texts.
    QStringList texts();

    virtual Value value(int column, Type type) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual std::string_view bytes(int column) const = 0;

protected:
    virtual bool step() = 0;
    virtual void reset() = 0;
};

}  // namespace kelpo::db
