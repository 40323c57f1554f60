#include <QClipboard>
#include <QRegularExpression>

#include "platform/printing/chart.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class ResultsChart : public ProgramTest {
protected:
    ResultsChart() {
        db::execute("DELETE FROM 'Estadistiques.db'");
        // Ten loans and a consultation a day, until today, whose row the chart never draws.
        for (QDate day = date("01/11/2024"); day <= today(); day = day.addDays(1))
            db::insert("Estadistiques.db", {{"data", day},
                                            {"consultes", 1 + day.day() % 3},
                                            {"prestecs", 10},
                                            {"acumulat_prestecs", 10 * date("01/11/2024").daysTo(day)}});
    }

    static const LineChart& shown(Window& chart) { return chart.control<Chart>("DBChart1").shown(); }
};

TEST_F(ResultsChart, DrawsTheChosenCounterOverThePeriodWithItsAverage) {
    auto chart = open("menu_grafics").shot();
    EXPECT_EQ(chart.text("DateTimePicker1"), "08/12/2024");
    EXPECT_EQ(chart.text("DateTimePicker2"), "09/03/2025");
    EXPECT_EQ(chart.control<DatePicker>("DateTimePicker1").maximumDate(), date("08/03/2025"));
    EXPECT_EQ(chart.control<DatePicker>("DateTimePicker2").maximumDate(), date("09/03/2025"));
    EXPECT_EQ(shown(chart).title, "Consultes realitzades");
    ASSERT_EQ(shown(chart).points.size(), 92);
    EXPECT_EQ(shown(chart).points.front(), std::pair(date("08/12/2024"), 3.0));
    EXPECT_EQ(shown(chart).points.back(), std::pair(date("09/03/2025"), 1.0));
    EXPECT_NEAR(shown(chart).average(), 184.0 / 92, 1e-9);
    EXPECT_EQ(shown(chart).colour, QColor(255, 128, 0));

    chart.choose("ComboBox1", "Préstecs realitzats").choose("RadioGroup2", "Gris");
    EXPECT_EQ(shown(chart).title, "Préstecs realitzats");
    EXPECT_EQ(shown(chart).average(), 10);
    EXPECT_EQ(shown(chart).colour, QColor(128, 128, 128));
    EXPECT_EQ(shown(chart).titleColour, QColor(128, 128, 128));

    chart.type("DateTimePicker1", "02/03/2025");
    EXPECT_EQ(shown(chart).points.size(), 8);
    chart.shot("loans");

    // A period that ends before it starts has no days, and nothing to average.
    chart.type("DateTimePicker2", "01/03/2025");
    EXPECT_TRUE(shown(chart).points.empty());
    EXPECT_EQ(shown(chart).average(), 0);
}

TEST_F(ResultsChart, PrintsWhatItShowsAsVectorsOnALandscapePage) {
    auto chart = open("menu_grafics");
    chart.choose("ComboBox1", "Acumulat_prestecs").choose("RadioGroup2", "Negre").click("BtnImprimir");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(lastPrint(), Has("Resultats estadístics"));
    EXPECT_THAT(lastPrint(), Has("Acumulat de préstecs"));
    EXPECT_THAT(lastPrint(), Has("09/03/25"));
    EXPECT_THAT(runTool("pdfinfo", {printed.last()}).output, Has("842 x 595 pts"));
    // The library's letterhead is the one picture on the page: every line and text of the chart is drawn.
    const QStringList pictures = runTool("pdfimages", {"-list", printed.last()}).output.split('\n').mid(2);
    EXPECT_EQ(pictures.filter(QRegularExpression(R"(^\s*1\s+\d+\s+image\b)")).size(), 1);
    EXPECT_EQ(pictures.filter(QRegularExpression(R"(\bimage\b)")).size(), 1);
}

TEST_F(ResultsChart, CopiesThePictureOnAWhiteGround) {
    QGuiApplication::clipboard()->clear();
    open("menu_grafics").click("BtnCopiar");
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_GT(copied.width(), 400);
    EXPECT_EQ(copied.pixelColor(2, 2), QColor(Qt::white));
}

}  // namespace
}  // namespace kelpo::test
