#include "catalogue/documents.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class ThesaurusUpkeep : public ProgramTest {
protected:
    ThesaurusUpkeep() : ProgramTest(addTerms) {}

    static void addTerms() {
        for (const auto& [module, principal, detail] : {std::tuple{"Biblioteca", "Art", "Pintura"},
                                                        {"Biblioteca", "Art", "Escultura"},
                                                        {"Biblioteca", "Natura", "Ocells"},
                                                        {"Fototeca", "Art", "Pintura"}})
            db::insert("Descriptors.db", {{"modul", module}, {"principal", principal}, {"detall", detail}});
    }
    QString descriptorsOf(const QString& number) const { return library.document(number)["descriptors"].text(); }
    QStringList terms(const QString& module) const {
        return db::texts(
            "SELECT principal + '/' + detall FROM 'Descriptors.db' WHERE modul=:modul ORDER BY principal, detall",
            {{"modul", module}});
    }

    Window thesaurus = open("menu_descriptors");
};

TEST_F(ThesaurusUpkeep, ARenameReachesWholeTermsOfTheModulesDocumentsOnly) {
    const QString book = library.addDocument("A", {{"descriptors", "Art; Pintura; Pintura moderna"}});
    const QString tight = library.addDocument("B", {{"descriptors", "Pintura;Art"}});
    const QString photo = library.addDocument(
        "F", {{"nregistre", "FOT000001"}, {"suport", "Fotografia"}, {"descriptors", "Art; Pintura"}});

    thesaurus.row("DBGrid3", "Biblioteca").row("DBGrid1", "Art").row("DBGrid2", "Pintura");
    EXPECT_EQ(thesaurus.text("Edit2"), "Pintura");
    EXPECT_THAT(thesaurus.column("DBGrid2", "Detall"), ElementsAre("Escultura", "Pintura"));
    thesaurus.type("Edit2", "Pintura a l'oli").shot();
    EXPECT_FALSE(thesaurus.isEnabled("BtnSortir"));
    EXPECT_FALSE(thesaurus.isEnabled("DBGrid1"));
    thesaurus.click("BtnVist2");
    EXPECT_EQ(descriptorsOf(book), "Art; Pintura a l'oli; Pintura moderna");
    EXPECT_EQ(descriptorsOf(tight), "Pintura a l'oli; Art");
    EXPECT_EQ(descriptorsOf(photo), "Art; Pintura");
    EXPECT_TRUE(thesaurus.isEnabled("BtnSortir"));

    thesaurus.row("DBGrid1", "Art").type("Edit1", "Arts").click("BtnVist1");
    EXPECT_EQ(descriptorsOf(book), "Arts; Pintura a l'oli; Pintura moderna");
    EXPECT_THAT(terms("Biblioteca"), ElementsAre("Arts/Escultura", "Arts/Pintura a l'oli", "Natura/Ocells"));
    EXPECT_THAT(terms("Fototeca"), ElementsAre("Art/Pintura"));
}

TEST_F(ThesaurusUpkeep, ARenameThatCannotBeDoneWholeChangesNothing) {
    QString full = "Art";
    while (full.size() < 250) full += "; Art";
    const QString crowded = library.addDocument("A", {{"descriptors", full}});
    const QString other = library.addDocument("B", {{"descriptors", "Art; Pintura"}});

    thesaurus.row("DBGrid3", "Biblioteca").row("DBGrid1", "Art").type("Edit1", "Art i cultura");
    expectBox("El canvi no cap als descriptors del document LLI000001");
    thesaurus.click("BtnVist1");
    EXPECT_EQ(descriptorsOf(other), "Art; Pintura");
    EXPECT_EQ(descriptorsOf(crowded), full);
    EXPECT_TRUE(thesaurus.isEnabled("BtnCancellar1")) << "still editing";

    thesaurus.type("Edit1", "");
    expectBox("Cal escriure el text del descriptor");
    thesaurus.click("BtnVist1").press("Esc");
    EXPECT_EQ(thesaurus.text("Edit1"), "Art");
    EXPECT_THAT(terms("Biblioteca"), ElementsAre("Art/Escultura", "Art/Pintura", "Natura/Ocells"));
}

TEST_F(ThesaurusUpkeep, DeletionsLeaveDocumentsAndAMainTermWithoutDetailsGoesAtClosing) {
    const QString book = library.addDocument("A", {{"descriptors", "Natura; Ocells"}});
    thesaurus.row("DBGrid3", "Biblioteca").click("BtnMes1").type("Edit1", "Música").click("BtnVist1");
    EXPECT_EQ(thesaurus.text("Edit1"), "Música");
    thesaurus.click("BtnMes1")
        .type("Edit1", "Història")
        .click("BtnVist1")
        .click("BtnMes2")
        .type("Edit2", "Edat mitjana");
    thesaurus.click("BtnVist2");

    thesaurus.row("DBGrid1", "Natura");
    expectBox("Segur que voleu borrar el descriptor PRINCIPAL i tots els DETALL d'aquest grup?", Cancel);
    thesaurus.click("BtnMenys1");
    expectBox("Segur que voleu borrar el descriptor PRINCIPAL i tots els DETALL d'aquest grup?", Ok);
    thesaurus.click("BtnMenys1");
    thesaurus.row("DBGrid1", "Art").row("DBGrid2", "Pintura");
    expectBox("Segur que voleu borrar aquest DETALL?", Ok);
    thesaurus.click("BtnMenys2");
    EXPECT_EQ(descriptorsOf(book), "Natura; Ocells");

    thesaurus.click("BtnSortir");
    EXPECT_THAT(terms("Biblioteca"), ElementsAre("Art/Escultura", "Història/Edat mitjana"));
}

TEST_F(ThesaurusUpkeep, AModuleWithoutTermsOffersNoneToActOn) {
    thesaurus.row("DBGrid3", "Biblioteca").row("DBGrid1", "Natura");
    thesaurus.row("DBGrid3", "Filmoteca");
    EXPECT_EQ(thesaurus.text("Edit1"), "");
    EXPECT_EQ(thesaurus.text("Edit2"), "");
    EXPECT_THAT(thesaurus.column("DBGrid2", "Detall"), IsEmpty());
    EXPECT_FALSE(thesaurus.isEnabled("BtnMes2"));
    EXPECT_FALSE(thesaurus.isEnabled("BtnMenys1"));
    EXPECT_FALSE(thesaurus.isEnabled("Edit2"));
}

TEST_F(ThesaurusUpkeep, TheWholeThesaurusIsPreviewed) {
    expectWindow("form_vista_previa", [](Window preview) { preview.shot().press("Esc"); });
    thesaurus.click("BtnImprimir");
}

TEST(DescriptorTerms, TheBlankAfterTheSemicolonIsOptional) {
    const std::tuple<QString, QStringList> cases[] = {
        {"", {}},
        {"Art", {"Art"}},
        {"Art; Pintura", {"Art", "Pintura"}},
        {"Art;Pintura", {"Art", "Pintura"}},
        {"Art;  Pintura", {"Art", " Pintura"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(descriptorTerms(text), expected) << text.toStdString();
}

}  // namespace
}  // namespace kelpo::test
