#include "bench.h"
#include "platform/forms/controls/edits.h"
#include "statistics/daily_counters.h"

namespace kelpo::bench {
namespace {

void measureFill(Run& run, int days) {
    const Handler forget = [days] {
        db::execute("DELETE FROM 'Estadistiques.db' WHERE data>:day", {{"day", today().addDays(-days)}});
    };
    recomputeCountersFrom(today().addDays(-days), 0);
    forget();
    run.measure(
        [&] {
            run.open("menu_estadistiques_dades_generals");
            run.wait(2);
        },
        [&] {
            press("Ctrl+F4");
            forget();
        });
}

void measureRecalculation(Run& run, int days) {
    recomputeCountersFrom(today().addDays(-days), 0);
    Window window{nullptr};
    run.measure(
        [&] {
            window = run.open("menu_recalcul_estadistiques");
            window.control<DatePicker>("DateTimePicker1").setDate(today().addDays(-days));
            window.click("BtnVist");
        },
        [&] { window.click("BtnSortir"); });
}

const Figure year{"statistics: fill a year", 2000, [](Run& run) { measureFill(run, 365); }, 5};
const Figure decade{"statistics: fill ten years", 0, [](Run& run) { measureFill(run, 3650); }, 3};
const Figure recalculatedYear{"statistics: recalculate a year", 2000, [](Run& run) { measureRecalculation(run, 365); },
                              5};
const Figure recalculatedDecade{"statistics: recalculate ten years", 15000,
                                [](Run& run) { measureRecalculation(run, 3650); }, 3};
const Figure chartOfAYear{"statistics: chart of a year", 200, [](Run& run) {
                              recomputeCountersFrom(today().addDays(-366), 0);
                              run.measure(
                                  [&] {
                                      Window chart = run.open("menu_grafics");
                                      chart.control<DatePicker>("DateTimePicker1").setDate(today().addDays(-366));
                                      chart.choose("ComboBox1", "Préstecs realitzats");
                                  },
                                  [] { press("Ctrl+F4"); });
                          }};
const Figure rankingOfAYear{"statistics: ranking of a year", 1000,
                            [](Run& run) {
                                Window ranking = run.open("menu_ranquing");
                                ranking.control<DatePicker>("DateTimePicker1").setDate(today().addDays(-365));
                                run.measure([&] { ranking.click("BtnImprimir"); });
                            },
                            5};
const Figure advancedDecade{
    "statistics: advanced, ten years of loans by three levels, to the first preview page",
    Goal{.milliseconds = 5000, .megabytes = 300},
    [](Run& run) {
        run.library.update("Personalitzacio.db", {{"pre_estadistiques_av", true}});
        Window advanced = run.open("menu_resultats_estadistics");
        advanced.control<DatePicker>("DateTimePicker1").setDate(today().addDays(-3650));
        advanced.choose("ComboBox1", "Prestecs").choose("ComboBox2", "Anys");
        advanced.choose("ComboBox3", "Mesos").choose("ComboBox4", "Categories");
        run.record([&] { return untilFirstPreviewPage(run, [&] { advanced.click("BtnImprimir"); }); });
    },
    3};
const Figure day{"statistics: fill a day", 0, [](Run& run) { measureFill(run, 0); }, 5};

}  // namespace
}  // namespace kelpo::bench
