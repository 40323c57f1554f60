#include "library/keywords.h"
#include "platform/system/alias.h"
#include "platform/system/secrets.h"
#include "schema/build.h"
#include "schema/new_library.h"
#include "schema/sealed_settings.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class SelfService : public ProgramTest {
protected:
    SelfService() {
        library.lend(library.addDocument("Solitud"), marta, {{"datapreste", date("01/03/2025")}});
        library.lend(library.addDocument("Aloma"), marta);
        library.reserve(library.addDocument("Terra baixa"), marta);
    }

    const QString marta = library.addReader("Puig", "Marta",
                                            {{"dni", "A1"},
                                             {"paraula_clau", "BCDE"},
                                             {"avisos", "Heu perdut un paraigua?"},
                                             {"telefon1", 938861234},
                                             {"datasancio", date("11/03/2025")}});
    const QString joan = library.addReader("Abad", "Joan", {{"publicitat", true}});

    /// Types a card and its keyword on the reader's own card, with the box that they should raise; gives the name
    /// shown.
    QString tryKeywordOn(Window& screen, const QString& card, const QString& keyword, const QString& box = {}) {
        if (!box.isEmpty()) expectBox(box);
        return screen.scan("Edit1", card).scan("Edit2", keyword).text("nom");
    }

    /// Types a card and its keyword in the reading suggestions, which raise the box and stay on the card's page.
    void expectSuggestionsToRefuse(const QString& card, const QString& keyword, const QString& box) {
        auto wizard = open("menu2_que_llegir").click("BtnSeguent");
        expectBox(box);
        wizard.type("Edit1", card).type("Edit2", keyword).click("BtnSeguent");
        EXPECT_EQ(wizard.text("Edit1"), card);
        wizard.click("BtnSortir");
    }
};

TEST_F(SelfService, AReaderNeedsTheirOwnKeyword) {
    enterReaderMode();
    auto screen = open("menu2_la_meva_fitxa");
    for (const auto& [card, keyword] : {std::pair<QString, QString>{marta, "QOZ"},
                                        {marta, "bcde"},
                                        {joan, "BCDE"},
                                        {"Z9", "BCDE"},
                                        {marta, "' OR ''='"}}) {
        screen.scan("Edit1", "a1").scan("Edit2", "BCDE");
        ASSERT_EQ(screen.text("nom"), "Puig, Marta");

        expectBox("no coresponen a cap lector");
        screen.scan("Edit1", card).scan("Edit2", keyword);
        for (const char* name : {"nom", "Label15", "Label17", "Edit1", "Edit2"})
            EXPECT_EQ(screen.text(name), "") << name;
        EXPECT_THAT(screen.column("DBGrid1", "Títol"), IsEmpty());
        EXPECT_FALSE(screen.isEnabled("BtnDades"));
        EXPECT_EQ(screen.focused(), "Edit1");
    }

    // Having no keyword does not make the empty one right.
    expectBox("no coresponen a cap lector");
    screen.scan("Edit1", joan).press("Enter");
    EXPECT_EQ(screen.text("nom"), "");
}

