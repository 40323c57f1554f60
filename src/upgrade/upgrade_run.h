#pragma once

#include "upgrade/step_run.h"

namespace kelpo {

/// An upgrade of the open database from its installed build to the current one: one step per tick, each logged. The
/// window drives it with its timer; the steps themselves are in steps.cpp.
class UpgradeRun : public StepRun {
public:
    explicit UpgradeRun(RunDisplay display = {});

    /// Reads the installed build and chooses the first step, logging as it goes. False when the database must not be
    /// upgraded, or its table of the installed build lacks a field that the run records: it is then untouched, and
    /// the last line logged says why. Throws when the build cannot be read.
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

    int firstStep = 0;
    /// The tables that the final step put in today's form.
    QStringList remade;
    bool fromOldFolder = false;
    /// The application folder, which an upgraded settings row is told.
    QString applicationFolder;
    /// The alias file's key, under which the final step seals the passwords of the settings.
    QString sealingKey;

private:
    void runWorkStep(int number);
};

/// The line that a refused database leaves in the log and in a box.
inline const QString refusal =
    "La base de dades no correspon a cap versió que es pugui actualitzar. No s'ha fet cap canvi.";

}  // namespace kelpo
