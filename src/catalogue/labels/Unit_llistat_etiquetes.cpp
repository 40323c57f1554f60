#include "catalogue/labels/Unit_llistat_etiquetes.h"

#include "catalogue/pictograms.h"
#include "library/availability.h"
#include "platform/base/text.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/theme.h"
#include "platform/system/clock.h"
#include "reports/output.h"

namespace kelpo {
namespace {

constexpr double rowHeight = 14.82_mm, pictogramSide = 12.96_mm;
constexpr QRectF barcodeCell{23.28_mm, 0, 68.0_mm, 14.55_mm}, spineCell{91.02_mm, 0, 97.63_mm, 14.55_mm};

using Pictograms = QHash<QString, QImage>;

/// Reads each file once, and tells of every label that will go without one.
Pictograms loadPictograms(const db::Records& labels) {
    Pictograms pictures;
    for (const db::Record& label : labels) {
        for (const char* column : pictogramColumns) {
            const QString path = label[column].text();
            if (path.isEmpty() || !label["imp_signatura"].flag()) continue;
            if (!pictures.contains(path)) pictures[path] = pictogramForLabel(path);
            if (!pictures[path].isNull()) continue;
            warn(QLatin1String(column) == pictogramColumns[0] ? "No s'ha trobat un dels pictogrames"
                                                              : "No s'ha trobat el pictograma");
        }
    }
    return pictures;
}

QColor signatureColour(const QString& availability) {
    switch (availabilityNamed(availability)) {
        case Availability::Loan: return theme::storedColour(settings::colorteixellprestec());
        case Availability::ReadingRoom: return theme::storedColour(settings::colorteixellconsulta());
        case Availability::ReducedLoan: return theme::storedColour(settings::colorteixellreduit());
        case Availability::Weekend: return theme::storedColour(settings::colorteixellcapsetmana());
        default: return ink::black;
    }
}

/// A label has no room for an ellipsis: a long text is set smaller.
void fitted(Canvas& canvas, const QRectF& box, const QString& text, TextStyle style) {
    const double width = Canvas::measure(text, style).width();
    if (width > box.width()) style.points *= 0.98 * box.width() / width;
    canvas.text(box, text, style);
}

void drawHeading(Canvas& canvas, const QImage& picture, const QDateTime& moment) {
    canvas.picture({0, 0, 90.22, 30.16}, picture, Qt::IgnoreAspectRatio);
    canvas.text({0, 0, canvas.width(), 4.23}, dateText(moment.date()), {10, RightAligned, ink::grey});
    canvas.text({0, 4.23, canvas.width(), 4.23}, timeText(moment.time()), {10, RightAligned, ink::grey});
    canvas.text({0, 14.82, canvas.width(), 9}, "Etiquetes pels documents", {20, Bold | RightAligned});
    canvas.text({0, 31.75, 23, 5}, "Nº Registre:", {10});
    canvas.text({barcodeCell.left(), 31.75, 60, 5}, "Codi de barres:", {10});
    canvas.text({spineCell.left(), 31.75, 60, 5}, "Signatura:", {10});
    canvas.rule(38.6, ink::accent, 0.4);
}

void drawBarcodeLabel(Canvas& canvas, const QString& number) {
    const auto strip = [](double top, double height) {
        return QRectF(barcodeCell.left() + 3, top, barcodeCell.width() - 6, height);
    };
    fitted(canvas, strip(0.26, 3.8), settings::nom_biblioteca(), {8, Italic | Centred});
    canvas.barcode(strip(4.23, 6), number, Centred);
    canvas.text(strip(10.32, 4.2), number, {10, Centred});
}

void drawSpineLabel(Canvas& canvas, const db::Record& label, const Pictograms& pictures) {
    constexpr double start = 95.25_mm;
    double x = start;
    for (const char* column : pictogramColumns) {
        if (label[column].isBlank()) continue;
        canvas.picture({x, 0.53, pictogramSide, pictogramSide}, pictures[label[column].text()], Qt::IgnoreAspectRatio);
        x += pictogramSide;
    }
    if (x > start) x += 2.65_mm;
    fitted(canvas, {x, 4.23, spineCell.right() - x, 6.6}, label["signatura"].text(),
           {16, Bold, signatureColour(label["disponibilitat"].text()), "Tahoma"});
}

void drawRow(Canvas& canvas, const db::Record& label, const Pictograms& pictures) {
    const QString number = label["nregistre"].text();
    fitted(canvas, {0, 4.5, barcodeCell.left() - 1, 4.5}, number, {10});
    if (label["imp_nregistre"].flag()) drawBarcodeLabel(canvas, number);
    if (label["imp_signatura"].flag()) drawSpineLabel(canvas, label, pictures);

    // Where to cut.
    canvas.line(barcodeCell.topLeft(), barcodeCell.bottomLeft());
    canvas.line(barcodeCell.topRight(), barcodeCell.bottomRight());
    canvas.line({0, rowHeight - 0.1}, {canvas.width(), rowHeight - 0.1}, ink::grey, 0.2, Qt::DotLine);
}

}  // namespace

bool Tform_llistat_etiquetes::print() const {
    db::Records labels = entries;
    std::erase_if(labels, [](const db::Record& entry) { return entry["document"].isBlank(); });
    const Pictograms pictures = loadPictograms(labels);

    Report report{"Kèlpo Llistat etiquetes", labels};
    report.margins = {10_mm, 10_mm, 10_mm, 10_mm};
    report.titleBand = {38.89_mm, [picture = letterhead(), moment = now()](Canvas& canvas, const At&) {
                            drawHeading(canvas, picture, moment);
                        }};
    report.detail = {rowHeight, [&](Canvas& canvas, const At& at) { drawRow(canvas, at.row, pictures); }};

    Answer answer = No;
    while (answer == No) {
        previewOrPrint(report, preferences::pre_etiquetes_volums);
        answer = ask({"S'han imprès correctament les etiquetes?", QMessageBox::Warning, Yes | No | Cancel, Yes});
    }
    return answer == Yes;
}

}  // namespace kelpo
