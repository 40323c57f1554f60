#include "reports/cards.h"

#include "platform/forms/kit.h"
#include "platform/rich_text/rtf.h"
#include "platform/system/files.h"
#include "reports/letters/letter.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_carnets2::print() const {
    const QImage front = loadImage(inApplicationFolder(settings::anvers())),
                 back = loadImage(inApplicationFolder(settings::revers()));
    Report report{"Kèlpo Carnets"};
    report.sheet([&, printedAt = now()](Canvas& canvas) {
        canvas.text({0, 0, canvas.width(), 4}, dateText(printedAt.date()), {8, RightAligned, ink::grey});
        canvas.text({0, 4, canvas.width(), 4}, timeText(printedAt.time()), {8, RightAligned, ink::grey});
        const auto onCard = [](double x, double y, double width, double height) {
            return QRectF(x, 14_mm + y, width, height);
        };
        canvas.picture(onCard(2, 2, 76, 45), front, Qt::IgnoreAspectRatio);
        canvas.picture(onCard(85, 2, 70, 45), back, Qt::IgnoreAspectRatio);

        TextStyle surnames{10, Bold};
        surnames.points *=
            std::min(1.0, 44 / std::max(1.0, Canvas::measure(reader["cognoms"].text(), surnames).width()));
        canvas.text(onCard(32, 15, 45, 4), reader["cognoms"].text(), surnames);
        canvas.text(onCard(32, 19, 45, 4.5), reader["nom"].text(), {10});
        canvas.text(onCard(32, 25, 45, 4.5), reader["dni"].text(), {10, 0, ink::grey});
        canvas.barcode(onCard(10, 35, 60, 9), reader["dni"].text(), Centred);
    });
    previewOrPrint(report, preferences::pre_carnet);
}

void Tform_llistat_punt_llibre::print() const {
    Report report{"Kèlpo - Punt de llibre"};
    report.margins = {10.5, 18, 10.5, 18};
    report.copies = copies;
    report.sheet([picture = loadImage(inApplicationFolder(settings::puntllibre()))](Canvas& canvas) {
        for (int place = 0; place < 5; ++place)
            canvas.picture({0, place * 51_mm, 189_mm, 51_mm}, picture, Qt::IgnoreAspectRatio);
    });
    previewOrPrint(report, preferences::pre_punt_llibre);
}

void Tform_llistat_solicitut_carnet2::print() const {
    RichText form = std::make_unique<QTextDocument>();
    try {
        form = readRtf(readFile(inApplicationFolder("\\Documents\\Catala\\Sollicitud_de_carnet.rtf")));
    } catch (const Error&) {
        // Without its template the page is the bare stationery.
    }
    printLetter("Sol·licitud de carnet", *form, preferences::pre_solicitut(), copies);
}

}  // namespace kelpo
