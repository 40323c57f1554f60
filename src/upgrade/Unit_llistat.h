#pragma once

#include <QStringList>

namespace kelpo::upgrade {

/// The receipt of an upgrade: one page with the run's log, printed at once, without a preview. A long log is cut at
/// the foot of the page; the history file has all of it.
class Tform_llistat {
public:
    /// Prints; throws when the page did not come out.
    Tform_llistat(const QStringList& log, const QString& applicationFolder, const QString& supportAddress);
};

}  // namespace kelpo::upgrade
