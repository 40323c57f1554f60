#include "statistics/Unit_recalcul_estadistiques.h"
#include "statistics/daily_counters.h"
#include "support/sample_test.h"

namespace kelpo::test {
namespace {

QStringList storedDays() {
    return db::texts("SELECT data FROM 'Estadistiques.db' ORDER BY data");
}

db::Records storedRows() {
    return db::all("SELECT * FROM 'Estadistiques.db' ORDER BY data");
}

Window recalculateFrom(Desk& desk, const QString& day) {
    auto window = desk.open("menu_recalcul_estadistiques");
    window.type("DateTimePicker1", day).click("BtnVist");
    return window;
}

using SampleRecalculation = SampleTest;

TEST_F(SampleRecalculation, GivesTheDaysThatTheSampleCameWithAndOnlyChangesThoseFromTheChosenDay) {
    // The sample comes with the figures of its two years.
    const db::Records filled = storedRows();
    ASSERT_EQ(filled.size(), 731);
    EXPECT_EQ(filled.front()["data"].date(), today().addDays(-730));
    EXPECT_EQ(filled.back()["data"].date(), today());

    // A loan entered late, forty days back, shows on its day and in every total after it.
    const QDate late = date("10/02/2025");
    library.lend("ZZZ000001", library.addReader("Tard", "Lector", {{"dni", "Z1"}}),
                 {{"datapreste", late}, {"dataretorn", late.addDays(21)}, {"retornat", "Si"}, {"d_retornat", late}});
    auto window = recalculateFrom(*this, dateText(late.addDays(-5)));
    const db::Records recalculated = storedRows();
    ASSERT_EQ(recalculated.size(), 731);
    for (size_t i = 0; i < filled.size(); ++i) {
        const QDate day = filled[i]["data"].date();
        const int more = day == late ? 1 : 0, moreInTotal = day >= late ? 1 : 0;
        EXPECT_EQ(recalculated[i]["data"], filled[i]["data"]);
        EXPECT_EQ(recalculated[i]["prestecs"].integer(), filled[i]["prestecs"].integer() + more)
            << dateText(day).toStdString();
        EXPECT_EQ(recalculated[i]["devolucions"].integer(), filled[i]["devolucions"].integer() + more);
        EXPECT_EQ(recalculated[i]["acumulat_prestecs"].integer(),
                  filled[i]["acumulat_prestecs"].integer() + moreInTotal);
        EXPECT_EQ(recalculated[i]["consultes"], filled[i]["consultes"]);
    }

    // One window runs one recalculation; it ends with the gauges full and only the way out open.
    EXPECT_FALSE(window.isEnabled("BtnVist"));
    EXPECT_FALSE(window.isEnabled("DateTimePicker1"));
    EXPECT_TRUE(window.isEnabled("BtnSortir"));
    EXPECT_EQ(window.text("Label10"), dateText(today()));
    EXPECT_EQ(window.text("Label12"), "00:00:00");
    EXPECT_EQ(window.control<QProgressBar>("CGauge1").value(), 34);
    EXPECT_EQ(window.control<QProgressBar>("CGauge1").maximum(), 34);
    window.shot("done");
}

class Recalculation : public ProgramTest {
protected:
    Recalculation() {
        db::execute("DELETE FROM 'Estadistiques.db'");
        marta = library.addReader("Puig", "Marta");
    }

    void store(const QString& day, int loans, int total) {
        db::insert("Estadistiques.db", {{"data", date(day)}, {"prestecs", loans}, {"acumulat_prestecs", total}});
    }
    void lendOn(const QString& day) { library.lend(library.addDocument("Llibre"), marta, {{"datapreste", date(day)}}); }
    static QStringList totals() { return db::texts("SELECT acumulat_prestecs FROM 'Estadistiques.db' ORDER BY data"); }

