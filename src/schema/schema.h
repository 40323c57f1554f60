#pragma once

#include <QStringList>
#include <vector>

namespace kelpo {

/// The reader to whom reading-room consultations are written. No list shows it.
inline const QString anonymousReader = "0000000000";

struct TableDefinition {
    QString name;
    std::vector<std::pair<QString, QString>> columns;  ///< Name and type, in table order.
    QString key;
    QStringList indexes;
};

/// Every table of the current build.
const std::vector<TableDefinition>& schema();
void createTable(const TableDefinition& table);
void createIndexes(const TableDefinition& table);
/// Gives the open library of today's build each table of the schema that it lacks: one that a later build added.
void createMissingTables();
/// Of the indexes that the schema declares, each one that the open database lacks: its table and its columns. A
/// library made by an earlier build, or copied from a file onto a server, may lack some.
std::vector<std::pair<QString, QString>> missingIndexes();
/// Gives the open database every index that it lacks.
void createMissingIndexes();

}  // namespace kelpo
