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

/// What each document that carries the name becomes; throws before anything is written when one would not fit.
std::vector<Change> changesFor(const AuthorityChoice& choice, const QString& from, const QString& to) {
    const QString column = choice.list->column;
    const bool signature = choice.followsSignature();
    db::Params params;
    QString select = "SELECT nregistre, " + column + (signature ? ", cdu, signatura" : "") + " FROM 'Documents.db'";
    if (choice.list->severalNames) {
        // A superset: a "%" or "_" in the name matches more, and the whole names are compared below.
        select += " WHERE " + column + " LIKE :pattern";
        params.emplace_back("pattern", '%' + from + '%');
    } else {
        select += " WHERE " + column + "=:old";
        params.emplace_back("old", from);
    }
    if (!choice.module.isEmpty()) {
        select += QString(" AND ") + inModule;
        params.emplace_back("modul", choice.module);
    }

    const int room = roomOf("Documents.db", column), signatureRoom = roomOf("Documents.db", "signatura");
    std::vector<Change> changes;
    for (const db::Record& document : db::all(select, params)) {
        const QString before = document[column].text();
        const QString after = choice.list->severalNames ? withNameReplaced(before, from, to) : to;
        if (after == before) continue;
        Change change{document["nregistre"].text(), {{column, after}}};
        if (!fits(after, room)) throw Error("El nom nou és massa llarg");
        // A shelf mark of the library's own making follows the writer; any other stays as it is.
        if (signature && document["signatura"].text() == defaultSignature(document)) {
            const QString mark = defaultSignature(db::Record::of({{"cdu", document["cdu"]}, {"autor", after}}));
            if (!fits(mark, signatureRoom)) throw Error("El nom nou és massa llarg");
            change.columns.emplace_back("signatura", mark);
        }
        changes.push_back(std::move(change));
    }
    return changes;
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
    if (!fits(to, db::columnsOf(choice.list->table)[0].size)) throw Error("El nom nou és massa llarg");

    return db::transaction([&] {
        const std::vector<Change> changes = changesFor(choice, from, to);
        const int steps = int(changes.size()) + 1;
        if (progress) progress(0, steps);
        write(changes, [&](int written) {
            if (progress) progress(written, steps);
        });
        if (db::exists("SELECT nom FROM " + table + " WHERE nom=:nom", {{"nom", to}}))
            db::execute("DELETE FROM " + table + " WHERE nom=:nom", {{"nom", from}});
        else
            db::execute("UPDATE " + table + " SET nom = :nom2 WHERE nom=:nom", {{"nom2", to}, {"nom", from}});
        if (progress) progress(1, steps);
        return int(changes.size());
    });
}

void removeAuthority(const AuthorityChoice& choice, const QString& name) {
    db::execute("DELETE FROM " + db::quoted(choice.list->table) + " WHERE nom=:nom", {{"nom", name}});
}

}  // namespace kelpo
