#include "reports/letters/letter.h"

#include "reports/output.h"

namespace kelpo {

bool printLetter(const QString& title, const QTextDocument& letter, bool previews, int copies) {
    Report report{title};
    report.margins = {20, 12, 20, 12};
    report.copies = copies;
    report.sheet([&, picture = letterhead()](Canvas& canvas) {
        canvas.picture({0, 0, 90_mm, 30_mm}, picture);
        canvas.richText({{}, report.printableSize()}, letter);
    });
    return previewOrPrint(report, previews);
}

}  // namespace kelpo
