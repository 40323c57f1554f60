#include "catalogue_search/criteria.h"

#include "library/availability.h"
#include "platform/base/text.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

constexpr int registerNumberLength = 9;

QString like(const QString& subject, const QString& part) {
    return subject + " LIKE " + db::quoted('%' + part + '%');
}

QString equals(const QString& column, const QString& value) {
    return column + '=' + db::quoted(value);
}

QString anyOf(const QStringList& clauses) {
    return '(' + clauses.join(" OR ") + ')';
}

auto inCapitals(const QString& subject) {
    return [subject](const QString& value) { return containsClause(subject, upperCase(value)); };
}

auto exactly(const QString& column) {
    return [column](const QString& value) { return equals(column, value); };
}

/// "Préstec" stands for every availability that lets a document go home.
QString availabilityClause(const QString& value) {
    QStringList clauses{equals("disponibilitat", value)};
    if (availabilityNamed(value) == Availability::Loan)
        for (const QString& name : availabilityNames())
            if (name != value && goesHome(availabilityNamed(name))) clauses << equals("disponibilitat", name);
    return anyOf(clauses);
}

QString registerNumberClause(const QString& value) {
    return value.size() == registerNumberLength ? equals("nregistre", SubstituirApostrofs(upperCase(value)))
                                                : containsClause("nregistre", upperCase(value));
}

QString titleClause(const QString& value) {
    return anyOf({containsClause("UPPER(titol)", upperCase(value)),
                  containsClause("UPPER(sub_titol)", upperCase(value)), containsClause("sub_titol2", value)});
}

/// Sorted here: the server would work out the order's key name by name, most of a second over the writers.
auto namesOf(const QString& table, const QString& column = "nom") {
    return [=] { return db::textsInDictionaryOrder("SELECT " + column + " FROM " + db::quoted(table)); };
}

QStringList descriptorTerms() {
    QStringList terms = db::texts("SELECT DISTINCT detall FROM 'Descriptors.db'") +
                        db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'");
    std::ranges::sort(terms, dictionaryLess);
    return terms;
}

}  // namespace

const std::vector<SearchField>& searchFields() {
    using enum SearchField::Entry;
    static const std::vector<SearchField> fields{
        {"", Typed, [](const QString&) { return QString(); }},
        {"Autor (Escriptor, Director, Fotògraf...)", Typed, inCapitals("UPPER(autor)"), namesOf("Autor.db")},
        {"CDU", Typed, inCapitals("cdu")},
        {"Ciutat", Picked, exactly("ciutat"), namesOf("Ciutat.db")},
        {"Col·lecció", Typed, inCapitals("UPPER(colleccio)"), namesOf("Colleccio.db")},
        {descriptorsField, Picked, inCapitals("UPPER(descriptors)"), descriptorTerms},
        {"Disponibilitat", Picked, availabilityClause,
         [] {
             return availabilityNames({Availability::ReducedLoan, Availability::Weekend});
         }},
        {"Edició (Editorial, Productor...)", Typed, inCapitals("UPPER(editorial)"), namesOf("Editorial.db")},
        {"Idioma", Picked, exactly("idioma"), namesOf("Idioma.db")},
        {"ISBN / ISSN", Typed, [](const QString& value) { return like("isbn", value); }},
        {"N Registre", Typed, registerNumberClause},
        {"País", Picked, exactly("pais"), namesOf("Pais.db")},
        {"Signatura", Typed, inCapitals("signatura")},
        {"Suport", Picked, exactly("suport"), namesOf("SuportSerie.db", "suport")},
        {"Títol", Typed, titleClause},
    };
    return fields;
}

QString SubstituirApostrofs(QString text) {
    return text.replace('\'', '_');
}

QString containsClause(const QString& column, const QString& text) {
    return like(column, SubstituirApostrofs(text));
}

QStringList fonsNames() {
    return QStringList(everyFons) + db::texts("SELECT DISTINCT modul FROM 'SuportSerie.db' WHERE modul<>''");
}

QString fonsClause(const QString& module) {
    if (module.isEmpty()) return {};
    QStringList clauses;
    for (const QString& series :
         db::texts("SELECT DISTINCT serie FROM 'SuportSerie.db' WHERE modul=:modul", {{"modul", module}}))
        clauses << equals("serie", series);
    return anyOf(clauses.isEmpty() ? QStringList("false") : clauses);
}

}  // namespace kelpo
