#include "statistics/rankings.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Rankings : public ProgramTest {
protected:
    Rankings() {
        marta = library.addReader("Puig", "Marta");
        pere = library.addReader("Vila", "Pere");
    }

    /// That many loans of the document on the day.
    void lend(const QString& document, int times, const QString& day, const QString& reader = {}) {
        for (int i = 0; i < times; ++i)
            library.lend(document, reader.isEmpty() ? marta : reader, {{"datapreste", date(day)}});
    }
    void consult(const QString& document, const QString& day) {
        library.lend(document, "0000000000",
                     {{"datapreste", {}},
                      {"dataretorn", {}},
                      {"dataconsulta", date(day)},
                      {"retornat", "Si"},
                      {"d_retornat", date(day)}});
    }
    /// Prints the ranking of the window's period and gives what was printed.
    QString rank(const QString& kind) {
        auto ranking = open("menu_ranquing");
        ranking.choose("RadioGroup1", kind).shot().click("BtnImprimir");
        EXPECT_EQ(ranking.focused(), "BtnSortir");
        ranking.press("Esc");
        EXPECT_FALSE(ranking.isOpen());
        return lastPrint();
    }

    QString marta, pere;
};

TEST_F(Rankings, PlaceTheDocumentsOfThePeriodAndTellHowEachMoved) {
    // The window's period is the 365 days until yesterday; the earlier one, the same shifted a week back.
    const QString solitud = library.addDocument("Solitud"), bearn = library.addDocument("Bearn"),
                  tartera = library.addDocument("Pedra de tartera"), mirall = library.addDocument("Mirall trencat"),
                  nou = library.addDocument("Sense lectors abans");
    lend(solitud, 5, "07/03/2025");
    lend(bearn, 4, "07/03/2025");
    lend(tartera, 3, "07/03/2025");
    lend(nou, 1, "06/03/2025");
    lend(solitud, 1, "10/03/2025");  // Today's are not counted.
    // Before the period of comparison starts, and in it.
    lend(mirall, 9, "02/03/2024");
    lend(tartera, 9, "05/03/2024");
    lend(bearn, 8, "05/03/2024");
    lend(solitud, 7, "05/03/2024");
    db::insert("Ranquing_llibres.db", {{"titol", "D'una impressió que no va acabar"}, {"nombre", 99}});

    expectWindow("form_vista_previa", [](Window preview) { preview.shot("documents").press("Ctrl+I").press("Esc"); });
    library.update("Personalitzacio.db", {{"pre_ranquing", true}});
    logInAgain();
    const QString page = rank("Documents més prestats");
    EXPECT_THAT(page, Has("Els documents més prestats"));
    EXPECT_THAT(page, Has("Llistat dels 25 documents més prestats del dia 10/03/2024 al 09/03/2025"));
    EXPECT_THAT(page, Has("1 (+2) Solitud 5"));
    EXPECT_THAT(page, Has("2 (=) Bearn 4"));
    EXPECT_THAT(page, Has("3 (-2) Pedra de tartera 3"));
    EXPECT_THAT(page, Has("4 (?) Sense lectors abans 1"));
    EXPECT_THAT(page, Not(Has("impressió")));
    EXPECT_THAT(page, Not(Has("Mirall")));
    EXPECT_EQ(library.count("Ranquing_llibres.db"), 0);
}

TEST_F(Rankings, CountConsultationsLoansOrBothEachRowOnce) {
    const QString atles = library.addDocument("Atles"), diccionari = library.addDocument("Diccionari");
    consult(atles, "03/03/2025");
    consult(atles, "04/03/2025");
    consult(diccionari, "04/03/2025");
    lend(diccionari, 2, "05/03/2025");
    EXPECT_THAT(rank("Docs. més consultats"), Has("1 (?) Atles 2 2 (?) Diccionari 1"));
    EXPECT_THAT(lastPrint(), Has("Els documents més consultats"));
    EXPECT_THAT(rank("Docs. més prestats o consultats"), Has("1 (?) Diccionari 3 2 (?) Atles 2"));
    EXPECT_THAT(lastPrint(), Has("Llistat dels 25 documents més llegits del dia"));
    EXPECT_THAT(rank("Documents més prestats"), Has("1 (?) Diccionari 2"));
    EXPECT_THAT(lastPrint(), Not(Has("Atles")));
}

TEST_F(Rankings, OfReadersCountTheirLoansOutOfAllWhoHadAny) {
    const QString book = library.addDocument("Solitud");
    lend(book, 3, "03/03/2025", pere);
    lend(book, 1, "03/03/2025", marta);
    for (int i = 0; i < 38; ++i) lend(book, 1, "04/03/2025", library.addReader("Lector", QString::number(i)));
    consult(book, "04/03/2025");
    const QString page = rank("Els millors lectors de la biblioteca");
    EXPECT_THAT(page, Has("Els millors lectors de la Biblioteca !!"));
    EXPECT_THAT(page, Has("Llistat dels 25/40 millors lectors del dia 10/03/2024 al 09/03/2025"));
    EXPECT_THAT(page, Has("1 (?) Vila, Pere 3"));
    EXPECT_THAT(page, Has("25 (?)"));
    EXPECT_THAT(page, Not(Has("26 (?)")));
    EXPECT_EQ(library.count("Ranquing_llibres.db"), 0);

    // The stored rows carry the card number where a document's would go.
    const Ranking ranking = rankPeriod(RankingKind::Readers, date("01/03/2025"), date("09/03/2025"), -7);
    EXPECT_EQ(ranking.ranked, 40);
    EXPECT_EQ(ranking.places.size(), 25);
}

TEST_F(Rankings, AnEmptyPeriodPrintsTheCaptionsAlone) {
    const QString page = rank("Documents més prestats");
    EXPECT_THAT(page, Has("Posició: Títol: Nº de lectures"));
    EXPECT_THAT(page, Not(Has("(?)")));
}

TEST(RankingMoves, KeepTheirWholeText) {
    const std::tuple<int, int, QString> cases[] = {{3, 0, "(?)"},  {2, 2, "(=)"},    {5, 2, "(-3)"},
                                                   {1, 7, "(+6)"}, {3, 40, "(+37)"}, {1, 1235, "(+1234)"}};
    for (const auto& [place, before, text] : cases) EXPECT_EQ(moveText(place, before), text);
}

}  // namespace
}  // namespace kelpo::test
