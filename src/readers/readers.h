#pragma once

#include "platform/database/database.h"

/// The rules of a reader's record, and what goes with a row of Lectors.db.
namespace kelpo {

/// The last day of a card that is issued or renewed on that day. A year counts as 365 days.
QDate cardExpiry(QDate from);

/// The category whose age range holds today's age; empty when none does.
QString CategoriaPerEdat(QDate birth);
QStringList categoryNames();

/// The number after the highest automatic one, or else the lowest free one. Call it in the transaction that inserts it.
QString NumeracioAutomaticaLector(bool recoversGaps);
/// Four capitals from A to Y.
QString GenerarParaulaClau();

struct NewReader {
    QString card, surnames, name;
    QDate birth;
    QString category;
};
/// Registers a reader of whom only this much is known yet, with a notice to ask for the rest.
void addIncompleteReader(const NewReader& reader);

/// Loans or reservations.
bool hasOpenRows(const QString& card);
/// Carries loans, letters and services over to a new card number.
void followCardNumber(const QString& from, const QString& to);
/// The reader's loans and letter copies.
void removeReaderHistory(const QString& card);

/// Which readers a notice goes to. The surnames go by their initials, from `fromSurnames` to every surname that begins
/// with `toSurnames`; either may be empty.
struct NoticeReaders {
    enum State { Any, Enabled, Disabled };
    QString category;  ///< Empty for every category.
    State state = Any;
    QString fromSurnames, toSurnames;
    bool evenWithoutPublicity = false;
};
/// Appends the notice to every reader chosen, in one statement, so that it reaches all of them or none. Returns how
/// many it reached.
int appendNotice(const QString& notice, const NoticeReaders& readers);

}  // namespace kelpo
