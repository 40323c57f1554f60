#pragma once

#include "catalogue_search/criteria.h"

namespace kelpo {

/// All that defines a result of the catalogue query. Each operation gives the search that follows this one.
struct Search {
    QString text = "Sense definir.";  ///< What the user is told was searched.
    QString fons_actual;              ///< The module last chosen; empty for all.
    QString cerca_fons;               ///< The clause of the fons, which is never accumulated.
    QString cerca_acumulada;          ///< The clauses of all the criteria.
    QString cerca_anterior;           ///< The clause of the last one.
    QStringList descriptors_cercats;  ///< At most five; "Mireu també..." does not offer them again.

    /// Empty for the whole catalogue.
    QString condition() const;
    bool belongsInHistory() const;

    /// The same criteria in another fons, given by its entry in `fonsNames`.
    Search inFons(const QString& name) const;
    Search startedOver(const QString& fons, const SearchField& field, const QString& value) const;
    /// Repeating the last criterion changes nothing; without criteria to narrow, it starts over.
    Search refined(const QString& fons, const SearchField& field, const QString& value) const;
    Search allDocuments() const;
    /// Within the same fons, the documents whose column holds the value.
    Search sharing(const QString& caption, const QString& column, const QString& value) const;
    Search restored(const QString& savedText, const QString& criteria, const QString& fons) const;
};

}  // namespace kelpo
