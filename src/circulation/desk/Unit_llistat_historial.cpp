#include "circulation/desk/Unit_llistat_historial.h"

#include "reports/output.h"

namespace kelpo {
namespace {

void drawReader(Canvas& canvas, double top, const Borrower& reader) {
    const auto field = [&](double x, double y, double labelWidth, const QString& label, const QString& value) {
        canvas.text({x, top + y, labelWidth, 6}, label, {9.5, 0, ink::grey});
        canvas.text({x + labelWidth, top + y, 120 - x - labelWidth, 6}, value, {10.5, Bold});
    };
    field(1.2, 0, 19, "Lector/a:", reader.name);
    field(1.2, 6, 19, "DNI:", reader.card);
    field(1.2, 12, 19, "Categoria:", reader.category);
    field(76, 12, 32, "Nº documents max:", QString::number(reader.mostDocuments));
    canvas.barcode({canvas.width() - 56, top + 2, 55, 13}, reader.card, RightAligned);
}

}  // namespace

void Tform_llistat_historial::print() const {
    Report report{"Historial del lector/a", rows};
    report.letterhead = letterhead();
    report.columns({{"Nº Registre:", "nregistre", 24_mm},
                    {"Títol:", "titol", Stretch, Wraps},
                    {"D. reserva:", "datareserv", 22_mm},
                    {"D. prestec:", "datapreste", 22_mm},
                    {"D. retornat:", "d_retornat", 22_mm}});
    report.total("Total documents: ");

    const Band heading = report.heading(), total = report.summary;
    report.titleBand = {heading.height + 21, [&](Canvas& canvas, const At& at) {
                            heading.draw(canvas, at);
                            drawReader(canvas, heading.height, reader);
                        }};
    report.summary.draw = [&](Canvas& canvas, const At& at) {
        total.draw(canvas, at);
        canvas.text({1.2, 3, 120, 6}, ranking, {9.5, 0, ink::grey});
    };
    previewOrPrint(report, preferences::pre_historial_prestecs);
}

}  // namespace kelpo
