#include "catalogue/authorities.h"

#include "platform/base/text.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

constexpr int mostSuggestions = 10;

/// The LIKE patterns of each pass: the whole name, its halves, its thirds.
std::vector<QStringList> likenesses(const QString& typed) {
    const QString name = upperCase(typed);
    const qsizetype half = name.size() / 2, third = name.size() / 3, middle = std::max<qsizetype>(third - 1, 0);
    const auto starting = [](const QString& piece) -> QString { return piece.trimmed() + '%'; };
    const auto holding = [](const QString& piece) -> QString { return '%' + piece.trimmed() + '%'; };
    return {{holding(name)},
            {starting(name.left(half)), holding(name.mid(half))},
            {starting(name.left(third)), holding(name.mid(middle, third)), holding(name.mid(middle))}};
}

QStringList firstNamesLike(const char* table, const QStringList& patterns) {
    QStringList conditions;
    db::Params params{{"most", mostSuggestions}};
    for (const QString& pattern : patterns) {
        params.emplace_back("nom" + QString::number(params.size()), pattern);
        conditions << "UPPER(nom) LIKE :" + params.back().first;
    }
    return db::texts("SELECT nom FROM " + db::quoted(table) + " WHERE " + conditions.join(" OR ") + " LIMIT :most",
                     params);
}

}  // namespace

QStringList AuthorityList::names() const {
    return db::texts("SELECT nom FROM " + db::quoted(table));
}

bool AuthorityList::has(const QString& name) const {
    return db::exists("SELECT nom FROM " + db::quoted(table) + " WHERE nom=:nom", {{"nom", name}});
}

void AuthorityList::add(const QString& name) const {
    const int room = db::columnsOf(table)[0].size;
    if (name.size() > room)
        throw Error(QString("Els noms d'aquesta llista poden tenir com a màxim %1 caràcters.").arg(room));
    db::insert(table, {{"nom", name}});
}

QStringList AuthorityList::suggestions(const QString& typed) const {
    QStringList found;
    if (const QString trimmed = typed.trimmed(); trimmed != typed && !trimmed.isEmpty()) found << trimmed;
    for (const QStringList& patterns : likenesses(typed)) {
        if (found.size() >= mostSuggestions) break;
        found << firstNamesLike(table, patterns);
        found.removeDuplicates();
    }
    return found.mid(0, mostSuggestions);
}

}  // namespace kelpo
