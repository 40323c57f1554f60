#include "reports/Unit_llistat_agenda.h"

#include "platform/base/text.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_agenda::print() const {
    Report report{"Agenda del dia", entries};
    report.subtitles = {"Activitats previstes pel dia: " + dateText(day)};
    report.columns({{"Hora:", "hora", 22_mm}, {"Activitat:", "activitat", Stretch, Wraps}});
    report.total("Total activitats: ");
    previewOrPrint(report, true);
}

}  // namespace kelpo
