#include "library/recurrence.h"

#include <gtest/gtest.h>

namespace kelpo::test {
namespace {

std::array<bool, 12> ticked(std::initializer_list<int> ones) {
    std::array<bool, 12> flags{};
    for (const int one : ones) flags[static_cast<size_t>(one - 1)] = true;
    return flags;
}

QDate day(const char* text) {
    return QDate::fromString(text, "dd/MM/yyyy");
}

TEST(Recurrence, TheNextDateFollowsTheKindTheStepAndTheTickedDays) {
    struct Case {
        Recurrence kind;
        int every;
        std::array<bool, 12> ticked;
        const char* base;
        const char* next;
    };
    constexpr int monday = 1, thursday = 4, sunday = 7, january = 1, march = 3, july = 7;
    const Case cases[] = {
        {Recurrence::Daily, 3, {}, "10/03/2025", "13/03/2025"},
        {Recurrence::Weekly, 1, ticked({monday, thursday}), "10/03/2025", "13/03/2025"},
        {Recurrence::Weekly, 1, ticked({monday, thursday}), "13/03/2025", "17/03/2025"},
        {Recurrence::Weekly, 1, ticked({monday, thursday}), "16/03/2025", "17/03/2025"},
        {Recurrence::Weekly, 1, ticked({sunday}), "16/03/2025", "23/03/2025"},
        {Recurrence::Weekly, 2, ticked({monday}), "01/03/2025", "15/03/2025"},
        {Recurrence::Monthly, 1, ticked({january, july}), "15/01/2025", "15/07/2025"},
        {Recurrence::Monthly, 1, ticked({january, july}), "15/07/2025", "15/01/2026"},
        {Recurrence::Monthly, 5, ticked({march}), "31/01/2025", "28/03/2025"},
        {Recurrence::Monthly, 1, ticked({march}), "31/01/2024", "29/03/2024"},
        {Recurrence::Monthly, 1, ticked({march}), "15/03/2025", "15/03/2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextOccurrence(c.kind, c.every, c.ticked, day(c.base)), day(c.next)) << c.base << " → " << c.next;
}

TEST(Recurrence, NoTickedDayOrMonthGivesNoDate) {
    EXPECT_EQ(nextOccurrence(Recurrence::Weekly, 1, {}, day("10/03/2025")), std::nullopt);
    EXPECT_EQ(nextOccurrence(Recurrence::Monthly, 1, {}, day("10/03/2025")), std::nullopt);
    EXPECT_EQ(nextOccurrence(Recurrence::Daily, 1, {}, QDate()), std::nullopt);
}

}  // namespace
}  // namespace kelpo::test
