#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>

#include "platform/database/value.h"

/// The tables of an old installation: Paradox (.db, with its .mb memos) and dBase (.dbf, with its .dbt memos), as the
/// upgrade reads them. old_writer.h writes them, for a sample of an old installation.
namespace kelpo::old_files {

/// One table, read row by row. Its fields have the types of our dialect, and its texts are in UTF-8.
class OldTable {
public:
    virtual ~OldTable() = default;

    /// The name the table has in statements: its file name, with the extension.
    const QString& name() const { return name_; }
    const std::vector<db::ColumnDef>& fields() const { return fields_; }
    /// The field that the file keeps unique, or -1.
    int key() const { return key_; }
    int rowCount() const { return rowCount_; }
    /// The next row, or false after the last. Throws an Error that names the file when the file is damaged.
    virtual bool next(std::vector<db::Value>& row) = 0;
    /// Why the row just read is not whole (a memo out of the file, a number that is no number), or empty. The fields
    /// that could not be read are blank.
    const QString& rowFault() const { return rowFault_; }

protected:
    /// Throws when two fields share a name, whatever its case: no table in a database can hold them both.
    void checkFieldNames() const;

    QString name_;
    std::vector<db::ColumnDef> fields_;
    int key_ = -1;
    int rowCount_ = 0;
    QString rowFault_;
};

/// A table and the memos that lie beside it (empty when there are none), from their bytes. Throws an Error that names
/// the table when it is not one of its kind, or is damaged or cut short.
std::unique_ptr<OldTable> readParadox(const QString& name, const QByteArray& table, const QByteArray& memos);
std::unique_ptr<OldTable> readDbase(const QString& name, const QByteArray& table, const QByteArray& memos);
/// The same, read from the device as the rows go, so that a large catalogue is never held whole.
std::unique_ptr<OldTable> readDbase(const QString& name, std::unique_ptr<QIODevice> table, const QByteArray& memos);

/// Opens a .db or a .dbf file, with its memo file if there is one.
std::unique_ptr<OldTable> openOldTable(const QString& path);
/// The file names of the tables of an old data folder, sorted. Throws an Error that names the first one that is not a
/// file (a folder, a pipe, a device, a link to nothing), which no upgrade may leave out unsaid.
QStringList oldTablesIn(const QString& folder);

/// The message for a file that is not what it should be.
Error damaged(const QString& name, const QString& detail);

}  // namespace kelpo::old_files
