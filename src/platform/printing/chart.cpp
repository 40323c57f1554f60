#include "platform/printing/chart.h"

#include <QClipboard>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLineSeries>
#include <QValueAxis>
#include <numeric>

#include "platform/printing/canvas.h"

namespace kelpo {
namespace {

qreal at(QDate day) {
    return qreal(day.startOfDay().toMSecsSinceEpoch());
}

/// A maximum that leaves some room over the highest value, at a round number that five whole steps reach.
double roundedMaximum(double highest) {
    if (highest < 5) return 5;
    const double step = std::pow(10.0, std::floor(std::log10(highest)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (highest < factor * step) return factor * step;
    return 10 * step;
}

/// In the units of the scene, so that a print is set alike on any device.
QFont font(double size, bool bold = false) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(bold);
    return font;
}

}  // namespace

double LineChart::average() const {
    if (points.empty()) return 0;
    const double sum = std::accumulate(points.begin(), points.end(), 0.0,
                                       [](double total, const auto& point) { return total + point.second; });
    return sum / double(points.size());
}

void buildChart(QChart& chart, const LineChart& line, double textSize) {
    chart.legend()->hide();
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    // The second line of the title is blank, to keep the lines off it.
    chart.setTitle(line.title + "\n   ");
    chart.setTitleFont(font(textSize * 1.4, true));
    chart.setTitleBrush(line.titleColour);

    auto* days = new QDateTimeAxis;
    days->setFormat("dd/MM/yy");
    days->setLabelsFont(font(textSize * 0.85));
    days->setRange(line.first.startOfDay(), std::max(line.last, line.first.addDays(1)).startOfDay());
    days->setTickCount(std::clamp(int(line.first.daysTo(line.last)) + 1, 2, 9));
    auto* values = new QValueAxis;
    values->setTitleText(line.axisTitle);
    values->setTitleFont(font(textSize, true));
    values->setTitleBrush(line.titleColour);
    values->setLabelsFont(font(textSize * 0.85));
    values->setLabelFormat("%.0f");
    double highest = 0;
    for (const auto& [day, value] : line.points) highest = std::max(highest, value);
    values->setRange(0, roundedMaximum(highest));
    values->setTickCount(6);
    chart.addAxis(days, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);

    auto* counter = new QLineSeries;
    for (const auto& [day, value] : line.points) counter->append(at(day), value);
    counter->setPen(QPen(line.colour, textSize * 0.2));
    auto* average = new QLineSeries;
    if (!line.points.empty()) {
        average->append(at(line.points.front().first), line.average());
        average->append(at(line.points.back().first), line.average());
    }
    average->setPen(QPen(Qt::red, textSize * 0.15));
    for (QLineSeries* series : {counter, average}) {
        chart.addSeries(series);
        series->attachAxis(days);
        series->attachAxis(values);
    }
}

Chart::Chart() {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(520, 320);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
}

void Chart::show(LineChart line) {
    shown_ = std::move(line);
    // A new chart each time: one that is rebuilt in place keeps painting parts of its former axes.
    auto* fresh = new QChart;
    buildChart(*fresh, shown_, QFontInfo(font()).pixelSize());
    const std::unique_ptr<QChart> former(chart());
    setChart(fresh);
}

void Chart::copy() {
    QGuiApplication::clipboard()->setImage(grab().toImage());
}

void Canvas::chart(const QRectF& box, const LineChart& line) {
    if (!painter_) return;
    // The chart is laid out in points and drawn on the painter as they are, so its lines and texts stay vectors.
    constexpr double pointsPerMm = 72 / 25.4;
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(0, 0, box.width() * pointsPerMm, box.height() * pointsPerMm);
    buildChart(*chart, line, 10);
    // Lay it out now: a scene that is only rendered never gets to its posted events.
    chart->layout()->activate();
    QCoreApplication::sendPostedEvents();
    const QRectF target{box.topLeft() * unitsPerMm, box.size() * unitsPerMm};
    scene.render(painter_, target, chart->geometry());
}

}  // namespace kelpo
