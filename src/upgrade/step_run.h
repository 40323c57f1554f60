#pragma once

#include <QStringList>
#include <functional>
#include <set>

#include "upgrade/old_folder.h"

namespace kelpo {

/// What the window shows of a run while it goes; each may be left empty.
struct RunDisplay {
    std::function<void(const QString&)> heading;  ///< The version heading under way.
    std::function<void(const QString&)> caption;  ///< The work step under way.
    std::function<void(const QString&)> key;      ///< The row under way inside a step.
    std::function<void(int done, int total)> rows;
    std::function<void(const QString&)> logged;
    std::function<void(int step)> stepReached;
    /// A note that the user must read before the run goes on.
    std::function<void(const QString&)> notice;
};

/// What a step of the upgrade sees of its run: the log, the display, the step under way and what went wrong. The steps
/// take it, so that they know nothing of how the run chooses and records them.
class StepRun {
public:
    explicit StepRun(RunDisplay display = {});

    void log(const QString& line);
    void showCaption(const QString& text);
    void showKey(const QString& text);
    void showRows(int done, int total);
    /// The step under way, as the migration of the catalogue raises it sub-step by sub-step.
    void reachStep(int step);
    void notify(const QString& text);

    int PasActual = 0;
    QStringList lines;
    /// Steps that failed in this run.
    std::set<int> failed;
    /// Set when the run brought the tables in from an old folder.
    std::vector<UnreadableRecord> unreadable;
    /// Where the library writes to when something goes wrong.
    QString supportAddress;

protected:
    RunDisplay display_;
};

}  // namespace kelpo
