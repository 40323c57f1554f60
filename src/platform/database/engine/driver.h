#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/database/engine/catalog.h"

struct sqlite3;
struct sqlite3_stmt;

/// The thin layer over SQLCipher's C API: ownership, errors, values and our SQL functions.
namespace kelpo::db {

class Prepared;

class Driver {
public:
    enum Mode { OpenExisting, CreateNew };
    Driver(const QString& file, const QString& password, Mode mode);
    ~Driver();

    /// Runs the engine's own SQL and gives the first column of its first row.
    Value run(const QString& sql);
    /// "ok", or what the engine found wrong in the file.
    QString integrityVerdict();
    /// Overwrites the other database with a consistent copy of this one.
    void copyInto(Driver& other);
    /// Moves everything into the one file, so that a failure shows here rather than unseen at closing.
    void checkpoint();
    /// Throws Busy, at once, while any other connection has the file open.
    void lockOthersOut();
    int changedRows() const;
    qint64 lastRowId() const;
    bool inTransaction() const;
    sqlite3* handle() const { return handle_.get(); }

    // Transactions, `depth` of them being open already. The outermost one takes the write lock at once.
    void begin(int depth);
    void commit(int depth);
    void rollback(int depth);
    /// Changes whenever another connection commits a write.
    qint64 othersVersion();

    // The tables' structure, by their stored names.
    /// Without columns when there is no such table.
    StoredTable storedTable(const QString& name);
    void createTable(const QString& name, const Columns& columns, int key);
    void dropTable(const QString& name);
    void createIndex(const QString& table, const QStringList& columns);
    /// The columns of each index that a statement made.
    std::vector<QStringList> indexesOf(const QString& table);
    /// Puts a table of the changed columns in place of the old one, with the rows' kept columns in their order, and
    /// with the counter of the automatic column if it keeps it.
    void rebuildTable(const StoredTable& old, const Columns& changed, int key, const QStringList& kept);

private:
    Prepared& cached(const QString& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::unordered_map<QString, std::unique_ptr<Prepared>> statements_;
};

/// The statements that write one row of a stored table, its id being the last parameter.
QString rowInsertSql(const QString& table, const QStringList& columns);
QString rowUpdateSql(const QString& table, const QStringList& columns);
QString rowDeleteSql(const QString& table);

class Prepared {
public:
    Prepared(const Driver& driver, const QString& sql);

    /// From 1. A parameter that the statement lacks is ignored.
    void bind(int parameter, const Value& value);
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

    Value value(int column, Type type) const;
    qint64 integer(int column) const;
    std::string_view bytes(int column) const;

private:
    bool step();
    void reset();

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace kelpo::db
