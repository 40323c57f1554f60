#pragma once

#include "upgrade/old_files.h"

/// What the data folder of an old installation holds at each build: every table with its fields then, and a few rows
/// whose values the upgrade must carry. The structures come from today's schema by undoing the steps of the upgrade.
namespace kelpo::test {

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

/// The rows that the fixture writes, by table and column, for the tests to look for after the upgrade.
struct FixtureRow {
    QString table;
    std::map<QString, db::Value> values;
};
const std::vector<FixtureRow>& fixtureRows();

}  // namespace kelpo::test
