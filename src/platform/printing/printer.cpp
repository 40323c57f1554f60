#include "platform/printing/printer.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include "platform/forms/desktop.h"
#include "platform/forms/kit.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

/// Past this many sheets a print takes over a second, and says how far it has got.
constexpr int manySheets = 100;

class Tform_impressio_en_curs : public Form {
public:
    Tform_impressio_en_curs(const QString& title, int sheets) : Form("form_impressio_en_curs", "Imprimint...") {
        Label1->setText(title.simplified());
        Gauge1->start(sheets);
        setLeastSize(380, 0);
        setContent(Column{Label1, Gauge1});
    }

    Gauge* Gauge1 = make<Gauge>("Gauge1");

private:
    Label* Label1 = make<Label>("Label1");
};

QPointer<Tform_impressio_en_curs> form_impressio_en_curs;

void paintAll(const Pages& pages, QPagedPaintDevice& device) {
    const Report& report = pages.report();
    const int sheets = pages.count() * report.copies;
    if (sheets > manySheets && Desktop::instance()) open(form_impressio_en_curs, report.title, sheets);
    const auto closeGauge = qScopeGuard([] {
        if (form_impressio_en_curs) form_impressio_en_curs->forceClose();
    });

    device.setPageSize(QPageSize(report.paper));
    device.setPageOrientation(report.orientation);
    device.setPageMargins({});
    QPainter painter;
    bool good = painter.begin(&device);
    for (int sheet = 0; good && sheet < sheets; ++sheet) {
        if (sheet > 0) good = device.newPage();
        pages.paint(painter, sheet % pages.count(), device.logicalDpiX() / 25.4);
        if (form_impressio_en_curs) {
            form_impressio_en_curs->Gauge1->advance();
        } else if (sheet % 10 == 9) {
            keepPainting();
        }
    }
    if (!good || !painter.end()) throw Error("No s'ha pogut imprimir. Comproveu la impressora.");
}

/// A print may hold a reader's address or keyword: it is for the account that printed it alone, as its folder is.
QString writeNewPdf(const QString& folder, QString title, const QByteArray& content) {
    makeOwnFolder(folder);
    title.replace(QRegularExpression(R"([^\p{L}\p{N}·']+)"), " ");
    const QString stem =
        resolvePath(folder) + '/' + now().toString("yyyy-MM-dd HH.mm.ss ") + title.simplified().left(60);
    QFile file(stem + ".pdf");
    for (int number = 2; !createOwnFile(file); ++number) {
        if (!file.exists()) throw Error("No s'ha pogut imprimir: no es pot escriure a " + resolvePath(folder));
        file.setFileName(stem + QString(" (%1).pdf").arg(number));
    }
    if (file.write(content) != content.size() || !file.flush()) {
        file.remove();
        throw Error("No s'ha pogut imprimir: el disc és ple.");
    }
    return file.fileName();
}

}  // namespace

Printer& Printer::instance() {
    static Printer printer;
    return printer;
}

QPageSize::PageSizeId Printer::defaultPaper() const {
    const QPrinterInfo device = alwaysPdf ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    const QPageSize paper = device.isNull() ? QPageSize() : device.defaultPageSize();
    return paper.isValid() && paper.id() != QPageSize::Custom ? paper.id() : pdfPaper;
}

void Printer::print(const Pages& pages) const {
    const BusyCursor busy;
    const QString& job = pages.report().jobName.isEmpty() ? pages.report().title : pages.report().jobName;
    if (const QPrinterInfo device = alwaysPdf ? QPrinterInfo() : QPrinterInfo::defaultPrinter(); !device.isNull()) {
        QPrinter printer(device, QPrinter::HighResolution);
        printer.setDocName(job);
        printer.setFullPage(true);
        paintAll(pages, printer);
        if (printer.printerState() == QPrinter::Error) throw Error("La impressora no ha acceptat el document.");
        return;
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(job);
    paintAll(pages, writer);
    wrotePdf(writeNewPdf(pdfFolder, pages.report().title, pdf.data()));
}

}  // namespace kelpo
