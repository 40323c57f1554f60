#pragma once

#include <QString>

namespace kelpo {

/// A build and its date, as texts to show.
struct Version {
    QString build = "-- --", date = "-- --";

    QString text() const { return build + " del " + date; }
    /// Throws unless both builds are whole numbers.
    bool isNewerThan(const Version& other) const;
};

Version installedVersion();
/// Fetches the maker's version file, and keeps a copy in the data folder. Throws when it cannot.
Version downloadPublishedVersion();
/// The next automatic check is `dies_versio` days from today.
void recordVersionChecked();

}  // namespace kelpo