    QString marta;
};

TEST_F(Recalculation, StartsAfterTheLastDayThatItKeeps) {
    lendOn("03/03/2025");
    lendOn("06/03/2025");
    lendOn("10/03/2025");
    struct Case {
        QString chosen;
        QStringList days, totals;
    };
    const Case cases[] = {
        // Inside the stored days: those before stay as they are, and their total goes on.
        {"05/03/2025",
         {"02/03/2025", "03/03/2025", "04/03/2025", "05/03/2025", "06/03/2025", "07/03/2025", "08/03/2025",
          "09/03/2025", "10/03/2025"},
         {"500", "501", "600", "600", "601", "601", "601", "601", "602"}},
        // Before the first stored day: all again, from nothing.
        {"01/03/2025",
         {"01/03/2025", "02/03/2025", "03/03/2025", "04/03/2025", "05/03/2025", "06/03/2025", "07/03/2025",
          "08/03/2025", "09/03/2025", "10/03/2025"},
         {"0", "0", "1", "1", "1", "2", "2", "2", "2", "3"}},
        // The first stored day: the same from that day.
        {"02/03/2025",
         {"02/03/2025", "03/03/2025", "04/03/2025", "05/03/2025", "06/03/2025", "07/03/2025", "08/03/2025",
          "09/03/2025", "10/03/2025"},
         {"0", "1", "1", "1", "2", "2", "2", "2", "3"}},
        // After the day after the last stored one: the days between are counted too.
        {"10/03/2025",
         {"02/03/2025", "03/03/2025", "04/03/2025", "05/03/2025", "06/03/2025", "07/03/2025", "08/03/2025",
          "09/03/2025", "10/03/2025"},
         {"500", "501", "600", "600", "601", "601", "601", "601", "602"}},
    };
    for (const Case& each : cases) {
        db::execute("DELETE FROM 'Estadistiques.db'");
        store("02/03/2025", 0, 500);
        store("03/03/2025", 1, 501);
        store("04/03/2025", 99, 600);
        auto window = recalculateFrom(*this, each.chosen);
        EXPECT_EQ(storedDays(), each.days) << each.chosen.toStdString();
        EXPECT_EQ(totals(), each.totals) << each.chosen.toStdString();
        window.press("Ctrl+F4");
    }
}

TEST_F(Recalculation, OnAnEmptyTableCountsTodayAlone) {
    lendOn("10/03/2025");
    auto window = open("menu_recalcul_estadistiques");
    EXPECT_EQ(window.text("Label2"), "");
    EXPECT_EQ(window.text("Label4"), "0");
    EXPECT_EQ(window.text("DateTimePicker1"), "10/03/2025");
    window.click("BtnVist");
    EXPECT_EQ(storedDays(), QStringList{"10/03/2025"});
    EXPECT_EQ(totals(), QStringList{"1"});
    // What is stored now, not what was there at opening.
    EXPECT_EQ(window.text("Label2"), "10/03/2025");
    EXPECT_EQ(window.text("Label4"), "1");
}

TEST_F(Recalculation, ShowsTheStoredDaysAndCannotGoPastToday) {
    store("02/03/2025", 0, 0);
    store("03/03/2025", 0, 0);
    auto window = open("menu_recalcul_estadistiques").shot();
    EXPECT_EQ(window.text("Label2"), "02/03/2025");
    EXPECT_EQ(window.text("Label3"), "03/03/2025");
    EXPECT_EQ(window.text("Label4"), "2");
    EXPECT_FALSE(menus().item("menu_recalcul_estadistiques").isEnabled());
    EXPECT_EQ(window.control<DatePicker>("DateTimePicker1").maximumDate(), today());
    window.press("Ctrl+F4");
    EXPECT_TRUE(menus().item("menu_recalcul_estadistiques").isEnabled());
}

TEST_F(Recalculation, AFailureLeavesTheStoredDaysAsTheyWere) {
    store("02/03/2025", 0, 500);
    store("03/03/2025", 1, 501);
    db::execute("DROP TABLE 'Documents.db'");
    expectBox("ocuments");
    auto window = recalculateFrom(*this, "03/03/2025");
    EXPECT_EQ(totals(), (QStringList{"500", "501"}));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_TRUE(window.isEnabled("BtnVist"));
    EXPECT_FALSE(window.click("BtnSortir").isOpen());
}

TEST(TimeLeft, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(timeLeftText(0), "00:00:00");
    EXPECT_EQ(timeLeftText(1), "00:00:01");
    EXPECT_EQ(timeLeftText(3'723'000), "01:02:03");
    EXPECT_EQ(timeLeftText(90'000'000), "25:00:00");
}

}  // namespace
}  // namespace kelpo::test
