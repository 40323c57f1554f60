#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

#include "platform/database/value.h"

/// The readers who are due a notice. The daily checks only ask whether there are any; the mailings go through them.
namespace kelpo {

/// The cards that expire within `diescaduca` days, or have expired, and whose readers have not been told.
QStringList expiringCards();
/// Whether there is any of those, without reading them all.
bool hasExpiringCards();
void markExpiringCardsTold();
void markCardTold(const QString& card);

struct PendingBirthday {
    QString card;
    QDate day;  ///< Of the walk.
};

/// Those to greet, each once, day by day from `felicitats` (today when it is empty) until `diesfelici` days from
/// today, that one left out.
std::vector<PendingBirthday> pendingBirthdays();
/// Whether there is anyone to greet, without reading them all.
bool hasPendingBirthdays();
/// Where the next walk is to start once the greetings are done.
QDate birthdaysUntil();
/// Records that the greetings before that day are done. It never moves back.
void moveBirthdaysTo(QDate day);

struct CategoryChange {
    QString card, newCategory;
};

/// The readers, as `A`, whose card was last renewed more than `mida_lectors_caducats` years ago and who have nothing
/// out or reserved: a FROM clause and its parameters. The anonymous reader is never one of them.
struct ReaderSelection {
    QString from;
    db::Params params;
};
ReaderSelection longExpiredReaders();

/// The enabled readers whose age has left their category's band for another. Nobody leaves the oldest band.
std::vector<CategoryChange> dueCategoryChanges();

}  // namespace kelpo