/// Five wrong keywords for a card within ten minutes shut its keyword out at this terminal for the next ten, in every
/// window that asks for it; a right one starts the count again, and a try older than ten minutes is forgotten.
TEST_F(SelfService, FiveWrongKeywordsWithinTenMinutesShutTheCardsKeywordOutForTen) {
    const QString wrong = "no coresponen a cap lector";
    enterReaderMode();
    auto screen = open("menu2_la_meva_fitxa");
    const auto tryKeyword = [&](const QString& keyword, const QString& box = {}) {
        return tryKeywordOn(screen, marta, keyword, box);
    };
    for (int tries = 0; tries < 4; ++tries) tryKeyword("ZZZZ", wrong);
    EXPECT_EQ(tryKeyword("BCDE"), "Puig, Marta");
    tryKeyword("ZZZZ", wrong);
    setClock("10/03/2025 10:10");
    for (int tries = 0; tries < 4; ++tries) tryKeyword("ZZZZ", wrong);
    tryKeyword("ZZZZ", refusedKeyword);
    EXPECT_EQ(tryKeyword("BCDE", refusedKeyword), "");
    screen.press("Esc");

    // The reading suggestions and the letter to the director keep to the same count.
    expectSuggestionsToRefuse(marta, "BCDE", refusedKeyword);
    auto letter = open("menu2_cartes").type("Edit1", "Horari").type("Memo1", "Obriu els dissabtes?");
    if (!letter.isChecked("CheckBox1")) letter.click("CheckBox1");
    expectBox(refusedKeyword);
    letter.type("Edit2", marta).type("Edit3", "BCDE").click("BtnEnviar");
    EXPECT_TRUE(letter.isOpen());
    EXPECT_FALSE(db::exists("SELECT * FROM 'Cartesdirector.db'"));
    letter.click("BtnSortir");

    setClock("10/03/2025 10:20");
    screen = open("menu2_la_meva_fitxa");
    EXPECT_EQ(tryKeyword("BCDE"), "Puig, Marta");
}
/// The count is the library's: starting the program again gives a shut card no more tries. A library of today's build
/// made without the count's table gets it when it opens; one that the upgrade has yet to bring here is left to it.
TEST_F(SelfService, AShutCardStaysShutWhenTheProgramStartsAgainUntilItsTenMinutesEnd) {
    const QString count = "Paraules_clau_errades.db";
    db::execute("DROP TABLE '" + count + "'");
    for (const int build : {3647, currentBuild}) {
        db::execute("UPDATE 'Installacio.db' SET c=:build", {{"build", build}});
        stop();
        start(aliasFile());
        EXPECT_EQ(db::hasTable(count), build == currentBuild) << build;
    }
    const auto tryKeyword = [&](const QString& keyword, const QString& box = {}) {
        enterReaderMode();
        auto screen = open("menu2_la_meva_fitxa");
        return tryKeywordOn(screen, marta, keyword, box);
    };
    for (int tries = 0; tries < 4; ++tries) tryKeyword("ZZZZ", "no coresponen a cap lector");
    tryKeyword("ZZZZ", refusedKeyword);

    for (const char* moment : {"10/03/2025 10:03", "10/03/2025 10:09"}) {
        stop();
        setClock(moment);
        start(aliasFile());
        EXPECT_EQ(tryKeyword("BCDE", refusedKeyword), "") << moment;
    }
    stop();
    setClock("10/03/2025 10:10");
    start(aliasFile());
    EXPECT_EQ(tryKeyword("BCDE"), "Puig, Marta");
    // The right keyword started the card's count again.
    for (int tries = 0; tries < 4; ++tries) tryKeyword("ZZZZ", "no coresponen a cap lector");
    EXPECT_EQ(tryKeyword("BCDE"), "Puig, Marta");
}

/// Four guesses on each of many cards shut no card, but twenty wrong keywords at one terminal within ten minutes shut
/// its keyword entry for every card for the next ten, across a start of the program too.
TEST_F(SelfService, TwentyWrongKeywordsAtATerminalShutItsKeywordEntryForTenMinutes) {
    const QString wrong = "no coresponen a cap lector";
    QStringList cards;
    for (int card = 0; card < 5; ++card)
        cards << library.addReader("Lector", QString::number(card), {{"paraula_clau", "FGHI"}});
    enterReaderMode();
    auto screen = open("menu2_la_meva_fitxa");
    const auto tryKeyword = [&](const QString& card, const QString& keyword, const QString& box = {}) {
        return tryKeywordOn(screen, card, keyword, box);
    };
    for (int round = 0; round < 4; ++round) {
        setClock(QString("10/03/2025 10:0%1").arg(2 * round));
        for (const QString& card : cards)
            tryKeyword(card, "ZZZZ", round == 3 && card == cards.last() ? refusedAtTerminal : wrong);
    }
    EXPECT_EQ(tryKeyword(marta, "BCDE", refusedAtTerminal), "");
    screen.press("Esc");
    expectSuggestionsToRefuse(marta, "BCDE", refusedAtTerminal);

    stop();
    setClock("10/03/2025 10:15");
    start(aliasFile());
    enterReaderMode();
    screen = open("menu2_la_meva_fitxa");
    EXPECT_EQ(tryKeyword(cards.first(), "FGHI", refusedAtTerminal), "");
    setClock("10/03/2025 10:16");
    EXPECT_EQ(tryKeyword(marta, "BCDE"), "Puig, Marta");
    // No card was shut: each had four wrong keywords.
    EXPECT_EQ(tryKeyword(cards.first(), "FGHI"), "Lector, 0");
}

