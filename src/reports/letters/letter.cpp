#include "reports/letters/letter.h"

#include "reports/output.h"

namespace kelpo {
namespace {

bool printPages(const QString& title, const std::vector<const QTextDocument*>& letters, bool previews, int copies) {
    Report report{title};
    report.margins = {20, 12, 20, 12};
    report.copies = copies;
    report.numbersPages = false;
    report.titleBand = Band{};
    report.rows.count = int(letters.size());
    // Each letter is a detail band as tall as the page, so that it takes one page to itself.
    report.detail = {report.printableSize().height(),
                     [&letters, picture = letterhead(), size = report.printableSize()](Canvas& canvas, const At& at) {
                         canvas.picture({0, 0, 90_mm, 30_mm}, picture);
                         canvas.richText({{}, size}, *letters[size_t(at.first)]);
                     }};
    return previewOrPrint(report, previews);
}

}  // namespace

bool printLetter(const QString& title, const QTextDocument& letter, bool previews, int copies) {
    return printPages(title, {&letter}, previews, copies);
}

bool printLetters(const QString& title, const std::vector<const QTextDocument*>& letters, bool previews) {
    return letters.empty() || printPages(title, letters, previews, 1);
}

}  // namespace kelpo
