#pragma once

#include <QDate>
#include <QString>

namespace kelpo {

/// The build of today: the one that a new library records, and the one that the upgrade brings an older library to.
inline constexpr int currentBuild = 3692;
inline const QDate currentBuildDate{2008, 1, 13};
/// The version that librarians know this build by.
inline const QString currentVersion = "3.6";
inline const QString productName = "Kèlpo " + currentVersion;

}  // namespace kelpo
