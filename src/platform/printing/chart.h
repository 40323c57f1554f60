#pragma once

#include <QChart>
#include <QChartView>
#include <QDate>

#include "platform/forms/control.h"

namespace kelpo {

/// A value for each of some days, drawn as a line over a date axis, with the average of the values as a second line.
/// Days without a value are simply missing.
struct LineChart {
    QString title;
    QString axisTitle;
    QDate first, last;                             ///< The period that the date axis spans.
    std::vector<std::pair<QDate, double>> points;  ///< In ascending order of days.
    QColor colour{255, 128, 0};
    QColor titleColour = colour;  ///< Of the title and of the axis title.

    /// 0 without points.
    double average() const;
};

/// Shows a line chart in a window.
class Chart : public Control<Chart, QChartView> {
public:
    Chart();
    void show(LineChart chart);
    const LineChart& shown() const { return shown_; }
    /// Puts it on the clipboard as a picture on a white ground.
    void copy();

private:
    LineChart shown_;
};

/// Lays a line chart out on a new QChart, with texts of about that size in the units of its scene.
void buildChart(QChart& chart, const LineChart& line, double textSize);

}  // namespace kelpo
