#include "support/program_test.h"

namespace kelpo::test {
namespace {

class BulkNotices : public ProgramTest {
protected:
    QString notices(const QString& card) const { return library.reader(card)["avisos"].text(); }
    QStringList noticed() const {
        return db::texts("SELECT cognoms FROM 'Lectors.db' WHERE NOT avisos IS NULL ORDER BY cognoms");
    }

    const QString alvarez = library.addReader("Àlvarez Puig", "Ona", {{"avisos", "Porta el carnet."}});
    const QString torre = library.addReader("de la Torre", "Pau");
    const QString murcia = library.addReader("Múrcia Soler", "Nil");
    const QString marti = library.addReader("Martí Roca", "Laia", {{"deshabilit", true}});
    const QString nadal = library.addReader("Nadal Mas", "Joan", {{"publicitat", true}});
    const QString roca = library.addReader("Roca Vila", "Pol", {{"categoria", "Infantil"}});
};

TEST_F(BulkNotices, TheDefaultsReachEveryoneWhoTakesPublicityWhateverTheCaseOrAccentOfTheSurname) {
    auto window = open("menu_avisos_als_lectors");
    window.type("Memo1", "Tancat el dia 24.").shot().press("Ctrl+G");
    EXPECT_THAT(noticed(), ElementsAre("Àlvarez Puig", "de la Torre", "Martí Roca", "Múrcia Soler", "Roca Vila"));
    EXPECT_EQ(notices(alvarez), "Porta el carnet.\nTancat el dia 24.");
    EXPECT_EQ(notices(torre), "Tancat el dia 24.");
    EXPECT_EQ(library.reader("0000000000")["avisos"].text(), "");
    EXPECT_TRUE(window.isEnabled("BtnSortir") && window.isEnabled("BtnVist"));
}

TEST_F(BulkNotices, GravarSaysHowManyItReachedAndAddsNothingAgainUntilSomethingChanges) {
    auto window = open("menu_avisos_als_lectors");
    window.type("Memo1", "Tancat el dia 24.").press("Ctrl+G");
    EXPECT_EQ(window.text("Label1"), "L'avís s'ha afegit a 5 lectors.");
    expectBox("Aquest avís ja s'ha afegit a aquests lectors.");
    window.shot().click("BtnVist");
    EXPECT_EQ(notices(torre), "Tancat el dia 24.");

    window.type("ComboBox3", "N").type("ComboBox4", "N");
    EXPECT_EQ(window.text("Label1"), "L'últim avís es va afegir a 5 lectors.");
    window.click("CheckBox1").press("Ctrl+G");
    EXPECT_EQ(window.text("Label1"), "L'avís s'ha afegit a 1 lector.");
    EXPECT_EQ(notices(nadal), "Tancat el dia 24.");
    EXPECT_EQ(notices(torre), "Tancat el dia 24.");
}

TEST_F(BulkNotices, EachFilterNarrowsTheReaders) {
    struct Case {
        QString category, state, from, to;
        bool allPublicity;
        QStringList reached;
    };
    const Case cases[] = {
        {"Adult", "Indiferent", "M", "M", false, {"Martí Roca", "Múrcia Soler"}},
        {"Totes les categories", "Habilitats", "M", "N", true, {"Múrcia Soler", "Nadal Mas"}},
        {"Totes les categories", "Deshabilitats", "A", "Z", false, {"Martí Roca"}},
        {"Infantil", "Indiferent", "A", "Z", false, {"Roca Vila"}},
        {"Adult", "Indiferent", "S", "B", true, {}},
        {"L'Hospitalet", "Indiferent", "A", "Z", true, {}},
    };
    for (const Case& each : cases) {
        library.update("Lectors.db", {{"avisos", {}}});
        open("menu_avisos_als_lectors")
            .type("ComboBox1", each.category)
            .type("ComboBox2", each.state)
            .type("ComboBox3", each.from)
            .type("ComboBox4", each.to)
            .click(each.allPublicity ? "CheckBox1" : "Memo1")
            .type("Memo1", "Avís")
            .press("Ctrl+G")
            .press("Ctrl+F4");
        EXPECT_EQ(noticed(), each.reached) << each.category.toStdString() << ' ' << each.from.toStdString();
    }
}

TEST_F(BulkNotices, ABlankTextIsRefusedAndWritesNothing) {
    auto window = open("menu_avisos_als_lectors");
    expectBox("Cal escriure el text de l'avís.");
    window.type("Memo1", "  \n ").press("Ctrl+G");
    EXPECT_EQ(notices(torre), "");
    EXPECT_EQ(notices(alvarez), "Porta el carnet.");
}

}  // namespace
}  // namespace kelpo::test
