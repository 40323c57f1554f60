#include "bench.h"

#define SQLITE_HAS_CODEC 1
#include <malloc.h>
#include <sqlcipher/sqlite3.h>

#include <QLocale>

#include "platform/system/alias.h"
#include "programs/setup/sample.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"
#include "support/database_place.h"

namespace kelpo::bench {
namespace {

struct Registered {
    QString name;
    Goal goal;
    std::function<void(Run&)> body;
    int times;
    benchmark::UserCounters results[2][2];  ///< In the file and on the server; on the small sample, and on the large.
};

/// The server of the figures that run there, for the whole run.
OwnServer* server = nullptr;

std::deque<Registered>& figures() {
    static std::deque<Registered> all;
    return all;
}

double millisecondsOf(const Handler& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void forgetPeakMemory() {
    malloc_trim(0);
    QFile marks("/proc/self/clear_refs");
    if (marks.open(QIODevice::WriteOnly)) marks.write("5");
}

double peakMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The database of today's sample for the present schema, made if it is not there yet.
QString keptSample(bool large) {
    size_t shape = 0;
    for (const TableDefinition& table : schema())
        shape = qHashMulti(shape, table.name, table.indexes, table.columns.size());
    const QString root = qEnvironmentVariable("KELPO_SAMPLES", QCoreApplication::applicationDirPath() + "/../samples");
    const QString folder =
        QString("%1/%2-%3-%4").arg(root, large ? "large" : "small", today().toString(Qt::ISODate)).arg(shape, 0, 16);
    QDir().mkpath(root);
    QLockFile turn(folder + ".lock");
    turn.setStaleLockTime(0);
    turn.lock();
    if (!QFileInfo::exists(folder + "/alias.conf")) {
        QDir(folder).removeRecursively();
        const double took = millisecondsOf([&] {
            createLibrary(folder, folder + "/alias.conf",
                          [&] { addSample(large ? SampleSize::Large : SampleSize::Small); });
            db::close();
        });
        fprintf(stderr, "Made the %s sample in %.1f s\n", large ? "large" : "small", took / 1000);
    }
    return db::fileIn(folder + "/Dades");
}

/// The sample moved onto the server, once in each run: the connection string of its database.
QString serverSample(bool large) {
    static QString made[2];
    if (made[large].isEmpty()) {
        const QString file = keptSample(large), folder = QFileInfo(file).path();
        const QString password = Alias::read(folder + "/../alias.conf")["data_password"];
        made[large] = server->newDatabase();
        const double took = millisecondsOf([&] {
            db::moveToServer({folder, password}, {folder, password, made[large]}, createMissingIndexes, {}, {});
        });
        fprintf(stderr, "Moved the %s sample onto the server in %.1f s\n", large ? "large" : "small", took / 1000);
    }
    return made[large];
}

void runFigure(benchmark::State& state, Registered& figure, bool large, bool onServer) {
    fprintf(stderr, "%s (%s%s)\n", qPrintable(figure.name), large ? "large" : "small", onServer ? ", server" : "");
    const QString sample = keptSample(large);
    const QTemporaryDir folder;
    createLibrary(folder.path(), folder.filePath("alias.conf"));
    db::close();
    const QString database = db::fileIn(folder.filePath("Dades"));
    QFile::remove(database);
    QFile::copy(sample, database);
    // The sample's file has the password of the library that made it, and its keywords are sealed under that
    // library's key.
    Alias alias = Alias::read(folder.filePath("alias.conf"));
    const Alias sampleAlias = Alias::read(QFileInfo(sample).path() + "/../alias.conf");
    alias.set("data_password", sampleAlias["data_password"]);
    alias.set(sealingKeyLine, sampleAlias[sealingKeyLine]);
    QString copy;
    if (onServer) alias.set("data_server", copy = server->newDatabase(serverSample(large)));
    alias.replace(folder.filePath("alias.conf"));

    {
        Run run(state, large, onServer);
        run.start(folder.filePath("alias.conf"));
        run.library.update("Configuracio.db", {{"path", folder.path()}});
        run.library.addUser("ANNA", "clau");
        run.logIn("ANNA", "clau");
        // The figures share one process, which keeps what earlier ones left behind (the clipboard's copy of all the
        // documents, the allocator's free lists): a figure's peak is how far it rose above its own start, on top of
        // what the first figure started with, as a program that ran only this figure would hold.
        forgetPeakMemory();
        const double start = peakMegabytes();
        static const double firstStart = start;
        figure.body(run);
        state.counters["peak"] = firstStart + peakMegabytes() - start;
        figure.results[onServer][large] = state.counters;
    }
    // A copy of the large sample takes the better part of a gigabyte: kept to the end, a whole run would need tens.
    if (!copy.isEmpty()) server->dropDatabase(copy);
}

QString number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString goalText(const Goal& goal) {
    QStringList parts;
    if (goal.milliseconds > 0) parts << number(goal.milliseconds, 0) + " ms";
    if (goal.timesBare > 0) parts << QString::number(goal.timesBare) + "× bare";
    if (goal.timesSmall > 0) parts << QString::number(goal.timesSmall) + "× small";
    if (goal.megabytes > 0) parts << number(goal.megabytes, 0) + " MB";
    return parts.join(", ");
}

QString serverGoalText(const Goal& goal) {
    QStringList parts;
    if (goal.milliseconds > 0) parts << number(goal.milliseconds, 0) + " ms";
    if (goal.serverTimesFile > 0) parts << QString::number(goal.serverTimesFile) + "× file";
    return parts.join(", ");
}

/// The ratios that the goal asks for, as measured.
QString ratioText(const Goal& goal, double small, double large, double bare) {
    QStringList parts;
    if (goal.timesBare > 0 && bare > 0) parts << number(large / bare, 2) + "× bare";
    if (goal.timesSmall > 0 && small > 0) parts << number(large / small, 2) + "× small";
    return parts.join(", ");
}

bool misses(const Goal& goal, double small, double large, double bare, double peak) {
    return (goal.milliseconds > 0 && large > goal.milliseconds) ||
           (goal.timesBare > 0 && bare > 0 && large > goal.timesBare * bare) ||
           (goal.timesSmall > 0 && small > 0 && large > goal.timesSmall * small) ||
           (goal.megabytes > 0 && peak > goal.megabytes);
}

void printTable() {
    QStringList missed;
    puts(
        "| Figure | Goal | Small (ms) | Large (ms) | Bare engine, large (ms) | Ratio, large | Peak, large (MB) | | "
        "Goal on the server | Server, small (ms) | Server, large (ms) | Server ÷ file, large | |\n"
        "|---|---|--:|--:|--:|--:|--:|---|---|--:|--:|--:|---|");
    for (const auto& [name, goal, body, times, all] : figures()) {
        const auto& results = all[0];
        if (std::ranges::all_of(all, [](const auto& engine) { return engine[0].empty() && engine[1].empty(); }))
            continue;
        const auto value = [](const benchmark::UserCounters& counters, const char* counter) {
            return counters.contains(counter) ? std::optional(double(counters.at(counter))) : std::nullopt;
        };
        const auto cell = [](std::optional<double> measured, int decimals) {
            return measured ? number(*measured, decimals) : QString();
        };
        const auto small = value(results[0], "median"), large = value(results[1], "median");
        const auto bare = value(results[1], "bare"), peak = value(results[1], "peak");
        const bool judged = large.has_value();
        const QStringList row{
            name,
            goalText(goal),
            cell(small, 1),
            cell(large, 1),
            cell(bare, 1),
            judged ? ratioText(goal, small.value_or(0), *large, bare.value_or(0)) : QString(),
            cell(peak, 0),
            judged && misses(goal, small.value_or(0), *large, bare.value_or(0), peak.value_or(0)) ? "missed" : ""};
        const auto onServer = value(all[1][0], "median"), largeOnServer = value(all[1][1], "median");
        const bool serverMisses =
            largeOnServer && ((goal.milliseconds > 0 && *largeOnServer > goal.milliseconds) ||
                              (goal.serverTimesFile > 0 && large && *largeOnServer > goal.serverTimesFile * *large));
        const QStringList server{serverGoalText(goal), cell(onServer, 1), cell(largeOnServer, 1),
                                 large && largeOnServer ? number(*largeOnServer / *large, 2) + "×" : QString(),
                                 serverMisses ? "missed" : ""};
        puts(qPrintable("| " + (row + server).join(" | ") + " |"));
        if (row.last() == "missed") missed << name;
        if (serverMisses) missed << name + " (server)";
    }
    puts(qPrintable(missed.isEmpty() ? "\nEvery figure within its goal." : "\nMissed: " + missed.join("; ") + '.'));
}

/// A time as the README writes it: a tenth under 100 ms, whole milliseconds over, thousands parted by commas.
QString readmeNumber(double milliseconds) {
    return QLocale(QLocale::English).toString(milliseconds, 'f', milliseconds < 100 ? 1 : 0);
}

/// The large sample's medians on both engines, as the README's table of speed holds them.
void printReadmeTable() {
    puts("\n| On the large sample | Goal | File (ms) | Server (ms) |\n|---|---|--:|--:|");
    for (const Registered& figure : figures()) {
        const auto& file = figure.results[0][1];
        const auto& server = figure.results[1][1];
        if (!file.contains("median") && !server.contains("median")) continue;
        const auto cell = [](const benchmark::UserCounters& counters) {
            return counters.contains("median") ? readmeNumber(counters.at("median")) : QString();
        };
        puts(qPrintable(
            QString("| %1 | %2 | %3 | %4 |").arg(figure.name, goalText(figure.goal), cell(file), cell(server))));
    }
}

/// The table at the end says it all.
struct Silence : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

Figure::Figure(const QString& name, Goal goal, std::function<void(Run&)> body, int times) {
    figures().push_back({name, goal, std::move(body), times});
}

void Run::measure(const Handler& action, const Handler& between) {
    record([&] {
        settle();
        const double took = millisecondsOf([&] {
            action();
            settle();
        });
        if (between) between();
        return took;
    });
}

QString Run::newServerDatabase() {
    return databases_.emplace_back(server->newDatabase());
}

Run::~Run() {
    stop();
    for (const QString& database : std::as_const(databases_)) server->dropDatabase(database);
}

void Run::record(const std::function<double()>& milliseconds) {
    std::vector<double> times;
    for (auto _ : state_) state_.SetIterationTime(times.emplace_back(milliseconds()) / 1000);
    state_.counters["median"] = median(times);
}

void Run::compareWithBareEngine(const QString& sql, int repeats) {
    // The bare engine is the file's.
    if (!modul_dades->alias["data_server"].isEmpty()) return;
    sqlite3* engine = nullptr;
    sqlite3_stmt* statement = nullptr;
    const QByteArray key = modul_dades->alias["data_password"].toUtf8();
    sqlite3_open(qPrintable(db::fileIn(modul_dades->alias["data_folder"])), &engine);
    sqlite3_key(engine, key.constData(), int(key.size()));
    sqlite3_exec(engine, "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_prepare_v2(engine, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(engine);
    std::vector<double> times;
    while (times.size() < size_t(state_.max_iterations)) {
        times.push_back(millisecondsOf([&] {
            for (int repeat = 0; repeat < repeats; ++repeat, sqlite3_reset(statement))
                while (sqlite3_step(statement) == SQLITE_ROW)
                    for (int column = 0; column < sqlite3_column_count(statement); ++column)
                        sqlite3_column_text(statement, column);
        }));
    }
    sqlite3_finalize(statement);
    sqlite3_close(engine);
    state_.counters["bare"] = median(times);
}

}  // namespace kelpo::bench

/// With --once, each figure runs one time on the small sample.
int main(int argc, char** argv) {
    using namespace kelpo::bench;
    benchmark::Initialize(&argc, argv);
    const auto application = offScreenApplication(argc, argv);
    const bool once = QCoreApplication::arguments().contains("--once");
    OwnServer own;
    server = &own;
    for (Registered& figure : figures()) {
        for (const bool onServer : {false, true}) {
            for (const bool large : {false, true}) {
                if (large && once) continue;
                const QByteArray name =
                    figure.name.toUtf8() + (large ? "/large" : "/small") + (onServer ? "/server" : "");
                benchmark::RegisterBenchmark(name.constData(), runFigure, std::ref(figure), large, onServer)
                    ->UseManualTime()
                    ->Iterations(once ? 1 : figure.times);
            }
        }
    }
    Silence silence;
    QElapsedTimer run;
    run.start();
    benchmark::RunSpecifiedBenchmarks(&silence);
    printTable();
    printReadmeTable();
    printf("\nThe run took %.1f minutes.\n", double(run.elapsed()) / 60'000);
    server = nullptr;
    return testing::UnitTest::GetInstance()->Failed();
}
