#pragma once

#include <QPageLayout>
#include <optional>

#include "platform/database/data_set.h"
#include "platform/printing/canvas.h"

namespace kelpo {

/// The rows of a report: a list, or a data set that is read as its pages are drawn and whose cursor does not move.
struct ReportRows {
    ReportRows() = default;
    ReportRows(db::Records records);
    ReportRows(const db::DataSet& data);

    int count = 0;
    std::function<db::Record(int)> at = [](int) { return db::Record(); };
};

/// Where in the rows a band is printed. A band of a group covers that group's rows; the title and the summary, all.
struct At {
    const ReportRows& rows;
    int first, count;
    db::Record row;  ///< The first that it covers.

    const db::Value& operator[](const QString& column) const { return row[column]; }
    int number() const { return first + 1; }
    double sum(const QString& column) const;
};

/// A strip of the page. `draw` may run any number of times, in any order, so it must ask and change nothing.
struct Band {
    double height = 0;
    std::function<void(Canvas&, const At&)> draw;
    bool grows = false;  ///< To hold what `Canvas::flow` sets.

    explicit operator bool() const { return height > 0; }
};

struct ReportGroup {
    QString column;  ///< A new group starts whenever it changes.
    Band header, footer;
    bool repeatsHeader = false;  ///< At the top of each column that the group goes on in.
};

struct ReportColumn {
    QString title;
    QString field;
    double width = Stretch;
    int style = 0;                           ///< Bold, Italic, Centred, RightAligned, Wraps or Barcode.
    std::function<QString(const At&)> text;  ///< For a column that is not simply a field.
};

/// What is printed, as bands. A new report has our stationery: a heading with the title, and numbered pages.
class Report {
public:
    explicit Report(QString title, ReportRows rows = {});

    /// A plain listing: sets the column header and the detail band.
    Report& columns(std::vector<ReportColumn> columns, double rowHeight = 0);
    /// A summary with the prefix and the number of rows.
    Report& total(const QString& prefix);
    /// Without heading or page numbers, as for letters and cards: one page, all of it drawn by the function.
    Report& sheet(std::function<void(Canvas&)> draw);

    QSizeF pageSize() const;
    /// The page less its margins.
    QSizeF printableSize() const { return pageSize().shrunkBy(margins); }

    QString title;
    QString jobName;        ///< Of the print job and the PDF; the title when empty.
    QStringList subtitles;  ///< Lines under the heading.
    QImage letterhead;
    bool takesLetterhead = true;  ///< Whether the library's header picture is put into the heading.
    QString footer;               ///< At the foot of each page, beside its number.
    ReportRows rows;

    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{15, 12, 15, 12};
    int pageColumns = 1;
    int copies = 1;
    bool numbersPages = true;

    std::optional<Band> titleBand;  ///< In place of the heading; it and the summary take the whole width.
    Band columnHeader, detail, summary;
    std::vector<ReportGroup> groups;  ///< Outermost first.

    /// The title band that is printed.
    Band heading() const;

private:
    QDateTime madeAt_;
};

}  // namespace kelpo
