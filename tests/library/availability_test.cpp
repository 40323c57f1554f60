#include "library/availability.h"

#include <gtest/gtest.h>

namespace kelpo::test {
namespace {

TEST(Availabilities, ATextIsKnownOnlyAsItIsStored) {
    using enum Availability;
    const std::pair<QString, Availability> cases[] = {
        {"Préstec", Loan},           {"Préstec reduït", ReducedLoan},
        {"Cap de setmana", Weekend}, {"Consulta", ReadingRoom},
        {"Baixa", Withdrawn},        {"", Unknown},
        {"préstec", Unknown},        {"Prestec", Unknown},
        {"Préstec ", Unknown},
    };
    for (const auto& [text, availability] : cases) {
        EXPECT_EQ(availabilityNamed(text), availability) << text.toStdString();
        if (availability != Unknown) {
            EXPECT_EQ(nameOf(availability), text);
        }
    }
    EXPECT_EQ(nameOf(Unknown), "");
}

TEST(Availabilities, PickListsOfferThemInDictionaryOrder) {
    EXPECT_EQ(availabilityNames(), QStringList({"Baixa", "Cap de setmana", "Consulta", "Préstec", "Préstec reduït"}));
    EXPECT_EQ(currentAvailabilityNames(), QStringList({"Cap de setmana", "Consulta", "Préstec", "Préstec reduït"}));
    EXPECT_EQ(availabilityNames({Availability::ReducedLoan, Availability::Weekend}),
              QStringList({"Baixa", "Consulta", "Préstec"}));
}

}  // namespace
}  // namespace kelpo::test
