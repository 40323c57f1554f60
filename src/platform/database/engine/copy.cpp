// Copies between databases, of either engine.

#include "platform/database/engine/driver.h"

namespace kelpo::db {
namespace {

QString columnList(const Columns& columns) {
    QStringList names;
    for (const ColumnDef& column : columns) names << quotedName(column.name);
    return names.join(", ");
}

/// The rewriting of each column of a stored table, if any.
std::vector<const RewrittenColumn*> rewritingOf(const QString& table, const Columns& columns,
                                                const RewrittenColumns& rewritten) {
    std::vector<const RewrittenColumn*> each(size_t(columns.size()), nullptr);
    for (const RewrittenColumn& column : rewritten) {
        if (storedName(column.table) != table) continue;
        for (int at = 0; at < columns.size(); ++at)
            if (columns[at].name.compare(column.column, Qt::CaseInsensitive) == 0) each[size_t(at)] = &column;
    }
    return each;
}

qint64 copyRows(Driver& source, Driver& target, const StoredTable& from, const StoredTable& to,
                const std::vector<const RewrittenColumn*>& rewriting) {
    QStringList names;
    for (const ColumnDef& column : to.columns) names << column.name;
    const auto rows = source.prepare("SELECT " + columnList(from.columns) + " FROM " + quotedName(from.name) +
                                     " ORDER BY " + quotedName(from.rowId));
    const auto insert = target.prepare(target.rowInsertSql(to, names));
    qint64 count = 0;
    rows->forEachRow([&] {
        for (int column = 0; column < from.columns.size(); ++column) {
            const Value value = rows->value(column, from.columns[column].type);
            const RewrittenColumn* rewritten = rewriting[size_t(column)];
            insert->bind(column + 1, rewritten ? rewritten->rewrite(value) : value);
        }
        insert->run();
        ++count;
        return true;
    });
    return count;
}

}  // namespace

std::map<QString, qint64> copyTables(Driver& source, Driver& target, bool replacing,
                                     const RewrittenColumns& rewritten) {
    if (!replacing && !target.tableNames().isEmpty())
        throw Error(Error::Statement, "La base de dades de destinació no és buida.");
    std::map<QString, qint64> counts;
    source.beginSnapshot();
    try {
        if (replacing)
            for (const QString& name : target.tableNames()) target.dropTable(name);
        for (const QString& name : source.tableNames()) {
            const StoredTable from = source.storedTable(name);
            const std::vector<const RewrittenColumn*> rewritings = rewritingOf(name, from.columns, rewritten);
            Columns columns;
            for (int at = 0; at < from.columns.size(); ++at) {
                ColumnDef column = from.columns[at];
                if (const RewrittenColumn* rewriting = rewritings[size_t(at)]; rewriting && column.size > 0)
                    column.size = std::max(column.size, rewriting->leastSize);
                columns.add(column);
            }
            target.createTable(name, columns, from.key);
            const StoredTable to = target.storedTable(name);
            counts[name] = copyRows(source, target, from, to, rewritings);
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
