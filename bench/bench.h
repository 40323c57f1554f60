#pragma once

#include <benchmark/benchmark.h>

#include "support/desk.h"
#include "support/library.h"

/// Each figure starts the real program on a copy of a sample library, logged in with every right, with the real date,
/// without previews and with today's checks done. The samples are kept in KELPO_SAMPLES, or else in the build folder.
///
///     const Figure moving{"users: next", 16, [](Run& run) {
///         Window users = run.open("menu_seguretat");
///         run.measure([&] { users.click("BtnSeguent"); }, [&] { users.click("BtnPrimer"); });
///     }};
namespace kelpo::bench {

using namespace kelpo::test;

class Run : public Desk {
public:
    Run(benchmark::State& state, bool large, bool onServer) : state_(state), large_(large), onServer_(onServer) {}
    ~Run() override;

    /// Times the action, up to the repainted screen, as many times as the figure says; its median is the figure.
    /// `between` runs after each, untimed, to make the next one possible. A figure measures once.
    void measure(const Handler& action, const Handler& between = {});
    /// For a figure that times itself, such as the slowest of several steps: `milliseconds` gives each result.
    void record(const std::function<double()>& milliseconds);
    /// The median of the same work on the bare engine: SQLite's own SQL, prepared once and stepped to its end
    /// `repeats` times, with every column read.
    void compareWithBareEngine(const QString& sql, int repeats = 1);

    bool isLarge() const { return large_; }
    bool isOnServer() const { return onServer_; }
    /// The connection string of a new empty database on the run's server, dropped when the figure ends.
    QString newServerDatabase();
    Library library;

private:
    benchmark::State& state_;
    bool large_, onServer_;
    QStringList databases_;
};

/// What a figure must keep to on the large sample; a part left at 0 is not asked for.
struct Goal {
    double milliseconds = 0;
    double timesBare = 0;   ///< At most this many times the bare engine's time.
    double timesSmall = 0;  ///< At most this many times the figure on the small sample.
    double megabytes = 0;   ///< The peak of a program that has only logged in and run the figure.
    /// On the server the figure keeps to its milliseconds too, and where this is set, takes at most this many times
    /// the file's time.
    double serverTimesFile = 0;
};

/// Registers a figure. A plain goal is in milliseconds; 0 when the figure is only there to be seen.
struct Figure {
    Figure(const QString& name, Goal goal, std::function<void(Run&)> body, int times = 15);
    Figure(const QString& name, double milliseconds, std::function<void(Run&)> body, int times = 15)
        : Figure(name, Goal{.milliseconds = milliseconds}, std::move(body), times) {}
};

/// From the call to the first page of its preview on screen.
inline double untilFirstPreviewPage(Run& run, const Handler& print) {
    QElapsedTimer timer;
    timer.start();
    double shown = 0;
    run.expectWindow("form_vista_previa", [&](Window preview) {
        shown = double(timer.elapsed());
        preview.press("Esc");
    });
    guarded(print);
    return shown;
}

/// The body of a figure that times the opening of a menu item's window.
inline std::function<void(Run&)> openingOf(const QString& menuItem) {
    return [menuItem](Run& run) { run.measure([&] { run.open(menuItem); }, [] { press("Ctrl+F4"); }); };
}

}  // namespace kelpo::bench
