// The connection's reading and changing of the tables' structure.

#include "platform/database/dialect/lexer.h"
#include "platform/database/engine/connection.h"

namespace kelpo::db {

bool Connection::hasTable(const QString& name) {
    return !driver_.run("PRAGMA table_info(" + quotedName(storedName(name)) + ')').isBlank();
}

const StoredTable& Connection::table(const QString& name) {
    const QString stored = storedName(name);
    if (const auto known = tables_.find(stored); known != tables_.end()) return known->second;

    StoredTable result{stored};
    Prepared info(driver_, "PRAGMA table_info(" + quotedName(stored) + ')');
    info.forEachRow([&] {
        if (info.integer(5)) result.key = result.columns.size();
        result.columns.add(declaredColumn(info.value(1, Type::Text).text(), info.value(2, Type::Text).text()));
        return true;
    });
    if (result.columns.size() == 0) refuseStatement(QString("la taula «%1» no existeix").arg(name));
    return tables_[stored] = std::move(result);
}

void Connection::changeStructure(const syntax::Statement& statement) {
    begin();
    structureChanged_ = true;
    try {
        if (const auto* creation = std::get_if<syntax::CreateTable>(&statement.body)) {
            if (hasTable(creation->table)) refuseStatement(QString("la taula «%1» ja existeix").arg(creation->table));
            create(*creation, storedName(creation->table));
        } else if (const auto* alteration = std::get_if<syntax::AlterTable>(&statement.body)) {
            alter(*alteration);
        } else if (const auto* index = std::get_if<syntax::CreateIndex>(&statement.body)) {
            createIndex(index->table, index->columns);
        } else {
            driver_.run("DROP TABLE " + quotedName(table(std::get<syntax::DropTable>(statement.body).table).name));
        }
        statements_.clear();
        tables_.clear();
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Connection::create(const syntax::CreateTable& definition, const QString& name) {
    Columns columns;
    for (const ColumnDef& column : definition.columns) {
        if (columns.find(column.name) >= 0) refuseStatement(QString("el camp «%1» ja existeix").arg(column.name));
        columns.add(column);
    }
    const int key = definition.key.isEmpty() ? -1 : columns.indexOf(definition.key);
    QStringList declarations;
    for (int i = 0; i < columns.size(); ++i) declarations << declaration(columns[i], i == key);
    driver_.run("CREATE TABLE " + quotedName(name) + " (" + declarations.join(", ") + ')');
}

void Connection::createIndex(const QString& name, const QStringList& columns) {
    const StoredTable& stored = table(name);
    QStringList list;
    for (const QString& column : columns) list << quotedName(stored.columns[stored.columns.indexOf(column)].name);
    const QString index = stored.name + "_by_" + columns.join('_').toCaseFolded();
    driver_.run("CREATE INDEX " + quotedName(index) + " ON " + quotedName(stored.name) + " (" + list.join(", ") + ')');
}

std::vector<QStringList> Connection::indexesOf(const QString& table) {
    std::vector<QStringList> indexes;
    Prepared names(driver_, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql NOT NULL AND tbl_name = ?");
    names.bind(1, table);
    names.forEachRow([&] {
        Prepared info(driver_, "PRAGMA index_info(" + quotedName(names.value(0, Type::Text).text()) + ')');
        QStringList& columns = indexes.emplace_back();
        info.forEachRow([&] {
            columns << info.value(2, Type::Text).text();
            return true;
        });
        return true;
    });
    return indexes;
}

/// The engine cannot drop a column, so the table is made anew and its rows, counter and indexes are carried over.
void Connection::alter(const syntax::AlterTable& alteration) {
    const StoredTable old = table(alteration.table);
    syntax::CreateTable changed{alteration.table, {old.columns.begin(), old.columns.end()}};
    QStringList kept;
    for (const ColumnDef& column : old.columns) kept << column.name;

    for (const ColumnDef& change : alteration.changes) {
        const auto named = [&](const QString& name) { return name.compare(change.name, Qt::CaseInsensitive) == 0; };
        const auto column = std::ranges::find_if(changed.columns, named, &ColumnDef::name);
        const bool exists = column != changed.columns.end(), adds = change.type != Type::Blank;
        if (adds == exists)
            refuseStatement(QString(adds ? "el camp «%1» ja existeix" : "el camp «%1» no existeix").arg(change.name));
        if (adds) {
            changed.columns.push_back(change);
        } else {
            changed.columns.erase(column);
            kept.removeIf(named);
        }
    }
    const bool keepsKey = old.key >= 0 && kept.contains(old.columns[old.key].name);
    if (keepsKey) changed.key = old.columns[old.key].name;

    const std::vector<QStringList> indexes = indexesOf(old.name);
    const QString name = quotedName(old.name);
    create(changed, "altered");
    if (keepsKey && old.columns[old.key].automatic) {
        Prepared counter(driver_,
                         "INSERT INTO sqlite_sequence SELECT 'altered', seq FROM sqlite_sequence WHERE name = ?");
        counter.bind(1, old.name);
        counter.run();
    }
    QStringList copied;
    for (const QString& column : kept) copied << quotedName(column);
    if (copied.isEmpty()) copied << "_rowid_";
    driver_.run("INSERT INTO altered (" + copied.join(", ") + ") SELECT " + copied.join(", ") + " FROM " + name +
                " ORDER BY _rowid_");
    driver_.run("DROP TABLE " + name);
    driver_.run("ALTER TABLE altered RENAME TO " + name);
    tables_.clear();
    for (const QStringList& columns : indexes)
        if (std::ranges::all_of(columns, [&](const QString& column) { return kept.contains(column); }))
            createIndex(old.name, columns);
}

}  // namespace kelpo::db
