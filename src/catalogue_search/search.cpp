#include "catalogue_search/search.h"

namespace kelpo {
namespace {

const QString allDocumentsText = "Tots els documents";
constexpr int mostDescriptorsRemembered = 5;

QString both(const QString& left, const QString& right) {
    return left.isEmpty() || right.isEmpty() ? left + right : left + " AND " + right;
}

Search withOnly(Search search, const QString& text, const QString& clause) {
    search.text = text;
    search.cerca_acumulada = search.cerca_anterior = clause;
    return search;
}

}  // namespace

QString Search::condition() const {
    return both(cerca_fons, cerca_acumulada);
}

bool Search::belongsInHistory() const {
    return text != Search().text && text != allDocumentsText;
}

Search Search::inFons(const QString& name) const {
    Search next = *this;
    next.fons_actual = name == everyFons ? QString() : name;
    next.cerca_fons = fonsClause(next.fons_actual);
    return next;
}

Search Search::startedOver(const QString& fons, const SearchField& field, const QString& value) const {
    Search next = withOnly(inFons(fons), field.caption + " = " + value, field.clause(value));
    if (field.caption == descriptorsField) next.descriptors_cercats = {value};
    return next;
}

Search Search::refined(const QString& fons, const SearchField& field, const QString& value) const {
    if (cerca_acumulada.isEmpty()) return startedOver(fons, field, value);
    const QString clause = field.clause(value);
    if (clause == cerca_anterior) return *this;

    Search next = inFons(fons);
    next.text += "; " + field.caption + " = " + value;
    next.cerca_acumulada = both(cerca_acumulada, clause);
    next.cerca_anterior = clause;
    if (field.caption == descriptorsField && descriptors_cercats.size() < mostDescriptorsRemembered)
        next.descriptors_cercats << value;
    return next;
}

Search Search::allDocuments() const {
    return restored(allDocumentsText, {}, {});
}

Search Search::sharing(const QString& caption, const QString& column, const QString& value) const {
    Search next = withOnly(*this, caption + " = " + value, containsClause(column, value));
    next.descriptors_cercats = caption == descriptorsField ? QStringList(value) : QStringList();
    return next;
}

Search Search::restored(const QString& savedText, const QString& criteria, const QString& fons) const {
    Search next = withOnly(*this, savedText, criteria);
    next.cerca_fons = fons;
    return next;
}

}  // namespace kelpo
