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

/// An upgrade of the open database from its installed build to the current one: one step per tick, each logged. The
/// window drives it with its timer; the steps themselves are in steps.cpp.
class UpgradeRun {
public:
    explicit UpgradeRun(RunDisplay display = {});

    /// Reads the installed build and chooses the first step, logging as it goes. False when the database must not be
    /// upgraded: it is then untouched, and the last line logged says why. Throws when the build cannot be read.
    bool start();
    /// Runs step `PasActual` and moves on; false once the final step has run.
    bool tick();

    // The final step, in the order in which the window calls them.
    /// Records the new build, logs the end and appends the whole log to the history of installations. Gives the
    /// message of a history file that could not be written, which must not stop the rest.
    QString recordNewBuild();
    /// Every user's daily checks are due again at the next login.
    void makeDailyChecksDue();
    /// Whether the search for new versions is on already, so that nothing need be offered.
    bool searchesForVersions() const;

    void log(const QString& line);
    void showCaption(const QString& text);
    void showKey(const QString& text);
    void showRows(int done, int total);
    /// The step under way, as the migration of the catalogue raises it sub-step by sub-step.
    void reachStep(int step);
    void notify(const QString& text);

    int PasActual = 0;
    int firstStep = 0;
    QStringList lines;
    /// Steps that failed in this run.
    std::set<int> failed;
    /// The tables that the final step put in today's form.
    QStringList remade;
    /// Set when the run brought the tables in from an old folder.
    std::vector<UnreadableRecord> unreadable;
    bool fromOldFolder = false;
    /// The application folder, which an upgraded settings row is told.
    QString applicationFolder;
    /// Where the library writes to when something goes wrong.
    QString supportAddress;
    /// The alias file's key, under which the final step seals the passwords of the settings.
    QString sealingKey;

private:
    void runWorkStep(int number);

    RunDisplay display_;
};

/// The line that a refused database leaves in the log and in a box.
inline const QString refusal =
    "La base de dades no correspon a cap versió que es pugui actualitzar. No s'ha fet cap canvi.";

}  // namespace kelpo
