#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kelpo {

struct ScannerDevice {
    QString name;         ///< What opens it.
    QString description;  ///< What the user is shown.
};

/// The scanners of the machine, through SANE, for as long as it lives. Its failures are errors in Catalan.
class Scanners {
public:
    Scanners();
    ~Scanners();
    Scanners(const Scanners&) = delete;
    Scanners& operator=(const Scanners&) = delete;

    std::vector<ScannerDevice> devices() const;
    /// One picture from the device, as it scans it. Null when the scan ended without one.
    QImage scan(const QString& device) const;
};

}  // namespace kelpo
