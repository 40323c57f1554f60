#pragma once

#include <string_view>

#include "platform/database/value.h"

struct sqlite3;
struct sqlite3_stmt;

/// The thin layer over SQLCipher's C API: ownership, errors, values and our SQL functions.
namespace kelpo::db {

class Driver {
public:
    enum Mode { OpenExisting, CreateNew };
    Driver(const QString& file, const QString& password, Mode mode);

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

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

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
