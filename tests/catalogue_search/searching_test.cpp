#include "catalogue_search/query_test.h"
#include "catalogue_search/search.h"

namespace kelpo::test {
namespace {

using Searching = QueryTest;

TEST_F(Searching, EachFieldMatchesInItsOwnWay) {
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"Títol", "PLAÇA", {"Plaça Major", "La plaça del Diamant"}},
        {"Títol", "l'hora", {"L'hora violeta"}},
        {"Títol", "m%t_encat", {"Mirall trencat"}},
        {"Títol", "Dona d'aigua", {"Aloma"}},
        {"Títol", "dona d'aigua", {}},
        {byAuthor, "pla,", {"Aloma"}},
        {"CDU", "9.9", {"L'hora violeta"}},
        {"Ciutat", "L'Hospitalet", {"La plaça del Diamant"}},
        {"Col·lecció", "balancí", {"L'hora violeta"}},
        {"Descriptors", "Dones", {"La plaça del Diamant"}},
        {"Disponibilitat", "Consulta", {"L'hora violeta"}},
        {"Disponibilitat", "Préstec", {"Mirall trencat", "Plaça Major", "La plaça del Diamant", "Aloma"}},
        {"Edició (Editorial, Productor...)", "club", {"La plaça del Diamant"}},
        {"ISBN / ISSN", "29-X", {"La plaça del Diamant"}},
        {"ISBN / ISSN", "29-x", {}},
        {"N Registre", "lli000002", {"Aloma"}},
        {"N Registre", "t0000", {"Plaça Major"}},
        {"Signatura", "n rod", {"La plaça del Diamant"}},
        {"Suport", "DVD", {"Mirall trencat"}},
    };
    for (const auto& [field, value, found] : cases) {
        EXPECT_EQ(search(field, value), found) << value.toStdString();
        EXPECT_EQ(query.text("Label7"), field + " = " + value);
    }
}

TEST_F(Searching, TheNamesOnOfferComeInTheDictionaryOrder) {
    for (const char* name : {"Puig", "àlex", "Bosch", "Ça", "abad", "Çà", "l'Aube", "Laberint", "0-9"})
        db::insert("Autor.db", {{"nom", name}});
    query.press("Ctrl+A").choose("ComboBox1", byAuthor);
    EXPECT_THAT(query.control<Combo>("ComboBox2").items(),
                ElementsAre("0-9", "abad", "àlex", "Bosch", "Ça", "Çà", "l'Aube", "Laberint", "Puig"));
}

