#pragma once

#include <QStringList>
#include <initializer_list>

namespace kelpo {

/// How a document may leave the library: `disponibilitat` of Documents.db. Empty, or any text that names none of
/// them, is an unknown availability, which the loan desk refuses and the inventory asks to review.
enum class Availability { Loan, ReducedLoan, Weekend, ReadingRoom, Withdrawn, Unknown };

/// The text that Documents.db holds for it; empty for an unknown one.
QString nameOf(Availability availability);
Availability availabilityNamed(const QString& name);
inline bool isKnownAvailability(const QString& name) {
    return availabilityNamed(name) != Availability::Unknown;
}

/// The names of every availability but those left out, in dictionary order, as the pick lists offer them.
QStringList availabilityNames(std::initializer_list<Availability> leftOut = {});
/// The availabilities of a document that is still in the collection.
inline QStringList currentAvailabilityNames() {
    return availabilityNames({Availability::Withdrawn});
}

/// The availabilities of a document that a reader may take home.
inline bool goesHome(Availability availability) {
    return availability == Availability::Loan || availability == Availability::ReducedLoan ||
           availability == Availability::Weekend;
}

}  // namespace kelpo
