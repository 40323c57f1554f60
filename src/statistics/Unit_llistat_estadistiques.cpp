#include "statistics/Unit_llistat_estadistiques.h"

#include "platform/forms/dialogs.h"
#include "reports/output.h"
#include "statistics/daily_counters.h"

namespace kelpo {
namespace {

constexpr double lineHeight = 6.5, headingHeight = 10, captionWidth = 60, figureWidth = 30;

}  // namespace

void Tform_llistat_estadistiques::print() const {
    Report report{"Estadistiques", db::Records{day}};
    report.subtitles = {"Estadístiques del dia:  " + day["data"].text()};
    const auto& counters = dailyCounters();
    const auto groups = std::ranges::count_if(counters, [&](const DailyCounter& counter) {
        return &counter == &counters.front() || counter.group != (&counter - 1)->group;
    });
    const double height = 4 + double(groups) * headingHeight + lineHeight * double(counters.size());
    report.detail = {height, [row = day](Canvas& canvas, const At&) {
                         double y = 4;
                         QString group;
                         for (const DailyCounter& counter : dailyCounters()) {
                             if (counter.group != group) {
                                 group = counter.group;
                                 canvas.text({0, y + 3, canvas.width(), 6}, group, {11, Bold, ink::accent});
                                 canvas.rule(y + headingHeight - 0.8, ink::rule, 0.3);
                                 y += headingHeight;
                             }
                             canvas.text({4, y, captionWidth, lineHeight}, counter.inPrint, {10});
                             canvas.text({4 + captionWidth, y, figureWidth, lineHeight}, row[counter.column].text(),
                                         {10, Bold | RightAligned});
                             y += lineHeight;
                         }
                     }};
    previewOrPrint(report, true);
}

void printDailyCounters(QDate day) {
    const db::Record row = db::first("SELECT * FROM 'Estadistiques.db' WHERE data=:data", {{"data", day}});
    if (!row) return inform("No hi ha estadístiques per la data seleccionada");
    Tform_llistat_estadistiques{row}.print();
}

}  // namespace kelpo
