#pragma once

#include <QString>

namespace kelpo {

/// The periodicals whose next issue is later than its grace days allow, on the day :today. One with no expected date
/// or no grace days is never late.
inline const QString latePeriodicals = "FROM 'Publicacions_periodiques.db' WHERE data_prevista+marge_dies<:today";

}  // namespace kelpo
