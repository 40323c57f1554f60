#pragma once

#include "catalogue_search/search.h"
#include "platform/database/database.h"

/// The searches that were shown, in Cerques_consultes.db: one history for all users and readers.
namespace kelpo {

/// Oldest first. `text2` is the text with its count.
inline const QString historyRows = "SELECT text, cerca, cercafons, (text+nombre) AS text2 FROM 'Cerques_consultes.db'";

/// Only the text is cut to fit; the clauses are stored whole.
void addToHistory(const Search& search, int found, int total);
/// A missing row when the history is empty.
db::Record newestInHistory();
/// Keeps that many of the newest.
void trimHistory(int most);

}  // namespace kelpo
