#pragma once

#include <unordered_map>

#include "platform/database/engine/driver.h"

struct sqlite3;

/// The thin layer over SQLCipher's C API: ownership, errors, values and our SQL functions.
namespace kelpo::db {

class FileDriver : public Driver {
public:
    FileDriver(const QString& file, const QString& password, Mode mode);
    ~FileDriver() override;

    std::unique_ptr<Prepared> prepare(const QString& sql) override;
    const Words& words() const override;
    QString integrityVerdict() override;
    /// Overwrites the other database with a consistent copy of this one.
    void copyInto(FileDriver& other);
    /// Moves everything into the one file, so that a failure shows here rather than unseen at closing.
    void checkpoint();
    void lockOthersOut() override;
    int changedRows() const override;
    qint64 lastRowId() override;
    bool inTransaction() const override;
    Error undoneTransaction() const override;
    sqlite3* handle() const { return handle_.get(); }

    void begin(int depth) override;
    void commit(int depth) override;
    void rollback(int depth) override;
    qint64 othersVersion() override;
    void beginSnapshot() override;
    qint64 counter(const StoredTable& table) override;
    void setCounter(const StoredTable& table, qint64 last) override;

    StoredTable storedTable(const QString& name) override;
    QStringList tableNames() override;
    void createTable(const QString& name, const Columns& columns, int key) override;
    void createIndex(const QString& table, const QStringList& columns) override;
    /// The file has no index for texts searched anywhere: its search reads each row's column once.
    void createSearchIndex(const QString&, const QString&) override {}
    bool hasSearchIndex(const StoredTable&, const QString&) override { return true; }
    std::vector<QStringList> indexesOf(const QString& table) override;
    void dropTable(const QString& name) override;
    void rebuildTable(const StoredTable& old, const Columns& changed, int key, const QStringList& kept) override;
    QString rowParameter(int position) const override;

private:
    Prepared& cached(const QString& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::unordered_map<QString, std::unique_ptr<Prepared>> statements_;
};

}  // namespace kelpo::db
