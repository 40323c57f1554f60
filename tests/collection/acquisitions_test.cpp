#include "collection/collection_test.h"
#include "reports/Unit_llistat_adquisicions.h"

namespace kelpo::test {
namespace {

class Acquisitions : public CollectionTest {
protected:
    Acquisitions() {
        for (const auto& [module, main, detail] :
             std::vector<std::tuple<QString, QString, QString>>{{"Biblioteca", "Art", "Pintura"},
                                                                {"Fototeca", "Art", "Pintura"},
                                                                {"Biblioteca", "Història", "Edat mitjana"},
                                                                {"Biblioteca", "Música", "Jazz"}})
            db::insert("Descriptors.db", {{"modul", module}, {"principal", main}, {"detall", detail}});
        const QString painting = library.addDocument("Pintors", {{"descriptors", "Art; Pintura"}});
        library.addDocument("Museus", {{"descriptors", "Arts; Museus"}});
        library.addDocument("Catedrals", {{"descriptors", "Art; Arquitectura"}});
        library.addDocument("Croades", {{"descriptors", "Història; Edat mitjana"}});
        for (int each = 0; each < 2; ++each) library.lend(painting, marta, {{"retornat", "Si"}});
        for (int each = 0; each < 296; ++each) library.addDocument("Altres");
        for (int each = 0; each < 48; ++each) library.lend("LLI000300", marta, {{"retornat", "Si"}});
    }
    db::Records stored() const { return db::all("SELECT * FROM 'Adquisicions.db' ORDER BY principal, detall"); }
    QStringList terms() const {
        QStringList terms;
        for (const db::Record& row : stored()) terms << row["principal"].text() + "/" + row["detall"].text();
        return terms;
    }
};

TEST_F(Acquisitions, MainTermsCountTheirDocumentsAndLoansAsSubstringsOfTheDescriptors) {
    auto window = open("menu_adquisicions");
    window.click("BtnVist");
    const db::Records rows = stored();
    ASSERT_EQ(rows.size(), 1u) << "history has no loans, music no documents";
    EXPECT_EQ(rows[0]["principal"].text(), "Art");
    EXPECT_EQ(rows[0]["n_existencies"].integer(), 3) << "Art inside Arts counts too";
    EXPECT_EQ(rows[0]["n_consultes"].integer(), 2);
    EXPECT_DOUBLE_EQ(rows[0]["proporcioexistencies"].number(), 1);
    EXPECT_DOUBLE_EQ(rows[0]["proporcioconsultes"].number(), 4);

    window.click("CheckBox1").click("CheckBox2").click("BtnVist");
    EXPECT_THAT(terms(), ElementsAre("Art/", "Història/", "Música/"));
    window.click("BtnImprimir");
    EXPECT_THAT(lastPrint(), Has("Estadística d'adquisicions"));
    EXPECT_THAT(lastPrint(), Has("La demanda és molt inferior a l'oferta."));
    window.shot();
}

TEST_F(Acquisitions, ADetailOfTwoModulesIsOneRowOfItsMainTermAndTwoInTheWholeWalk) {
    auto window = open("menu_adquisicions");
    window.choose("RadioGroup1", "Detal del descriptor:").type("ComboBox1", "Art").click("BtnVist");
    EXPECT_THAT(terms(), ElementsAre("Art/Pintura"));
    window.choose("RadioGroup1", "Tots els descriptors detallats").click("BtnVist");
    EXPECT_THAT(terms(), ElementsAre("Art/", "Art/Pintura", "Art/Pintura")) << "history has no loans, nor its details";
    window.click("CheckBox2").click("BtnVist");
    EXPECT_THAT(terms(), ElementsAre("Art/", "Art/Pintura", "Art/Pintura", "Història/", "Música/"));
}

TEST(AcquisitionVerdicts, EachMarkHoldsOnlyWhereItsStrictComparisonDoes) {
    struct Case {
        int documents, loans;
        double pe, pc;
        std::array<bool, 4> marks;
    };
    for (const Case& each : std::vector<Case>{{3, 2, 1, 4, {true, false, false, false}},
                                              {10, 8, 10, 8, {false, true, false, false}},
                                              {10, 5, 10, 5, {false, false, true, false}},
                                              {10, 1, 10, 1, {false, false, false, true}},
                                              {10, 7, 10, 7, {false, false, false, false}},
                                              {0, 0, 0, 0, {false, false, false, false}}})
        EXPECT_EQ(acquisitionVerdicts(each.documents, each.loans, each.pe, each.pc), each.marks)
            << each.pe << " " << each.pc;
}

}  // namespace
}  // namespace kelpo::test
