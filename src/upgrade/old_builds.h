#pragma once

#include <map>

#include "platform/old_files/old_writer.h"

/// What the data folder of an old installation holds at each build: every table with its fields then, and a small
/// library whose values the upgrade must carry. The structures come from today's schema by undoing the steps of the
/// upgrade. The upgrade's own checks and `kelpo-setup old` write such folders.
namespace kelpo {

using old_files::OldField;
using old_files::OldRow;

struct OldTableAt {
    QString name;
    std::vector<OldField> fields;
    bool keyed = false;
};

/// The builds that the upgrade starts from; 0 is a folder whose build cannot be read, from before 3200.
const std::vector<int>& oldBuilds();
std::vector<OldTableAt> tablesAt(int build);
/// Writes the tables of that build, with their rows, into a folder.
void writeOldFolder(const QString& folder, int build);

/// The rows that such a folder holds, by table and column, whatever its build: they are looked for after an upgrade.
struct OldSampleRow {
    QString table;
    std::map<QString, db::Value> values;
};
const std::vector<OldSampleRow>& oldSampleRows();

}  // namespace kelpo
