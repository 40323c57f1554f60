#include "library/calendar.h"

#include "support/program_test.h"

namespace kelpo::test {
namespace {

using OpenDays = ProgramTest;

TEST_F(OpenDays, TheNextOpenDaySkipsClosedWeekdaysAndHolidays) {
    saveSettings({{"fdissabte", true}, {"fdiumenge", true}});
    db::insert("Festius.db", {{"data", parseDate("17/03/2025")}});
    db::insert("Festius_anuals.db", {{"data", parseDate("23/04/2025")}});

    for (const auto& [day, open] : {std::pair{"14/03/2025", "14/03/2025"},
                                    {"15/03/2025", "18/03/2025"},
                                    {"23/04/2025", "24/04/2025"},
                                    {"23/04/2026", "23/04/2026"}})
        EXPECT_EQ(dateText(SeguentDiaObert(parseDate(day))), open);
}

TEST(Calendar, ALibraryThatNeverOpensKeepsTheDate) {
    const Calendar never({true, true, true, true, true, true, true}, {});
    EXPECT_EQ(never.nextOpenDay(QDate(2025, 3, 10)), QDate(2025, 3, 10));
}

}  // namespace
}  // namespace kelpo::test
