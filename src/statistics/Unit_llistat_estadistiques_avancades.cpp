#include "statistics/Unit_llistat_estadistiques_avancades.h"

#include "platform/base/text.h"
#include "reports/output.h"
#include "statistics/advanced_statistics.h"

namespace kelpo {
namespace {

constexpr double lineHeight = 5.2;
constexpr QColor navy{0, 0, 128};

/// Where each level's value stands across a column, as a share of its width.
double indent(int level) {
    return level * 0.24;
}

}  // namespace

void Tform_llistat_estadistiques_avancades::print() const {
    const QString shown = movement == "Prestecs" ? "Préstecs" : movement;
    Report report{"Estadístiques avançades", counts};
    report.jobName = "Kèlpo Estadístiques avançades";
    report.pageColumns = 2;
    report.subtitles = {"Dates de l'estudi: del " + dateText(first) + " al " + dateText(last),
                        "Dades representades: " + shown,
                        "Acumulat per: " + levels.value(0) + " " + levels.value(1) + " " + levels.value(2)};

    const int depth = int(levels.size());
    const QString deepest = levelColumn(levels.last()), deepestCount = "count" + levels.last();
    report.columnHeader = {11, [shown, levels = levels](Canvas& canvas, const At&) {
                               canvas.text({0, 0, canvas.width(), 5}, shown, {9, Bold});
                               for (int level = 0; level < levels.size(); ++level)
                                   canvas.text({canvas.width() * indent(level), 5, canvas.width() * 0.3, 5},
                                               levels[level], {8.5, Bold, navy});
                               canvas.rule(10.5, ink::grey, 0.5);
                           }};
    report.detail = {
        lineHeight, [=](Canvas& canvas, const At& at) {
            const double x = canvas.width() * indent(depth - 1);
            canvas.text({x, 0, canvas.width() - x - 16, lineHeight}, at[deepest].text());
            canvas.text({canvas.width() - 16, 0, 15, lineHeight}, at[deepestCount].text(), {9, RightAligned});
        }};
    // A group of each level above the deepest, headed by its value and closed by its total.
    for (int level = 0; level + 1 < depth; ++level) {
        const QString column = levelColumn(levels[level]), count = "count" + levels[level], option = levels[level];
        const double x = indent(level);
        ReportGroup group{column};
        group.header = {lineHeight + 1, [=](Canvas& canvas, const At& at) {
                            canvas.text({canvas.width() * x, 1, canvas.width() * (1 - x), lineHeight},
                                        at[column].text(), {9, level == 0 ? Bold : 0});
                        }};
        group.footer = {lineHeight + 1.5, [=](Canvas& canvas, const At& at) {
                            canvas.line({canvas.width() * x, 0.5}, {canvas.width(), 0.5});
                            canvas.text({canvas.width() * x, 0.8, canvas.width() * (1 - x) - 1, lineHeight},
                                        "Total " + option + " " + QString::number(at.sum(count)),
                                        {9, Bold | RightAligned});
                        }};
        group.repeatsHeader = level == 0;
        report.groups.push_back(group);
    }
    report.summary = {10, [count = "count" + levels.first()](Canvas& canvas, const At& at) {
                          canvas.rule(2, ink::grey, 0.3);
                          canvas.text({0, 3, canvas.width() - 1.2, 6},
                                      "Total estadística " + QString::number(at.sum(count)), {10, Bold | RightAligned});
                      }};
    previewOrPrint(report, preferences::pre_estadistiques_av);
}

}  // namespace kelpo
