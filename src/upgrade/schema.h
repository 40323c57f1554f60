#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

namespace kelpo {

inline constexpr int currentBuild = 3692;
inline const QDate currentBuildDate{2008, 1, 13};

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
/// Gives a library made by an earlier build every index that the schema declares and its file lacks.
void createMissingIndexes();

}  // namespace kelpo
