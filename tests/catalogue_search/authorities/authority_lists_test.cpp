#include "catalogue_search/authorities/authority_lists.h"
#include "catalogue/authorities.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class AuthorityLists : public ProgramTest {
protected:
    Window substitute(const QString& list, const QString& from, const QString& to) {
        lists.choose("ComboBox2", list).choose("ComboBox1", from).type("ComboBox3", to).click("BtnVist");
        return lists;
    }
    QString field(const QString& number, const QString& column) const {
        return library.document(number)[column].text();
    }

    Window lists = open("menu_autoritats");
};

TEST_F(AuthorityLists, AWriterIsReplacedOnlyAsAWholeNameAndSignaturesFollowTheRule) {
    for (const char* name : {"Xyzt", "Pla", "Plana"}) authorities::writers.add(name);
    const QString both =
        library.addDocument("A", {{"autor", "Xyzt; Abc; Xyzt"}, {"cdu", "821"}, {"signatura", "821 XYZ"}});
    const QString other = library.addDocument("B", {{"autor", "Abc; Xyzt"}, {"cdu", "821"}, {"signatura", "821 OTH"}});
    const QString longer =
        library.addDocument("C", {{"autor", "Xyztà; Plana"}, {"cdu", "821"}, {"signatura", "821 XYZ"}});
    const QString film = library.addDocument("D", {{"nregistre", "DVD000001"}, {"suport", "DVD"}, {"autor", "Xyzt"}});
    const QString unclassed = library.addDocument("E", {{"autor", "Xyzt"}, {"signatura", " XYZ"}});
    const QString unmarked = library.addDocument("F", {{"autor", "Xyzt"}, {"cdu", "821"}});

    substitute("Escriptors", "Xyzt", "Vwu").shot();
    EXPECT_EQ(field(both, "autor"), "Vwu; Abc; Vwu");
    EXPECT_EQ(field(both, "signatura"), "821 VWU");
    EXPECT_EQ(field(other, "autor"), "Abc; Vwu");
    EXPECT_EQ(field(other, "signatura"), "821 OTH");
    EXPECT_EQ(field(longer, "autor"), "Xyztà; Plana");
    EXPECT_EQ(field(film, "autor"), "Xyzt") << "a film's director is another list's";
    EXPECT_EQ(field(unclassed, "signatura"), " VWU") << "a blank class is an empty one";
    EXPECT_EQ(field(unmarked, "autor"), "Vwu");
    EXPECT_EQ(field(unmarked, "signatura"), "") << "a blank shelf mark stays blank";
    EXPECT_THAT(authorities::writers.names(), ElementsAre("Pla", "Plana", "Vwu"));
    EXPECT_FALSE(lists.isEnabled("BtnVist"));
    EXPECT_EQ(lists.text("Label4"), "");

    substitute("Escriptors", "Pla", "Pla, Joan");
    EXPECT_EQ(field(longer, "autor"), "Xyztà; Plana");
}

/// Documents that hold the name alone are renamed by one statement, and the others some hundreds to a statement.
TEST_F(AuthorityLists, ARenameOverMoreDocumentsThanAStatementTakesWritesEachAsItsOwnRuleSays) {
    authorities::writers.add("Xyzt");
    const char* const writers[] = {"Xyzt", "Xyzt; Abc", "Abc; Xyzt"};
    db::transaction([&] {
        for (int document = 0; document < 1600; ++document)
            library.addDocument(QString("Títol %1").arg(document),
                                {{"autor", writers[document % 3]},
                                 {"cdu", "821"},
                                 {"signatura", document % 2 ? "821 XYZ" : "821 ALT"}});
    });

    substitute("Escriptors", "Xyzt", "Vwu");
    EXPECT_EQ(library.count("Documents.db", "autor='Vwu'"), 534);
    EXPECT_EQ(library.count("Documents.db", "autor='Vwu; Abc'"), 533);
    EXPECT_EQ(library.count("Documents.db", "autor='Abc; Vwu'"), 533);
    // Only the library's own shelf mark follows the writer: that of a first writer.
    EXPECT_EQ(library.count("Documents.db", "signatura='821 VWU'"), 534);
    EXPECT_EQ(library.count("Documents.db", "signatura='821 XYZ'"), 266);
    EXPECT_EQ(library.count("Documents.db", "signatura='821 ALT'"), 800);
}

