#pragma once

#include <QStringList>
#include <vector>

/// The readers who are due a notice. The daily checks only ask whether there are any; the mailings go through them.
namespace kelpo {

/// The cards that expire within `diescaduca` days, or have expired, and whose readers have not been told.
QStringList expiringCards();
void markExpiringCardsTold();

/// The cards of those to greet, day by day from `felicitats` until `diesfelici` days from today, that one left out.
QStringList pendingBirthdays();

struct CategoryChange {
    QString card, newCategory;
};

/// The enabled readers whose age has left their category's band for another. Nobody leaves the oldest band.
std::vector<CategoryChange> dueCategoryChanges();

}  // namespace kelpo
