#include "collection/collection_test.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"

namespace kelpo::test {
namespace {

class Weeding : public CollectionTest {
protected:
    QStringList proposed() const { return numbers("SELECT nregistre FROM 'Esporga.db' ORDER BY nregistre"); }
    void lendTimes(const QString& document, int times, QDate returned) {
        for (int each = 0; each < times; ++each)
            library.lend(document, marta, {{"retornat", "Si"}, {"d_retornat", returned}});
    }

    const QString old = library.addDocument("Antic", {{"anys", "1990"}, {"no_esporga", false}});
    const QString kept = library.addDocument("Protegit", {{"anys", "1990"}, {"no_esporga", true}});
    const QString unflagged = library.addDocument("Sense marca", {{"anys", "1985"}});
    const QString popular = library.addDocument("Llegit", {{"anys", "2010"}, {"no_esporga", false}});
};

TEST_F(Weeding, TheProposalKeepsToTheTickedCriteriaAndAnUnsetFlagMayBeWeeded) {
    lendTimes(popular, 15, today().addDays(-10));
    lendTimes(old, 2, QDate(2005, 1, 10));
    auto proposal = open("menu_esporga_proposta");
    EXPECT_FALSE(proposal.isEnabled("BtnImprimir"));
    proposal.click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old, unflagged, popular));
    EXPECT_EQ(proposal.text("Label1"), "S'han localitzat 3 documents esporgables");

    proposal.click("CheckBox4").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old, kept, unflagged, popular));
    proposal.click("CheckBox4").click("CheckBox1").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old, unflagged)) << "the year is compared as text";

    proposal.click("CheckBox1").click("CheckBox2").type("CSpinEdit2", "5").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old, unflagged));
    proposal.choose("RadioGroup1", "...des de la data:").type("CSpinEdit2", "1").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old, unflagged)) << "the old loans were returned before the date";

    EXPECT_TRUE(proposal.isEnabled("BtnImprimir"));
    proposal.type("CSpinEdit2", "2");
    EXPECT_FALSE(proposal.isEnabled("BtnImprimir")) << "a changed value waits for the next calculation";
    proposal.click("BtnVist").click("BtnImprimir");
    EXPECT_THAT(lastPrint(), Has("Nº de préstecs/consultes inferior a: 2 des de el 30/09/2006"));
    EXPECT_THAT(lastPrint(), Has("Sense marca"));
    proposal.shot();
}

TEST_F(Weeding, AWithdrawalDateAndAShelfMarkWithAQuoteAreBoundNotSpliced) {
    library.update("Documents.db", {{"databaixa", QDate(2007, 3, 1)}, {"signatura", "O'B"}},
                   "nregistre=" + db::quoted(old));
    library.update("Documents.db", {{"databaixa", QDate(2007, 3, 5)}}, "nregistre=" + db::quoted(unflagged));
    auto proposal = open("menu_esporga_proposta");
    proposal.click("CheckBox6").type("DateTimePicker2", "05/03/2007").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old));
    proposal.click("CheckBox6").click("CheckBox5").type("Edit1", "o'").click("BtnVist");
    EXPECT_THAT(proposed(), ElementsAre(old));
}

TEST_F(Weeding, WithdrawalAndRemovalRefuseWhatCirculatesAndRemovalTakesTheHistoryAlong) {
    lendTimes(old, 3, today().addDays(-20));
    const QString reserved = library.addDocument("Reservat");
    library.reserve(reserved, marta);
    auto withdrawal = open("menu_baixesdedocuments");
    withdrawal.scan("Edit1", old.toLower());
    EXPECT_TRUE(withdrawal.shot().isVisible("Label3"));
    EXPECT_EQ(library.document(old)["disponibilitat"].text(), "Baixa");
    EXPECT_EQ(library.document(old)["databaixa"].date(), today());
    EXPECT_EQ(rows("Prestecs.db", "nregistre=" + db::quoted(old)), 3);
    wait(750);
    EXPECT_FALSE(withdrawal.isVisible("Label3"));
    for (const auto& [number, message] : std::vector<std::pair<QString, QString>>{
             {old, "Aquest document ja està en 'Baixa'"},
             {reserved, "Aquest document no es pot donar de baixa per que està en préstec o reservat"},
             {"XYZ000009", "Aquest document no existeix!"}}) {
        expectBox(message);
        withdrawal.scan("Edit1", number);
        EXPECT_EQ(withdrawal.text("Edit1"), "");
    }
    withdrawal.press("Ctrl+F4");

    auto removal = open("menu_esporgadedocuments");
    expectBox("El document no pot ser eliminat per que està en prèstec o reservat");
    removal.scan("Edit1", reserved);
    expectBox("El document no existeix!");
    removal.scan("Edit1", "XYZ000009");
    const int others = rows("Prestecs.db") - 3;
    removal.scan("Edit1", old);
    EXPECT_FALSE(library.document(old));
    EXPECT_EQ(rows("Prestecs.db"), others);
    EXPECT_TRUE(removal.shot().isVisible("Label3"));
}

TEST_F(Weeding, RemovalTakesWhatTheRegistersDeleteTakesSoTheDailyChecksForgetTheDocument) {
    const QString lapsed = library.addDocument("Reserva caducada");
    lendTimes(lapsed, 2, today().addDays(-30));
    library.reserve(lapsed, marta, {{"dataavisre", today().addDays(-1)}});
    const auto dailyTasks = [this] {
        open("Comprovacionsinicial1");
        wait(23 * 250);
        return form_caratula->tasks();
    };
    // The lapsed reservation ends and leaves the document on the list for the shelves.
    EXPECT_THAT(dailyTasks(), testing::Contains(tasks::manageLapsedReservations));
    EXPECT_THAT(numbers("SELECT nregistre FROM 'Reservesanulades.db'"), ElementsAre(lapsed));

    auto removal = open("menu_esporgadedocuments");
    removal.scan("Edit1", lapsed);
    EXPECT_TRUE(removal.isVisible("Label3"));
    EXPECT_FALSE(library.document(lapsed));
    EXPECT_EQ(rows("Prestecs.db", "nregistre=" + db::quoted(lapsed)), 0);
    EXPECT_EQ(rows("Reservesanulades.db"), 0);
    removal.press("Ctrl+F4");
    EXPECT_THAT(dailyTasks(), Not(testing::Contains(tasks::manageLapsedReservations)));
}

}  // namespace
}  // namespace kelpo::test
