#pragma once

#include <QStringList>
#include <functional>
#include <vector>

/// What the catalogue can be searched by. The history stores clauses whole, so they bind no parameters: every value
/// enters them here, as an escaped literal.
namespace kelpo {

struct SearchField {
    enum Entry { Typed, Picked };

    QString caption;
    Entry entry;
    /// A condition on Documents.db that can be joined to others with AND; empty for no condition.
    std::function<QString(const QString& value)> clause;
    /// The values on offer, in order.
    std::function<QStringList()> values = [] { return QStringList(); };
};

/// The first is no field at all.
const std::vector<SearchField>& searchFields();

inline const QString descriptorsField = "Descriptors";

/// Each apostrophe becomes the wildcard of one character, which also finds the typographic one.
QString SubstituirApostrofs(QString text);
/// The column holds the text, in exactly that case.
QString containsClause(const QString& column, const QString& text);

inline const QString everyFons = "Tots els fons disponibles";

/// `everyFons`, then the modules.
QStringList fonsNames();
/// The documents of a module's series; empty for no module.
QString fonsClause(const QString& module);

}  // namespace kelpo
