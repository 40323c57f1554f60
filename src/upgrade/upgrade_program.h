#pragma once

#include <QWidget>

#include "platform/forms/desktop.h"

namespace kelpo {

/// The upgrade program on the library of an alias file: a screen of its own with the upgrade window, which ends the
/// program when it closes.
class UpgradeProgram {
public:
    explicit UpgradeProgram(const QString& aliasFile);
    ~UpgradeProgram();
    UpgradeProgram(const UpgradeProgram&) = delete;

    /// Starts the run, once the screen shows.
    void start();

    QWidget screen;
    Signal<> ended;
    /// The run's log, once it has ended.
    QStringList log;
    QStringList remade;
    /// Whether the library has reached today's build.
    bool completed = false;

private:
    Desktop* desktop_;
};

}  // namespace kelpo