TEST_F(Searching, NoTypedTextBreaksTheSearchNowOrFromTheHistory) {
    library.addDocument("Ba", {{"nregistre", "LLI000009"}, {"sub_titol2", QString(300, 'a')}});
    const QString texts[] = {"' OR 'a'='a",
                             "\" OR \"",
                             "x') /* --",
                             ":dni ?1 %1 [",
                             "\\'",
                             QString("€'").repeated(16'000),
                             QString("%a").repeated(30) + "%b"};
    for (const QString& text : texts) {
        for (const SearchField& field : searchFields()) {
            db::Query found{"SELECT *", "FROM 'Documents.db'"};
            found.where(Search().startedOver(everyFons, field, text).condition()).open();
            EXPECT_EQ(!found.isEmpty(), field.caption.isEmpty());
        }
        query.press("Ctrl+A").choose("ComboBox1", "ISBN / ISSN").control<Combo>("ComboBox2").setText(text);
        query.click("BtnVist").click("BtnRestaura").click("BtnDesfer");
        EXPECT_EQ(query.text("Label3"), "0/0/6");
        EXPECT_EQ(query.text("Label7"), ("ISBN / ISSN = " + text).left(50));
    }
}

TEST_F(Searching, RefinementsAddUpInTheFonsChosenLast) {
    EXPECT_EQ(query.text("Label3"), "0/0/4");
    chooseFons("Filmoteca");
    EXPECT_THAT(refine(byAuthor, "rodoreda"), ElementsAre("Mirall trencat"));
    chooseFons("Biblioteca");
    EXPECT_THAT(refine("Títol", "la"), ElementsAre("La plaça del Diamant"));
    refine("Títol", "la");
    EXPECT_EQ(query.text("Label7"), byAuthor + " = rodoreda; Títol = la");
    EXPECT_EQ(query.text("Label3"), "1/1/4");

    for (int round = 0; round < 7; ++round) refine("Descriptors", round % 2 ? "Dones" : "Barcelona");
    EXPECT_THAT(titles(), ElementsAre("La plaça del Diamant"));

    query.click("BtnRestaura");
    EXPECT_EQ(query.text("Label3"), "1/5/5");
    EXPECT_FALSE(query.isEnabled("BtnRestaura"));
    EXPECT_THAT(refine("Títol", "hora"), ElementsAre("L'hora violeta")) << "the former criteria are gone";
}

TEST_F(Searching, GoingBackTogglesAndRestoresAWholeChain) {
    EXPECT_FALSE(query.isEnabled("BtnDesfer"));
    query.click("BtnRestaura").click("BtnDesfer");
    EXPECT_EQ(query.text("Label7"), "Tots els documents");

    search(byAuthor, "rodoreda");
    refine("Títol", "plaça");
    search("Títol", "hora");
    query.click("BtnDesfer");
    EXPECT_THAT(titles(), ElementsAre("La plaça del Diamant"));
    query.click("BtnDesfer");
    EXPECT_THAT(titles(), ElementsAre("L'hora violeta"));

    query.click("BtnDesfer2").shot("history").row("DBGrid2", byAuthor + " = rodored (3 de 5)");
    EXPECT_FALSE(query.isVisible("DBGrid2"));
    EXPECT_THAT(refine("Títol", "hora"), IsEmpty()) << "it narrows the restored search";
}

TEST_F(Searching, ClosingKeepsTheNewestSearchesForTheNextUser) {
    saveSettings({{"historial_consultes", 2}});
    query.press("Ctrl+F4");
    query = open("menu_consulta_de_documents");
    for (const char* title : {"a", "b", "c"}) search("Títol", title);
    chooseFons("Fototeca");
    search("", "");
    enterReaderMode();
    EXPECT_THAT(db::texts("SELECT text FROM 'Cerques_consultes.db'"), ElementsAre("Títol = c", " = "));

    query = open("menu2_consultes").click("BtnDesfer");
    EXPECT_THAT(titles(), ElementsAre("Plaça Major"));
}

TEST_F(Searching, SeeAlsoOffersWhatTheCurrentDocumentHas) {
    saveSettings({{"ndescriptors", 4}});
    query.press("Ctrl+F4");
    query = open("menu_consulta_de_documents");
    chooseFons("Biblioteca");
    search("Descriptors", "Barcelona");
    turnTo("Mireu també...").shot("see-also");
    QStringList terms;
    for (int link = 42; link <= 46; ++link) terms << query.text("Label" + QString::number(link));
    EXPECT_THAT(terms, ElementsAre("Guerra", "Dones", "Novel·la", "Amor", ""));
    EXPECT_EQ(query.text("Label39"), "... de la mateixa editorial (Club Editor)");
    EXPECT_FALSE(query.isEnabled("Label40"));
    EXPECT_FALSE(query.click("BtnSeguent").isEnabled("Label38")) << "Aloma has two authors";

    turnTo("Vista llistat").clickTitle("DBGrid1", "Títol").click("BtnUltim");
    turnTo("Mireu també...").click("Label38");
    EXPECT_THAT(titles(), ElementsAre("Aloma", "La plaça del Diamant"));
    EXPECT_EQ(query.text("Label7"), "Autor = Rodoreda, Mercè");
    turnTo("Mireu també...").click("Label43");
    EXPECT_EQ(query.text("Label7"), "Descriptors = Amor");
    EXPECT_THAT(titles(), ElementsAre("Aloma"));
}

TEST_F(Searching, AnotherFonsRepeatsAllTheCriteria) {
    db::execute("DELETE FROM 'SuportSerie.db' WHERE modul IN ('Cartoteca', 'Discoteca', 'Emeroteca')");
    search(byAuthor, "rodoreda");
    refine("Títol", "plaça");
    EXPECT_EQ(turnTo("Mireu també...").text("Label63"), "Fototeca");
    EXPECT_FALSE(query.isVisible("Label64"));
    EXPECT_EQ(query.click("Label63").text("Label3"), "0/0/4");

    EXPECT_EQ(turnTo("Mireu també...").text("Label61"), everyFons);
    query.click("Label61");
    EXPECT_THAT(titles(), ElementsAre("La plaça del Diamant"));
    EXPECT_EQ(library.count("Cerques_consultes.db"), 1);
}

}  // namespace
}  // namespace kelpo::test
