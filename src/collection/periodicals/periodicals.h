#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// The day on which the issue after the expected one is due, by the periodical's periodicity: its `programacio` (0
/// daily, 1 weekly, 2 monthly), `cada`, `d1` to `d12` and `data_prevista`. Always from the expected day, never from the
/// day an issue came. Nothing without an expected day, a known kind, or a ticked weekday or month where one is needed.
std::optional<QDate> CalcularDataPrevista(const db::Record& periodical);

/// The periodical of that ISSN, and its reference document: the card of the issue received last.
struct Periodical {
    db::Record row, reference;
};
/// Nothing when there is no such periodical, or its reference is not in the catalogue.
std::optional<Periodical> findPeriodical(const QString& isbn);

/// Catalogues a new issue of the periodical, in one transaction: a copy of the reference card under the next number
/// of its series, for review, with the current issues' availability; the reference gets the earlier issues' one, the
/// new card becomes the reference and the expected day moves on by one period (it stays when the periodicity gives
/// none). Gives the new register number.
QString checkInIssue(const QString& isbn, const QString& librarian);

}  // namespace kelpo
