#include "upgrade/Unit_llistat.h"

#include <QFileInfo>
#include <QImage>

#include "platform/printing/printer.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "schema/build.h"

namespace kelpo::upgrade {

Tform_llistat::Tform_llistat(const QStringList& log, const QString& applicationFolder, const QString& supportAddress) {
    // Without the logo the receipt still prints.
    QImage logo;
    logo.loadFromData(QFileInfo::exists(resolvePath(applicationFolder + "\\Anagrames\\Books.bmp"))
                          ? readFile(applicationFolder + "\\Anagrames\\Books.bmp")
                          : QByteArray());
    const QString printedAt = now().toString("dd/MM/yyyy hh:mm:ss");

    Report report("Kèlpo Instal·lació");
    report.margins = {10, 10, 10, 10};
    report.sheet([=](Canvas& page) {
        const double width = page.width();
        if (!logo.isNull()) page.picture({0, 0, 28, 26}, logo, Qt::IgnoreAspectRatio);
        page.text({32, 2, width - 80, 12}, productName, {.points = 25, .style = Bold, .colour = ink::accent});
        page.text({32, 14, width - 80, 8}, "La gestió de la vostra biblioteca", {.points = 14, .style = Bold});
        page.text({width - 50, 2, 50, 6}, printedAt, {.style = RightAligned, .colour = ink::grey});
        page.text({0, 34, width, 9}, "Comprovant de l'actualització", {.points = 14, .style = Bold});
        page.rule(44);

        // As many lines as the frame holds, and no more.
        const double top = 47, foot = 262;
        const TextStyle line{.points = 10, .style = Wraps};
        const double blank = Canvas::measure(" ", line).height();
        Canvas measure(nullptr, width);
        double y = top;
        for (const QString& text : log) {
            const double height = text.isEmpty() ? blank : measure.flow(0, 0, width, text, line);
            if (y + height > foot) break;
            page.flow(0, y, width, text, line);
            y += height;
        }
        page.rule(foot + 2);
        page.flow(0, foot + 4, width,
                  "Contacteu amb nosaltres a traves de " + supportAddress +
                      " si apareixen errors durant el procés d'actualització.",
                  {.points = 12, .style = Wraps});
    });
    report.numbersPages = false;
    Printer::instance().print(Pages(report));
}

}  // namespace kelpo::upgrade
