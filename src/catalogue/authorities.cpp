#include "catalogue/authorities.h"

#include <algorithm>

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

QStringList firstNamesLike(const char* table, const QStringList& patterns, int most) {
    QStringList conditions;
    db::Params params{{"most", most}};
    for (const QString& pattern : patterns) {
        params.emplace_back("nom" + QString::number(params.size()), pattern);
        conditions << "UPPER(nom) LIKE :" + params.back().first;
    }
    return db::texts("SELECT nom FROM " + db::quoted(table) + " WHERE " + conditions.join(" OR ") + " LIMIT :most",
                     params);
}

bool isLike(const QString& name, const QStringList& patterns) {
    const std::u32string characters = decodedText(name.toStdString(), true);
    return std::ranges::any_of(patterns, [&](const QString& p) { return likeMatches(characters, p.toStdU32String()); });
}

}  // namespace

QStringList AuthorityList::names() const {
    return db::textsInDictionaryOrder("SELECT nom FROM " + db::quoted(table));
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
    const std::vector<QStringList> passes = likenesses(typed);
    found << firstNamesLike(table, passes[0], mostSuggestions);
    found.removeDuplicates();
    if (found.size() >= mostSuggestions) return found.mid(0, mostSuggestions);

    // Each pass reads the whole list to put it in order, so one reading serves the last two: their first names
    // together hold each one's first names, unless one has too few among them. A name that starts with the first
    // half starts with the first third, and one that holds a piece holds the end of it; so three patterns do.
    const int enough = 2 * mostSuggestions;
    const QStringList either = firstNamesLike(table, {passes[2][0], passes[2][1], passes[1][1]}, enough);
    for (const QStringList& patterns : {passes[1], passes[2]}) {
        if (found.size() >= mostSuggestions) break;
        QStringList names;
        for (const QString& name : either)
            if (names.size() < mostSuggestions && isLike(name, patterns)) names << name;
        if (names.size() < mostSuggestions && either.size() == enough)
            names = firstNamesLike(table, patterns, mostSuggestions);
        found << names;
        found.removeDuplicates();
    }
    return found.mid(0, mostSuggestions);
}

}  // namespace kelpo