TEST_F(AuthorityLists, EachListReachesTheDocumentsOfItsModuleAndMergesIntoAListedName) {
    const QString book = library.addDocument("Llibre", {{"editorial", "Proa; Empúries"}, {"idioma", "Catala"}});
    const QString film = library.addDocument(
        "Film", {{"nregistre", "DVD000001"}, {"suport", "DVD"}, {"editorial", "Proa"}, {"idioma", "Catala"}});
    const QString photo =
        library.addDocument("Foto", {{"nregistre", "FOT000001"}, {"suport", "Fotografia"}, {"idioma", "Catalana"}});
    for (const char* name : {"Proa", "Empúries"}) authorities::publishers.add(name);
    authorities::producers.add("Proa");
    for (const char* name : {"Catala", "Català"}) authorities::languages.add(name);

    substitute("Editorials", "Proa", "Edicions Proa");
    EXPECT_EQ(field(book, "editorial"), "Edicions Proa; Empúries");
    EXPECT_EQ(field(film, "editorial"), "Proa");
    substitute("Productors", "Proa", "Proa Films");
    EXPECT_EQ(field(book, "editorial"), "Edicions Proa; Empúries");
    EXPECT_EQ(field(film, "editorial"), "Proa Films");

    substitute("Idiomes", "Catala", "Català");
    EXPECT_EQ(field(book, "idioma"), "Català");
    EXPECT_EQ(field(film, "idioma"), "Català");
    EXPECT_EQ(field(photo, "idioma"), "Catalana");
    EXPECT_THAT(authorities::languages.names(), ElementsAre("Català"));
}

TEST_F(AuthorityLists, RefusalsAndDeletionsLeaveTheDocumentsAsTheyWere) {
    authorities::cities.add("Reus");
    authorities::cities.add("Vic");
    const QString book = library.addDocument("Llibre", {{"ciutat", "Reus"}});

    expectBox("Identitats iguals. No es pot substituir");
    substitute("Ciutats", "Reus", "Reus");
    expectBox("El nom nou és massa llarg");
    substitute("Ciutats", "Reus", QString(31, 'R'));
    EXPECT_EQ(field(book, "ciutat"), "Reus");
    EXPECT_EQ(lists.text("Label4"), "");

    expectBox("Segur que vol borrar aquesta autoritat de la llista?", Cancel);
    substitute("Ciutats", "Reus", "");
    expectBox("Segur que vol borrar aquesta autoritat de la llista?", Ok);
    substitute("Ciutats", "Reus", "");
    EXPECT_THAT(authorities::cities.names(), ElementsAre("Vic"));
    EXPECT_EQ(field(book, "ciutat"), "Reus");

    lists.choose("ComboBox1", "Vic").choose("ComboBox2", "Paisos");
    EXPECT_FALSE(lists.isEnabled("BtnVist")) << "another list has no name chosen";
}

TEST(NameLists, OnlyWholeNamesChange) {
    const std::tuple<QString, QString> cases[] = {
        {"Pla", "Pla, Joan"},
        {"Plana", "Plana"},
        {"Pla; Plana; Pla", "Pla, Joan; Plana; Pla, Joan"},
        {"Riba; Pla", "Riba; Pla, Joan"},
        {"Pla;Riba", "Pla;Riba"},
    };
    for (const auto& [names, expected] : cases) EXPECT_EQ(withNameReplaced(names, "Pla", "Pla, Joan"), expected);
}

}  // namespace
}  // namespace kelpo::test
