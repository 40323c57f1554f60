// The connection's reading and changing of the tables' structure.

#include "platform/database/dialect/lexer.h"
#include "platform/database/engine/connection.h"

namespace kelpo::db {

bool Connection::hasTable(const QString& name) {
    return driver_->storedTable(storedName(name)).columns.size() > 0;
}

const StoredTable& Connection::table(const QString& name) {
    const QString stored = storedName(name);
    if (const auto known = tables_.find(stored); known != tables_.end()) return known->second;
    StoredTable result = driver_->storedTable(stored);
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
            createIndex(index->table, index->columns, index->capitals);
        } else {
            driver_->dropTable(table(std::get<syntax::DropTable>(statement.body).table).name);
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
    driver_->createTable(name, columns, definition.key.isEmpty() ? -1 : columns.indexOf(definition.key));
}

void Connection::createIndex(const QString& name, const QStringList& columns, bool capitals) {
    const StoredTable& stored = table(name);
    QStringList list;
    for (const QString& column : columns) list << stored.columns[stored.columns.indexOf(column)].name;
    capitals ? driver_->createSearchIndex(stored.name, list.front()) : driver_->createIndex(stored.name, list);
}

/// The rows, the counter and the indexes whose columns remain are carried over.
void Connection::alter(const syntax::AlterTable& alteration) {
    const StoredTable old = table(alteration.table);
    std::vector<ColumnDef> changed(old.columns.begin(), old.columns.end());
    QStringList kept;
    for (const ColumnDef& column : old.columns) kept << column.name;

    for (const ColumnDef& change : alteration.changes) {
        const auto named = [&](const QString& name) { return name.compare(change.name, Qt::CaseInsensitive) == 0; };
        const auto column = std::ranges::find_if(changed, named, &ColumnDef::name);
        const bool exists = column != changed.end(), adds = change.type != Type::Blank;
        if (adds == exists)
            refuseStatement(QString(adds ? "el camp «%1» ja existeix" : "el camp «%1» no existeix").arg(change.name));
        if (adds) {
            changed.push_back(change);
        } else {
            changed.erase(column);
            kept.removeIf(named);
        }
    }
    Columns columns;
    for (const ColumnDef& column : changed) columns.add(column);
    const bool keepsKey = old.key >= 0 && kept.contains(old.columns[old.key].name);

    const std::vector<QStringList> indexes = driver_->indexesOf(old.name);
    driver_->rebuildTable(old, columns, keepsKey ? columns.indexOf(old.columns[old.key].name) : -1, kept);
    tables_.clear();
    for (const QStringList& index : indexes)
        if (std::ranges::all_of(index, [&](const QString& column) { return kept.contains(column); }))
            driver_->createIndex(old.name, index);
}

}  // namespace kelpo::db
