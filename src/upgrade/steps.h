#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace kelpo {

class StepRun;

/// How a failing step says so in the log.
struct StepFailure {
    enum Form { Err, Avis, Warning, Silent };
    Form form = Err;
    QString file;  ///< As the line names it.
};

struct WorkStep {
    int number;
    QString caption;
    StepFailure failure;
    std::function<void(StepRun&)> work;
};

/// Ends a step with these lines in place of its failure line; none for a step that gives up without a word.
struct StepEnded {
    QStringList lines;
};

/// The step that puts the tables in today's form and records today's build; a run ends with it.
inline constexpr int finalStep = 224;
/// The step that gives the table of the installed build its date field, which the final step records.
inline constexpr int installationDateStep = 76;

/// The work steps, in the order in which they run.
const std::vector<WorkStep>& workSteps();
const WorkStep* workStep(int number);
/// The build that each version heading announces, by its step.
const std::map<int, int>& versionHeadings();
/// The first step that an installed build needs; nothing for a build that no run starts from.
std::optional<int> firstStepFor(int build);
/// The lines that a failing step logs.
QStringList failureLines(int number, const StepFailure& failure);

/// The hint after a warning that the user can mend by hand.
inline const QString manualHint =
    "          Aquest error es pot solucionar manualment. Consulteu l'arxiu de darreres novetats";

}  // namespace kelpo