/// A keyword that the database keeps in the clear, as an earlier build kept it under an alias file without a key, is
/// sealed once the program opens the library and gives the file its key, and still opens the card.
TEST_F(SelfService, AClearKeywordIsSealedWhenTheLibraryOpensAndStillOpensTheCard) {
    stop();
    Alias alias = Alias::read(aliasFile());
    alias.set(sealingKeyLine, {});
    alias.replace(aliasFile());
    start(aliasFile());
    const QString stored = library.reader(marta)["paraula_clau"].text();
    EXPECT_TRUE(isSealed(stored)) << stored.toStdString();
    EXPECT_FALSE(runElsewhere(libraryPlace(Alias::read(aliasFile())), "SELECT paraula_clau FROM lectors;")
                     .output.contains("BCDE"));
    enterReaderMode();
    EXPECT_EQ(open("menu2_la_meva_fitxa").scan("Edit1", marta).scan("Edit2", "BCDE").text("nom"), "Puig, Marta");
}

TEST_F(SelfService, ShowsLoansSanctionRankingAndNotices) {
    auto screen = open("menu_la_meva_fitxa").scan("Edit1", marta);
    EXPECT_THAT(screen.column("DBGrid1", "Títol"), ElementsAre("Terra baixa", "Solitud", "Aloma"));
    EXPECT_EQ(screen.text("Label2"), "Total documents: 3");
    EXPECT_EQ(screen.text("Label15"), "11/03/2025");
    EXPECT_EQ(screen.text("Label17"), "Posició en el ranquing de lectors: 1 de 1");

    EXPECT_TRUE(screen.control<ToolButton>("BtnAvisos").isBlinking());
    screen.click("BtnAvisos").shot();
    EXPECT_TRUE(screen.isVisible("DBMemo1"));
    EXPECT_FALSE(screen.control<ToolButton>("BtnAvisos").isBlinking());
    screen.clickTitle("DBGrid1", "Títol");
    EXPECT_FALSE(screen.isVisible("DBMemo1"));

    screen.scan("Edit1", joan);
    EXPECT_EQ(screen.text("Label2"), "Total documents: 0");
    EXPECT_EQ(screen.text("Label15"), "- -/- -/- - - -");
    EXPECT_EQ(screen.text("Label17"), "");
    EXPECT_FALSE(screen.isEnabled("BtnAvisos"));

    screen.scan("Edit1", marta);
    EXPECT_THAT(screen.column("DBGrid1", "Títol"), ElementsAre("Aloma", "Solitud", "Terra baixa"));
    EXPECT_FALSE(screen.press("Esc").isOpen());
}

TEST_F(SelfService, PersonalDataSayWhetherMailingsAreWanted) {
    auto screen = open("menu_la_meva_fitxa");
    for (const auto& [card, wanted] : {std::pair(joan, false), std::pair(marta, true)}) {
        screen.scan("Edit1", card).click("BtnDades");
        auto data = window("form_la_meva_fitxa").shot();
        EXPECT_EQ(data.text("DNI"), card);
        EXPECT_EQ(data.isChecked("PUBLICITAT"), wanted);
        data.press("Ctrl+F4");
        EXPECT_EQ(screen.focused(), "Edit1");
    }
}

}  // namespace
}  // namespace kelpo::test
