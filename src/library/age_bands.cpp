#include "library/age_bands.h"

#include <algorithm>

#include "platform/database/database.h"
#include "platform/system/clock.h"

namespace kelpo {

AgeBands::AgeBands() : today_(today()) {
    for (const db::Record& row :
         db::all("SELECT categoria, edad_inferior, edad_superior FROM 'Categories.db' "
                 "WHERE per_edad=true AND NOT edad_inferior IS NULL AND NOT edad_superior IS NULL"))
        bands_.push_back({row["categoria"].text(), row["edad_inferior"].integer(), row["edad_superior"].integer()});
}

QString AgeBands::categoryFor(QDate birth) const {
    if (!birth.isValid()) return {};
    const bool beforeBirthday = std::pair(today_.month(), today_.day()) < std::pair(birth.month(), birth.day());
    const int age = today_.year() - birth.year() - beforeBirthday;
    for (const Band& band : bands_)
        if (band.youngest <= age && age <= band.oldest) return band.category;
    return {};
}

QString AgeBands::oldest() const {
    return bands_.empty() ? QString() : std::ranges::max(bands_, {}, &Band::oldest).category;
}

}  // namespace kelpo
