#include "shell/frame/menus.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Supports : public ProgramTest {
protected:
    QString supportOf(const QString& number) const { return library.document(number)["suport"].text(); }
    int rowsOf(const QString& table, const QString& support) const {
        return library.count(table, "suport=" + db::quoted(support));
    }
};

TEST_F(Supports, OneDocumentChangesItsSupportAndKeepsItsNumberAndSeries) {
    const QString book = library.addDocument("Solitud");
    auto change = open("menu_canvi_de_suport");
    EXPECT_FALSE(change.isEnabled("BtnVist"));
    change.press("Ctrl+G");
    expectBox("No s'ha trobat el document:LLI999999");
    change.scan("Edit1", "lli999999");
    EXPECT_EQ(change.text("Edit1"), "");

    change.scan("Edit1", book);
    EXPECT_EQ(change.text("DBText1"), "Solitud");
    EXPECT_EQ(change.focused(), "DBLookupComboBox1");
    EXPECT_FALSE(change.isEnabled("BtnSortir"));
    change.choose("DBLookupComboBox1", "Mapa").shot().press("Ctrl+G");
    EXPECT_EQ(supportOf(book), "Mapa");
    EXPECT_EQ(library.document(book)["serie"], "LLI");
    EXPECT_EQ(change.focused(), "Edit1");
    EXPECT_TRUE(change.isEnabled("BtnSortir"));
}

TEST_F(Supports, ARenameReachesSeriesAndLoanRulesAndAMergeOnlyTheDocuments) {
    db::insert("SuportSerie.db", {{"suport", "Llibre"}, {"serie", "LLB"}, {"modul", "Biblioteca"}});
    const QString book = library.addDocument("Solitud");
    const QString comic = library.addDocument("Tintín", {{"suport", "Còmic"}});
    const int rules = rowsOf("Prestabilitat.db", "Llibre");

    auto supports = open("menu_suports");
    supports.choose("ComboBox1", "Llibre");
    EXPECT_FALSE(supports.isEnabled("BtnVist"));
    supports.type("Edit1", "Llibres").shot().click("BtnVist");
    EXPECT_EQ(supportOf(book), "Llibres");
    EXPECT_EQ(rowsOf("SuportSerie.db", "Llibres"), 2);
    EXPECT_EQ(rowsOf("Prestabilitat.db", "Llibres"), rules);
    EXPECT_EQ(rowsOf("Prestabilitat.db", "Llibre"), 0);
    EXPECT_EQ(supports.text("Edit1"), "");

    supports.choose("ComboBox1", "Còmic").type("Edit1", "Llibres");
    expectBox("Aquest suport ja existeix. Voleu fer la substitució igualment?", No);
    supports.click("BtnVist");
    EXPECT_EQ(supportOf(comic), "Còmic");
    supports.choose("ComboBox1", "Còmic").type("Edit1", "Llibres");
    expectBox("Aquest suport ja existeix. Voleu fer la substitució igualment?", Yes);
    supports.click("BtnVist");
    EXPECT_EQ(supportOf(comic), "Llibres");
    EXPECT_EQ(rowsOf("SuportSerie.db", "Còmic"), 1);
    EXPECT_THAT(supports.control<Combo>("ComboBox1").items(), testing::Contains("Còmic"));
}

TEST_F(Supports, TheHiddenListOfMassChangesKeepsBothAvailabilities) {
    EXPECT_FALSE(menus().item("menu_canvi_de_disponibilitat_massiu").isVisible());
    auto changes = open("menu_canvi_de_disponibilitat_massiu");
    changes.press("Ctrl+Ins").type("DBEdit1", "Novel·la").choose("DBComboBox1", "Préstec");
    changes.choose("DBComboBox2", "Consulta").type("DateTimePicker1", "31/12/2025").shot().press("Ctrl+G");
    const db::Record row = db::first("SELECT * FROM 'Disponibilitat_massiu.db'");
    EXPECT_EQ(row["Disponibilitat_anterior"], "Préstec");
    EXPECT_EQ(row["N_disponibilitat"], "Consulta");
    EXPECT_EQ(row["Data_final"].date(), QDate(2025, 12, 31));

    changes.press("Ctrl+Ins").press("Esc");
    EXPECT_EQ(library.count("Disponibilitat_massiu.db"), 1);
    expectBox("Voleu eliminar aquest canvi?", Yes);
    changes.press("Ctrl+Del");
    EXPECT_EQ(library.count("Disponibilitat_massiu.db"), 0);
}

}  // namespace
}  // namespace kelpo::test
