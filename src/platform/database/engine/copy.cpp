// Copies between databases, of either engine.

#include "platform/database/engine/driver.h"

namespace kelpo::db {
namespace {

QString columnList(const Columns& columns) {
    QStringList names;
    for (const ColumnDef& column : columns) names << quotedName(column.name);
    return names.join(", ");
}

qint64 copyRows(Driver& source, Driver& target, const StoredTable& from, const StoredTable& to) {
    QStringList names;
    for (const ColumnDef& column : to.columns) names << column.name;
    const auto rows = source.prepare("SELECT " + columnList(from.columns) + " FROM " + quotedName(from.name) +
                                     " ORDER BY " + quotedName(from.rowId));
    const auto insert = target.prepare(target.rowInsertSql(to, names));
    qint64 count = 0;
    rows->forEachRow([&] {
        for (int column = 0; column < from.columns.size(); ++column)
            insert->bind(column + 1, rows->value(column, from.columns[column].type));
        insert->run();
        ++count;
        return true;
    });
    return count;
}

}  // namespace

std::map<QString, qint64> copyTables(Driver& source, Driver& target, bool replacing) {
    if (!replacing && !target.tableNames().isEmpty())
        throw Error(Error::Statement, "La base de dades de destinació no és buida.");
    std::map<QString, qint64> counts;
    source.beginSnapshot();
    try {
        if (replacing)
            for (const QString& name : target.tableNames()) target.dropTable(name);
        for (const QString& name : source.tableNames()) {
            const StoredTable from = source.storedTable(name);
            target.createTable(name, from.columns, from.key);
            const StoredTable to = target.storedTable(name);
            counts[name] = copyRows(source, target, from, to);
            for (const QStringList& index : source.indexesOf(name)) target.createIndex(name, index);
            if (from.key >= 0 && from.columns[from.key].automatic) target.setCounter(to, source.counter(from));
        }
    } catch (...) {
        source.rollback(0);
        throw;
    }
    source.rollback(0);
    return counts;
}

std::map<QString, qint64> rowCounts(Driver& driver) {
    std::map<QString, qint64> counts;
    for (const QString& name : driver.tableNames())
        counts[name] = driver.run("SELECT count(*) FROM " + quotedName(name)).integer();
    return counts;
}

}  // namespace kelpo::db
