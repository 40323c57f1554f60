#include "readers/suggestions.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

TEST(RankingThreshold, IsLoweredAtLeastOnceUntilTenReachItOrItIsZero) {
    struct Case {
        std::vector<int> counts;
        int threshold;
    };
    std::vector<int> twenty;
    for (int count = 10; count < 30; ++count) twenty.push_back(count);
    const Case cases[] = {
        {{7, 5, 5, 3, 2, 2, 1, 0}, 0}, {std::vector<int>(12, 4), 3}, {{5}, 0}, {{0, 0, 0}, 0}, {{}, 0}, {twenty, 20},
    };
    for (const Case& each : cases) EXPECT_EQ(rankingThreshold(each.counts), each.threshold) << each.counts.size();
}

/// Novels of two kinds and a poem. The crime novel has been lent three times, once to Marta; the historical novel
/// was consulted once; another novel is out, and one is withdrawn; the newest has no availability.
class ReadingSuggestions : public ProgramTest {
protected:
    ReadingSuggestions() {
        for (const char* detail : {"Històrica", "Policíaca"})
            db::insert("Descriptors.db", {{"modul", "Biblioteca"}, {"principal", "Novel·la"}, {"detall", detail}});
        db::insert("Descriptors.db", {{"modul", "Biblioteca"}, {"principal", "Poesia"}, {"detall", "Lírica"}});
        db::insert("Idioma.db", {{"nom", "Català"}});
        db::insert("Idioma.db", {{"nom", "Anglès"}});
        for (int times = 0; times < 3; ++times)
            library.lend(crime, times ? pere : marta, {{"retornat", "Si"}, {"d_retornat", today().addDays(-times)}});
        library.lend(historical, pere, {{"retornat", "Si"}});
        library.lend(out, pere);
        changeReader(marta, {{"paraula_clau", "ABCD"}});
    }

    void changeReader(const QString& card, const db::Params& columns) {
        library.update("Lectors.db", columns, "dni=" + db::quoted(card));
    }
    QString novel(const QString& title, const QString& detail, const QString& availability = "Préstec",
                  const QString& language = "Català") {
        return library.addDocument(
            title, {{"descriptors", "Novel·la " + detail}, {"idioma", language}, {"disponibilitat", availability}});
    }
    /// From the start to the result.
    Window suggest(Window wizard, const QString& card, const QString& theme, const QString& detail = {},
                   const QString& language = {}) {
        wizard.click("BtnSeguent").type("Edit1", card).click("BtnSeguent");
        wizard.type("ComboBox1", theme).click("BtnSeguent").type("ComboBox2", detail).click("BtnSeguent");
        return wizard.type("ComboBox3", language).click("BtnSeguent");
    }

    const QString marta = library.addReader("Vila Soler", "Marta"), pere = library.addReader("Roca Pons", "Pere");
    const QString crime = novel("L'assassí", "Policíaca"), historical = novel("Terra baixa", "Històrica");
    // A document whose availability was never set is still in the collection.
    const QString fresh = novel("Nova", "Policíaca", QString(), "Anglès"), out = novel("Fora", "Històrica");
    const QString withdrawn = novel("Vella", "Històrica", "Baixa");
    const QString poem = library.addDocument("Cants", {{"descriptors", "Poesia Lírica"}});
};

TEST_F(ReadingSuggestions, TheMostUsedComeFirstWithoutWhatIsOutWithdrawnOrAlreadyRead) {
    auto wizard = suggest(open("menu_que_llegir").shot("start"), {}, "Novel·la");
    EXPECT_EQ(wizard.text("Notebook1"), "8 resultat");
    EXPECT_EQ(wizard.column("DBGrid1", "Nº registre"), QStringList({crime, historical, fresh}));
    EXPECT_EQ(wizard.column("DBGrid1", "i"), QStringList({"3", "1", "0"}));
    EXPECT_EQ(wizard.shot("result").text("Label5"), "3");
    wizard.click("BtnImprimir");
    EXPECT_THAT(lastPrint(), testing::AllOf(Has("Que puc llegir?"), Has("Terra baixa")));

    wizard.click("BtnCancellar");
    suggest(wizard, marta, "Novel·la", "Policíaca", "Anglès");
    EXPECT_EQ(wizard.column("DBGrid1", "Nº registre"), QStringList({fresh}));
    wizard.click("BtnCancellar");
    suggest(wizard, marta, "Novel·la");
    EXPECT_EQ(wizard.column("DBGrid1", "Nº registre"), QStringList({historical, fresh}));
}

TEST_F(ReadingSuggestions, AnUnknownCardStopsAndNothingFoundIsSaid) {
    auto wizard = open("menu_que_llegir").click("BtnSeguent");
    expectBox("Aquest numero de carnet no existeix!");
    wizard.type("Edit1", "9999999999").click("BtnSeguent");
    EXPECT_EQ(wizard.text("Notebook1"), "2 dni");
    wizard.type("Edit1", "").click("BtnSeguent");
    EXPECT_EQ(wizard.text("Notebook1"), "4 primera selleccio");
    EXPECT_FALSE(wizard.isEnabled("BtnSeguent"));

    wizard.click("BtnCancellar");
    expectBox("No s'han trobat documents per la cerca establerta");
    suggest(wizard, {}, "Novel·la", "Romàntica");
    EXPECT_EQ(wizard.text("Label5"), "0");
    EXPECT_FALSE(wizard.isEnabled("BtnImprimir"));
}

TEST_F(ReadingSuggestions, AtThePublicDeskTheCardNeedsItsKeywordAndIsForgotten) {
    enterReaderMode();
    auto wizard = open("menu2_que_llegir").click("BtnSeguent");
    expectBox("Aquest numero de carnet no existeix!");
    wizard.type("Edit1", marta).click("BtnSeguent");
    wizard.type("Edit2", "ABCD").click("BtnSeguent").type("ComboBox1", "Novel·la").click("BtnSeguent");
    wizard.click("BtnSeguent").click("BtnSeguent");
    EXPECT_EQ(wizard.column("DBGrid1", "Nº registre"), QStringList({historical, fresh}));
    EXPECT_TRUE(wizard.text("Edit1").isEmpty() && wizard.text("Edit2").isEmpty());
    EXPECT_FALSE(menus().item("menu2_que_llegir").isEnabled());
}

}  // namespace
}  // namespace kelpo::test
