#include "reports/output.h"

#include "platform/forms/displays.h"
#include "platform/printing/printer.h"

namespace kelpo {

QImage letterhead() {
    return loadImage(inApplicationFolder(settings::capcalera()));
}

bool previewOrPrint(Report& report, bool previews) {
    if (!report.titleBand && report.takesLetterhead) report.letterhead = letterhead();
    report.footer = settings::nom_biblioteca();
    const Pages pages(report);
    if (previews) return preview(pages);
    Printer::instance().print(pages);
    return true;
}

}  // namespace kelpo
