#pragma once

#include "platform/printing/pages.h"

namespace kelpo {

/// Where printed pages go: to the default printer, or on a machine without one to a new PDF file.
struct Printer {
    QString pdfFolder;
    bool alwaysPdf = false;
    /// The paper of PDF files, for a report that takes the printer's own.
    QPageSize::PageSizeId pdfPaper = QPageSize::A4;
    /// Tells the path of each PDF that was written.
    Signal<const QString&> wrotePdf;

    static Printer& instance();
    /// All pages, as many times as the report asks. Throws when they did not come out.
    void print(const Pages& pages) const;
    /// The default printer's paper, or that of PDF files.
    QPageSize::PageSizeId defaultPaper() const;
    /// What the user is told of a PDF that was written in place of a print.
    static QString savedAs(const QString& pdf) { return "No hi ha cap impressora. El document s'ha desat a " + pdf; }
};

/// Shows the pages, from where they can be printed, and returns when the user closes them; the active window is
/// disabled meanwhile. Tells whether they were printed.
bool preview(const Pages& pages);

}  // namespace kelpo
