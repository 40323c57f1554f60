#include "readers/readers.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

using Numbering = ProgramTest;

TEST_F(Numbering, OnlyCardsOfTenDigitsCount) {
    const struct {
        QStringList cards;
        int plain, recovered;
    } cases[] = {
        {{}, 1, 1},
        {{"0000000001", "0000000002", "0000000003", "0000000005"}, 6, 4},
        {{"0000000002", "0000000003"}, 4, 1},
        {{"0000000001", "00001234 Z", "00005", "0000-00002", "4011223344"}, 2, 2},
    };
    for (const auto& [cards, plain, recovered] : cases) {
        db::execute("DELETE FROM 'Lectors.db' WHERE dni<>'0000000000'");
        for (const QString& card : cards) library.addReader("Puig", "Pau", {{"dni", card}});
        EXPECT_EQ(NumeracioAutomaticaLector(false), QString::asprintf("%010d", plain));
        EXPECT_EQ(NumeracioAutomaticaLector(true), QString::asprintf("%010d", recovered));
    }
    library.addReader("Puig", "Pau", {{"dni", "0000999999"}});
    EXPECT_THROW(NumeracioAutomaticaLector(false), Error);
}

// Each step writes the readers once or more after the number before was given, and then asks for the next one.
TEST_F(Numbering, EachNumberTakesInWhatWasWrittenSinceTheLast) {
    const auto card = [](int number) { return QString::asprintf("%010d", number); };
    const auto add = [&](int number) {
        return [=, this] { library.addReader("Puig", "Pau", {{"dni", card(number)}}); };
    };
    const auto drop = [&](int number) {
        return [=] { db::execute("DELETE FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card(number)}}); };
    };
    for (const int number : {1, 2, 3, 5}) add(number)();
    const struct {
        const char* write;
        std::vector<Handler> writes;
        bool recovers;
        int next;
    } steps[] = {
        {"nothing", {}, true, 4},
        {"the number given", {add(4)}, true, 6},
        {"the number given", {add(6)}, false, 7},
        {"the number given and a deletion", {add(7), drop(2)}, true, 2},
        {"a deletion alone", {drop(3)}, true, 2},
        {"another number typed", {add(9)}, false, 10},
        {"a deletion of the highest", {drop(9)}, false, 8},
        {"the number given and another one typed", {add(8), add(30)}, false, 31},
    };
    for (const auto& [write, writes, recovers, next] : steps) {
        for (const Handler& each : writes) each();
        EXPECT_EQ(NumeracioAutomaticaLector(recovers), card(next)) << write;
    }
}

TEST_F(Numbering, TheCategoryChangesOnTheBirthday) {
    const std::pair<const char*, const char*> cases[] = {
        {"11/03/2007", "Juvenil"}, {"10/03/2007", "Adult"}, {"01/04/2011", "Infantil"}, {"01/01/1850", ""}};
    for (const auto& [birth, category] : cases) EXPECT_EQ(CategoriaPerEdat(date(birth)), category) << birth;
}

constexpr int cardsEach = 25;

void registerReaders(Desk& desk, const QString& surnames) {
    auto card = desk.open("menu_registre_de_lectors");
    for (int made = 0; made < cardsEach; ++made) {
        desk.expectBox("El nº de lector assignat és el: ");
        card.press("Ctrl+Ins").click("BtnNumeracio").type("DBEdit2", surnames).choose("DBLookupComboBox1", "Adult");
        card.press("Ctrl+G");
        EXPECT_THAT(desk.lastBox().text, Has(card.text("DBEdit1")));
    }
}

/// The other desk is this same test, started again on the first one's library.
TEST(NumberingRace, TwoProgramsNeverGetTheSameNumber) {
    if (const QString alias = qEnvironmentVariable("KELPO_OTHER_DESK"); !alias.isEmpty()) {
        Desk desk;
        desk.setClock("10/03/2025 10:00");
        desk.start(alias);
        desk.logIn("ANNA", "clau");
        std::cerr << "ready" << std::endl;
        return registerReaders(desk, "Allà");
    }

    struct FirstDesk : ProgramTest {
        void TestBody() override {
            QProcess other;
            other.setEnvironment(QProcess::systemEnvironment() << "KELPO_OTHER_DESK=" + aliasFile());
            other.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NumberingRace.*"});
            other.setReadChannel(QProcess::StandardError);
            while (!other.readAll().contains("ready")) ASSERT_TRUE(other.waitForReadyRead(120'000));

            registerReaders(*this, "Aquí");
            ASSERT_TRUE(other.state() == QProcess::NotRunning || other.waitForFinished(120'000));
            EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardOutput().toStdString();
            EXPECT_EQ(library.count("Lectors.db", "cognoms='Allà'"), cardsEach);
            EXPECT_EQ(library.count("Lectors.db", "dni BETWEEN '0000000001' AND '0000000050'"), 2 * cardsEach);
        }
    };
    FirstDesk().TestBody();
}

}  // namespace
}  // namespace kelpo::test
