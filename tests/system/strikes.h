#pragma once

#include <QProcess>
#include <random>

namespace kelpo::test {

/// Another desk at one of the tasks of other-desk, in a process of its own.
void startOtherDesk(QProcess& desk, const QString& aliasFile, const QStringList& task);

/// Kills another desk at a random moment of its work, one run after the other. The first run is left to end, and times
/// the work from its "ready" on; every later one is killed at a random moment of that time after its "ready".
class Strikes {
public:
    explicit Strikes(QString aliasFile, unsigned seed) : aliasFile_(std::move(aliasFile)), random_(seed) {}

    /// Runs the task, and gives the lines that it told after "ready", to its last before it was killed.
    QByteArrayList run(const QStringList& task);
    /// Whether the last run was killed before it ended.
    bool killed() const { return killed_; }

private:
    QString aliasFile_;
    std::mt19937 random_;
    qint64 span_ = -1;
    bool killed_ = false;
};

}  // namespace kelpo::test
