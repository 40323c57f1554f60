#pragma once

#include <functional>

#include "platform/database/value.h"

/// Writers of the tables of an old installation, for a sample of one that the upgrade can be tried on: Paradox
/// through pxlib, and dBase by hand. Texts go to the code page as the old programs wrote them. A file that cannot be
/// written throws an Error.
namespace kelpo::old_files {

struct OldField {
    QString name;
    QString type;  ///< In our dialect: CHAR(20), INTEGER, SMALLINT, NUMERIC, BOOLEAN, DATE, TIME, BLOB(240,1), AUTOINC.
};
using OldRow = std::vector<db::Value>;

/// `keyed` makes the first field the table's key. Memos go to the .mb file beside it.
void writeParadox(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows,
                  bool keyed = false);
/// Memos go to the .dbt file beside it (dBase III).
void writeDbase(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows);
/// The same for many rows, made one at a time.
using RowMaker = std::function<OldRow(int)>;
void writeParadox(const QString& path, const std::vector<OldField>& fields, int count, const RowMaker& row,
                  bool keyed = false);
void writeDbase(const QString& path, const std::vector<OldField>& fields, int count, const RowMaker& row);
/// Writes the table by its extension.
void writeOldTable(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows,
                   bool keyed = false);

/// Windows-1252, as the old programs stored texts.
QByteArray windows1252(const QString& text);

}  // namespace kelpo::old_files
