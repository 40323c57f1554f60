#include "upgrade/upgrade_run.h"

#include <QDir>

#include "platform/database/database.h"
#include "platform/old_files/old_table.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "schema/build.h"
#include "upgrade/steps.h"
#include "upgrade/today_schema.h"

namespace kelpo {
namespace {

QString stamp() {
    return now().toString("dd/MM/yyyy hh:mm:ss");
}

}  // namespace

UpgradeRun::UpgradeRun(RunDisplay display) : StepRun(std::move(display)) {}

bool UpgradeRun::start() {
    log(stamp());
    log("Detectant versió instal·lada...");
    const db::Columns& fields = db::columnsOf("Installacio.db");
    // Any step would be in vain if the final one cannot record the build.
    const auto lacks = [&](const QString& field, const QString& why) {
        log(old_files::damaged("Installacio.db", QString("hi falta el camp «%1», %2").arg(field, why)).message());
        return false;
    };
    if (fields.find("c") < 0) return lacks("c", "que diu quina versió hi ha instal·lada");
    const db::Record installed = db::first("SELECT * FROM 'Installacio.db'");
    const int build = installed["c"].integer();
    if (const std::optional<int> first = firstStepFor(build);
        first && *first > installationDateStep && fields.find("d") < 0)
        return lacks("d", "que la versió " + QString::number(build) + " ja hi té");
    log("   La versió instal·lada és la " + QString::number(build));

    if (const std::optional<int> first = firstStepFor(build)) {
        PasActual = firstStep = *first;
        if (build == currentBuild) {
            log({});
            log("   Teniu instal·lada la darrera versió disponible");
        }
    } else if (build > currentBuild || db::hasTable("Documents.db")) {
        // A later build, or one that has the catalogue already, would lose data to the steps of the old builds.
        log(refusal);
        return false;
    } else {
        PasActual = firstStep = 0;
        log("   No s'ha pogut detectar la versió instal·lada o no és una versió vàlida");
        log("   Es procedeix a una reinstal·lació completa des de la versió 3.2 build 3200");
        log("   No es pot garantir la correcta instal·lació");
    }
    log({});
    log(stamp() + "  Inici instal·lació");
    return true;
}

bool UpgradeRun::tick() {
    if (PasActual >= finalStep) return false;
    reachStep(PasActual);
    if (const auto heading = versionHeadings().find(PasActual); heading != versionHeadings().end()) {
        const QString text = "Comprovant i actualitzant a la versió " + QString::number(heading->second);
        if (display_.heading) display_.heading(text + (heading->second <= 3631 ? "..." : ""));
        showCaption({});
        log(text);
        if (heading->second == 3586) log("    Correcció del possible error d'actualització 144");
    } else if (workStep(PasActual)) {
        runWorkStep(PasActual);
    }
    ++PasActual;
    return PasActual < finalStep;
}

void UpgradeRun::runWorkStep(int number) {
    const WorkStep& step = *workStep(number);
    if (!step.caption.isNull()) showCaption(step.caption);
    try {
        step.work(*this);
    } catch (const StepEnded& ended) {
        failed.insert(number);
        for (const QString& line : ended.lines) log(line);
    } catch (const std::exception&) {
        failed.insert(number);
        for (const QString& line : failureLines(number, step.failure)) log(line);
    }
}

QString UpgradeRun::recordNewBuild() {
    showCaption("Versió...");
    log({});
    log("Gravant la nova versió i finalitzant...");
    // The settings of an old folder name the folder that it had on its own computer.
    if (fromOldFolder && !applicationFolder.isEmpty())
        db::execute("UPDATE 'Configuracio.db' SET path=:path", {{"path", applicationFolder}});
    const SchemaChanges changes = bringToTodaysSchema(sealingKey);
    remade = changes.remade;
    for (const QString& table : changes.unchanged)
        for (const QString& line : failureLines(finalStep, {StepFailure::Err, table})) log(line);
    const db::Params build{{"versio", currentBuild}, {"dataversio", currentBuildDate}};
    db::transaction([&] {
        // A table without rows would otherwise read as no build at the next run.
        if (db::execute("UPDATE 'Installacio.db' SET c=:versio, d=:dataversio", build) == 0)
            db::execute("INSERT INTO 'Installacio.db' (c, d) VALUES (:versio, :dataversio)", build);
    });
    if (display_.heading) display_.heading({});
    showCaption({});
    log({});
    log(QString("La versió actual és %1 [%2] del %3")
            .arg(currentVersion)
            .arg(currentBuild)
            .arg(currentBuildDate.toString("d/M/yyyy")));
    log(stamp() + "  Actualització finalitzada.");
    log({});

    const QString folder = db::scalar("SELECT path FROM 'Configuracio.db'").text();
    log({});
    log("//" + QString(52, '-'));
    log({});
    const QString history = folder + "\\Auxiliar\\Historial instal·lacions.txt";
    try {
        // A history that is not there yet starts with this run.
        QString text = QFileInfo::exists(resolvePath(history)) ? readTextFile(history) : QString();
        if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
        writeFile(history, (text + lines.join('\n') + '\n').toUtf8());
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

void UpgradeRun::makeDailyChecksDue() {
    db::execute("UPDATE 'Personalitzacio.db' SET data_comp_ini=:data_comp_ini",
                {{"data_comp_ini", today().addDays(-1)}});
}

bool UpgradeRun::searchesForVersions() const {
    return db::scalar("SELECT autocontrol15 FROM 'Configuracio.db'").flag();
}

}  // namespace kelpo
