#include "upgrade/old_folder.h"

#include <QDir>

#include "platform/database/database.h"
#include "platform/old_files/old_table.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

QString typeOf(const db::ColumnDef& field) {
    if (field.automatic) return "AUTOINC";
    switch (field.type) {
        case db::Type::Flag: return "BOOLEAN";
        case db::Type::Integer: return "INTEGER";
        case db::Type::Number: return "NUMERIC";
        case db::Type::Date: return "DATE";
        case db::Type::Time: return "TIME";
        default: return field.size > 0 ? QString("CHAR(%1)").arg(field.size) : "BLOB(240,1)";
    }
}

/// The rewriting of each field of a table, if any.
std::vector<const db::RewrittenColumn*> rewritingOf(const old_files::OldTable& table,
                                                    const db::RewrittenColumns& rewritten) {
    std::vector<const db::RewrittenColumn*> each(table.fields().size(), nullptr);
    for (const db::RewrittenColumn& column : rewritten)
        for (size_t at = 0; at < each.size(); ++at)
            if (table.name().compare(column.table, Qt::CaseInsensitive) == 0 &&
                table.fields()[at].name.compare(column.column, Qt::CaseInsensitive) == 0)
                each[at] = &column;
    return each;
}

void createLike(const old_files::OldTable& table, const std::vector<const db::RewrittenColumn*>& rewriting) {
    QStringList parts;
    for (size_t at = 0; at < table.fields().size(); ++at) {
        db::ColumnDef field = table.fields()[at];
        if (rewriting[at] && field.size > 0) field.size = std::max(field.size, rewriting[at]->leastSize);
        parts << db::bracketedName(field.name) + ' ' + typeOf(field);
    }
    if (table.key() >= 0) parts << "PRIMARY KEY (" + db::bracketedName(table.fields()[table.key()].name) + ')';
    db::execute("CREATE TABLE " + db::bracketedName(table.name()) + " (" + parts.join(", ") + ')');
}

/// What stands in the old catalogue for a record that cannot be read: its number, for review.
std::vector<db::Value> placeholder(const old_files::OldTable& table, const std::vector<db::Value>& row) {
    std::vector<db::Value> kept(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
        const QString name = table.fields()[i].name.toCaseFolded();
        if (name == "nregistre" || name == "serie" || name == "numero")
            kept[i] = row[i];
        else if (name == "dataalta")
            kept[i] = today();
        else if (name == "revisio")
            kept[i] = true;
        else if (name == "títol" || name == "titol")
            kept[i] = recoveredTitle;
    }
    return kept;
}

}  // namespace

bool holdsOldTables(const QString& folder) {
    return std::ranges::any_of(old_files::oldTablesIn(folder), [](const QString& name) {
        return name.compare("Installacio.db", Qt::CaseInsensitive) == 0;
    });
}

std::vector<UnreadableRecord> importOldTables(
    const QString& folder, const std::function<void(const QString& table, int done, int total)>& progress,
    const db::RewrittenColumns& rewritten) {
    std::vector<UnreadableRecord> unreadable;
    db::transaction([&] {
        for (const QString& name : old_files::oldTablesIn(folder)) {
            // Our own database lies beside them.
            if (QDir(folder).filePath(name) == db::fileIn(folder)) continue;
            const auto table = old_files::openOldTable(QDir(folder).filePath(name));
            // The catalogue's damaged records are the migration's to mend; any other table must be read whole.
            const bool isCatalogue = name.compare("Llibres.dbf", Qt::CaseInsensitive) == 0;
            const std::vector<const db::RewrittenColumn*> rewriting = rewritingOf(*table, rewritten);
            createLike(*table, rewriting);
            // One statement for all the rows, so that it is parsed once.
            QStringList columns, marks;
            db::Params row;
            for (const db::ColumnDef& field : table->fields()) {
                columns << db::bracketedName(field.name);
                marks << ":p" + QString::number(row.size());
                row.emplace_back('p' + QString::number(row.size()), db::Value());
            }
            const QString insert = "INSERT INTO " + db::bracketedName(name) + " (" + columns.join(", ") + ") VALUES (" +
                                   marks.join(", ") + ')';
            int done = 0;
            for (std::vector<db::Value> values; table->next(values);) {
                if (!table->rowFault().isEmpty()) {
                    if (!isCatalogue)
                        throw old_files::damaged(
                            name, QString("el registre %1 no es pot llegir: %2").arg(done + 1).arg(table->rowFault()));
                    values = placeholder(*table, values);
                    const auto field = [&](const QString& column) {
                        const auto at = std::ranges::find_if(table->fields(), [&](const db::ColumnDef& each) {
                            return each.name.compare(column, Qt::CaseInsensitive) == 0;
                        });
                        return at == table->fields().end() ? db::Value() : values[size_t(at - table->fields().begin())];
                    };
                    unreadable.push_back({field("nregistre").text(), field("numero").integer()});
                }
                for (size_t i = 0; i < values.size(); ++i)
                    row[i].second = rewriting[i] ? rewriting[i]->rewrite(values[i]) : std::move(values[i]);
                db::execute(insert, row);
                if (progress && ++done % 1000 == 0) progress(name, done, table->rowCount());
            }
            if (progress) progress(name, table->rowCount(), table->rowCount());
        }
    });
    return unreadable;
}

}  // namespace kelpo
