#pragma once

#include <QString>
#include <vector>

#include "platform/database/database.h"

/// What to propose to read: the documents of a theme that nobody has out and that the reader never had, ranked by how
/// often they were lent, reserved or consulted.
namespace kelpo {

struct ReadingWish {
    QString theme, descriptor, language;
    QString card;  ///< Empty for someone without a card.
};

/// The themes, their descriptors and the languages to choose from.
QStringList readingThemes();
QStringList descriptorsOf(const QString& theme);
QStringList readingLanguages();

/// The least count that is kept: lowered at least once from the highest, until ten documents reach it or it is 0.
int rankingThreshold(const std::vector<int>& counts);

/// The statement for the result's grid: `nombre`, `nregistre`, `titol`, `signatura` and `autor` of those that reach
/// the threshold, the most used first.
struct Suggestions {
    QStringList lines;
};
Suggestions suggestionsFor(const ReadingWish& wish);
/// What the wizard tells of one document proposed: `titol`, `autor`, `signatura` and `nregistre`.
db::Record suggestedDocument(const db::Value& number);

}  // namespace kelpo
