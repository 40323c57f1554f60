#pragma once

#include <functional>

#include "catalogue/authorities.h"

namespace kelpo {

/// A list as the maintenance window offers it: which documents carry its names.
struct AuthorityChoice {
    QString caption;
    const AuthorityList* list;
    QString module;  ///< Whose documents carry the names; empty for every document.
    bool followsSignature() const { return QLatin1String(list->column) == QLatin1String("autor"); }
};

/// In the order in which the window offers them.
const std::vector<AuthorityChoice>& authorityChoices();

/// Tells how far a long task has gone: (0, steps) at the start, then (n, steps) as n more steps are done.
using Progress = std::function<void(int done, int steps)>;

/// The text with every whole name equal to `from` turned into `to`; names are parted by "; ". A name that only
/// begins or ends with `from` stays as it is.
QString withNameReplaced(const QString& names, const QString& from, const QString& to);

/// Writes the new name into every document that carries the old one, then renames the list's entry, or drops it when
/// the new name is already listed. All or nothing; gives the number of documents changed.
int substituteAuthority(const AuthorityChoice& choice, const QString& from, const QString& to,
                        const Progress& progress = {});

/// Only the list loses the name; the documents keep it.
void removeAuthority(const AuthorityChoice& choice, const QString& name);

/// The documents of a module: those whose series its supports list.
inline constexpr const char* inModule = "serie IN (SELECT serie FROM 'SuportSerie.db' WHERE modul=:modul)";

}  // namespace kelpo
