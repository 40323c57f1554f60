#pragma once

#include <QStringList>

namespace kelpo {

/// Puts each table in the form that today's schema gives it, where it holds the same columns in another form (wider
/// texts, another order), keeping its rows, and creates the tables that it lacks. Old passwords become hashes, and
/// the clear passwords of the settings are sealed under the key, when there is one.
struct SchemaChanges {
    QStringList remade;
    QStringList unchanged;  ///< Could not be changed, and stay as they were.
};
SchemaChanges bringToTodaysSchema(const QString& sealingKey);

}  // namespace kelpo
