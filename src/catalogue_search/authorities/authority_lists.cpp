#include "catalogue_search/authorities/authority_lists.h"

#include "catalogue/documents.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

int roomOf(const QString& table, const QString& column) {
    const db::Columns& columns = db::columnsOf(table);
    return columns[columns.indexOf(column)].size;
}

bool fits(const QString& text, int room) {
    return room == 0 || text.size() <= room;
}

struct Change {
    QString number;
    db::Params columns;
};

const QString tooLong = "El nom nou és massa llarg";

/// The shelf mark of the library's own making for a document of that class and writer.
QString markFor(const db::Value& cdu, const QString& writer) {
    return defaultSignature(db::Record::of({{"cdu", cdu}, {"autor", writer}}));
}

/// The documents of the choice's module that `where` picks.
QString inScope(const AuthorityChoice& choice, const QString& where, db::Params& params) {
    if (choice.module.isEmpty()) return where;
    params.emplace_back("modul", choice.module);
    return where + " AND " + inModule;
}

/// What each document that holds the name among others becomes; throws before anything is written when one would not
/// fit. Those that hold it alone are `renameWhole`'s.
std::vector<Change> changesFor(const AuthorityChoice& choice, const QString& from, const QString& to) {
    if (!choice.list->severalNames) return {};
    const QString column = choice.list->column;
    const bool signature = choice.followsSignature();
    // A superset: a "%" or "_" in the name matches more, and the whole names are compared below.
    db::Params params{{"pattern", '%' + from + '%'}, {"old", from}};
    const QString select = "SELECT nregistre, " + column + (signature ? ", cdu, signatura" : "") +
                           " FROM 'Documents.db' WHERE " +
                           inScope(choice, column + " LIKE :pattern AND " + column + "<>:old", params);

    const int room = roomOf("Documents.db", column), signatureRoom = roomOf("Documents.db", "signatura");
    std::vector<Change> changes;
    for (const db::Record& document : db::all(select, params)) {
        const QString before = document[column].text();
        const QString after = withNameReplaced(before, from, to);
        if (after == before) continue;
        Change change{document["nregistre"].text(), {{column, after}}};
        if (!fits(after, room)) throw Error(tooLong);
        // A shelf mark of the library's own making follows the writer; any other stays as it is.
        if (signature && document["signatura"].text() == defaultSignature(document)) {
            const QString mark = markFor(document["cdu"], after);
            if (!fits(mark, signatureRoom)) throw Error(tooLong);
            change.columns.emplace_back("signatura", mark);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

/// The shelf mark of the library's own making without its class: what follows the CDU for that writer.
QString markAfterClass(const QString& writer) {
    return markFor(QString(), writer);
}

/// Gives the documents that hold the name alone the new one, in one statement, shelf marks and all: the server then
/// rewrites them without a round trip for each few hundred, and reads them once. Gives the number of documents changed.
int renameWhole(const AuthorityChoice& choice, const QString& from, const QString& to) {
    const QString column = choice.list->column;
    db::Params params{{"old", from}, {"new", to}};
    const QString where = inScope(choice, column + "=:old", params);
    if (!fits(to, roomOf("Documents.db", column)) &&
        db::exists("SELECT nregistre FROM 'Documents.db' WHERE " + where, params))
        throw Error(tooLong);
    if (!choice.followsSignature())
        return db::execute("UPDATE 'Documents.db' SET " + column + "=:new WHERE " + where, params);

    params.emplace_back("mark", markAfterClass(to));
    params.emplace_back("oldmark", markAfterClass(from));
    const QString own = "signatura=cdu + :oldmark";
    // The CDU's room leaves room for any mark after it; a schema where it did not would refuse here.
    if (!fits(QString(roomOf("Documents.db", "cdu"), ' ') + markAfterClass(to), roomOf("Documents.db", "signatura")) &&
        db::exists("SELECT nregistre FROM 'Documents.db' WHERE " + where + " AND " + own, params))
        throw Error(tooLong);
    return db::execute("UPDATE 'Documents.db' SET " + column + "=:new, signatura=CASE WHEN " + own +
                           " THEN cdu + :mark ELSE signatura END WHERE " + where,
                       params);
}

/// Documents that take the same values are written a few hundred to a statement: one statement each would cost a
/// round trip each on the server.
constexpr int documentsPerStatement = 500;

/// Writes the changes, telling how many documents each statement wrote.
void write(const std::vector<Change>& changes, const std::function<void(int)>& written) {
    std::map<QStringList, std::vector<const Change*>> alike;
    for (const Change& change : changes) {
        QStringList values;
        for (const auto& [column, value] : change.columns) values << column << value.text();
        alike[values].push_back(&change);
    }
    for (const auto& [values, group] : alike) {
        QStringList sets;
        for (const auto& [column, value] : group.front()->columns) sets << column + "=:" + column;
        for (size_t first = 0; first < group.size(); first += documentsPerStatement) {
            const size_t end = std::min(group.size(), first + documentsPerStatement);
            db::Params params = group.front()->columns;
            QStringList numbers;
            for (size_t at = first; at < end; ++at) {
                numbers << ":n" + QString::number(at - first);
                params.emplace_back("n" + QString::number(at - first), group[at]->number);
            }
            db::execute(
                "UPDATE 'Documents.db' SET " + sets.join(", ") + " WHERE nregistre IN (" + numbers.join(", ") + ')',
                params);
            written(int(end - first));
        }
    }
}

}  // namespace

const std::vector<AuthorityChoice>& authorityChoices() {
    using namespace authorities;
    static const std::vector<AuthorityChoice> choices{
        {"Actors", &actors, "Filmoteca"},
        {"Ciutats", &cities, {}},
        {"Col·leccions films", &filmSets, "Filmoteca"},
        {"Col·leccions fotos", &photoSets, "Fototeca"},
        {"Col·llecions llibres", &bookSets, "Biblioteca"},
        {"Directors", &directors, "Filmoteca"},
        {"Editorials", &publishers, "Biblioteca"},
        {"Escriptors", &writers, "Biblioteca"},
        {"Fotògrafs", &photographers, "Fototeca"},
        {"Idiomes", &languages, {}},
        {"Paisos", &countries, {}},
        {"Productors", &producers, "Filmoteca"},
    };
    return choices;
}

QString withNameReplaced(const QString& names, const QString& from, const QString& to) {
    QStringList parts = names.split("; ");
    std::ranges::replace(parts, from, to);
    return parts.join("; ");
}

int substituteAuthority(const AuthorityChoice& choice, const QString& from, const QString& to,
                        const Progress& progress) {
    if (from.isEmpty()) throw Error("Cal triar el nom que voleu substituir.");
    const QString table = db::quoted(choice.list->table);
    if (!fits(to, db::columnsOf(choice.list->table)[0].size)) throw Error(tooLong);

    return db::transaction([&] {
        // Read before anything is written, so that a new name that holds the old one is not read again.
        const std::vector<Change> changes = changesFor(choice, from, to);
        const int steps = int(changes.size()) + 2;
        if (progress) progress(0, steps);
        // What a document that holds the old name alone becomes, by the same rule as the others.
        const QString alone = choice.list->severalNames ? withNameReplaced(from, from, to) : to;
        const int whole = alone == from ? 0 : renameWhole(choice, from, alone);
        if (progress) progress(1, steps);
        write(changes, [&](int written) {
            if (progress) progress(written, steps);
        });
        if (db::exists("SELECT nom FROM " + table + " WHERE nom=:nom", {{"nom", to}}))
            db::execute("DELETE FROM " + table + " WHERE nom=:nom", {{"nom", from}});
        else
            db::execute("UPDATE " + table + " SET nom = :nom2 WHERE nom=:nom", {{"nom2", to}, {"nom", from}});
        if (progress) progress(1, steps);
        return whole + int(changes.size());
    });
}

void removeAuthority(const AuthorityChoice& choice, const QString& name) {
    db::execute("DELETE FROM " + db::quoted(choice.list->table) + " WHERE nom=:nom", {{"nom", name}});
}

}  // namespace kelpo
