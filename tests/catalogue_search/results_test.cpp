#include <QClipboard>

#include "catalogue_search/query_test.h"
#include "support/sample_test.h"

namespace kelpo::test {
namespace {

using Results = QueryTest;

TEST_F(Results, TheSortOutlivesTheSearchAndTheCopyFollowsIt) {
    query.click("BtnRestaura").clickTitle("DBGrid1", "Títol");
    EXPECT_THAT(search(byAuthor, "rodoreda"), ElementsAre("Aloma", "La plaça del Diamant", "Mirall trencat"));
    EXPECT_EQ(query.text("Label2"), "Títol.");

    query.click("BtnCopiar");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Nº Registre: LLI000002\r\nTítol: Aloma\r\n"));
    EXPECT_EQ(copied.count("\r\n"), 18);
    EXPECT_EQ(query.text("Label3"), "3/3/5");

    EXPECT_EQ(query.clickTitle("DBGrid1", "Nº Registre").text("Label2"), "Nº de registre.");
    EXPECT_EQ(titles().first(), "Mirall trencat");
}

TEST_F(Results, TheRecordFollowsTheRowAndAnEmptyResultLeavesNothingBehind) {
    QImage photograph(80, 60, QImage::Format_RGB32);
    photograph.fill(Qt::darkGreen);
    photograph.save(applicationFolder() + "/foto.jpg");
    library.update("Documents.db", {{"p_foto_br", applicationFolder() + "/foto.jpg"}}, "serie='FOT'");
    library.lend("FOT000001", library.addReader("Puig", "Marta"));

    search("Títol", "plaça");
    query.press("Enter");
    EXPECT_EQ(query.text("Notebook1"), "Fototeca");
    EXPECT_EQ(query.control<Picture>("Image1").image().size(), photograph.size());
    EXPECT_EQ(query.text("Label31"), "Posició en el ranquing de documents: 1 de 1");
    EXPECT_TRUE(query.isChecked("CheckBox2"));
    EXPECT_FALSE(turnTo("Vista imatges").isVisible("Label108"));
    EXPECT_TRUE(query.click("BtnSeguent").isVisible("Label108"));
    EXPECT_EQ(turnTo("Vista registres").text("Notebook1"), "Biblioteca");
    EXPECT_FALSE(query.isEnabled("BtnFitxa_prestec"));

    query.click("BtnAnterior");
    search("Títol", "no hi és");
    turnTo("Vista registres").press("Ctrl+I");
    EXPECT_FALSE(query.isChecked("CheckBox2") || query.isEnabled("BtnFitxa_prestec"));
    EXPECT_EQ(query.text("Label31"), "");
    EXPECT_TRUE(query.control<Picture>("Image1").image().isNull());
    EXPECT_THAT(printed, IsEmpty());
}

TEST_F(Results, TheBorrowerJumpTakesTheReaderWhoHasItOnLoanAndIsForTheStaffOnly) {
    const QString marta = library.addReader("Puig", "Marta"), pere = library.addReader("Soler", "Pere");
    library.reserve("LLI000002", marta);
    search("Títol", "aloma");
    EXPECT_FALSE(query.isChecked("CheckBox2")) << "a reservation is no loan";
    EXPECT_FALSE(query.isEnabled("BtnFitxa_prestec"));

    library.lend("LLI000002", pere);
    search("Títol", "aloma");
    EXPECT_TRUE(query.isChecked("CheckBox2"));
    query.press("Ctrl+F7");
    EXPECT_THAT(window("form_prestec2").text("DBText2"), Has("Soler"));
    window("form_prestec2").form().close();
    library.update("Prestecs.db", {{"retornat", "Si"}});
    query.press("Ctrl+F7");
    EXPECT_FALSE(window("form_prestec2").isOpen());

    library.update("Prestecs.db", {{"retornat", "No"}});
    enterReaderMode();
    query = open("menu2_consultes").click("BtnDesfer");
    EXPECT_TRUE(query.isChecked("CheckBox2"));
    EXPECT_FALSE(query.isEnabled("BtnFitxa_prestec") || query.isEnabled("BtnFitxa_groga"));
    query.press("Ctrl+F7").press("Ctrl+F8");
    EXPECT_FALSE(window("form_prestec2").isOpen() || window("form_registre_de_documents").isOpen());
}

TEST_F(Results, TheChooserRebuildsTheColumns) {
    const auto visible = [](const Window& chooser) { return chooser.control<ListBox>("DstList").items().join(", "); };
    query.click("BtnRestaura").click("BtnGraella");
    auto chooser = window("form_consulta_configuracio_graella");
    chooser.click("BtnEsquerra_doble");
    EXPECT_FALSE(chooser.isEnabled("BtnVist"));
    chooser.choose("SrcList", "Nº de la col·lecció").press("Shift+Down").click("BtnDreta");
    EXPECT_EQ(visible(chooser), "Nº Registre, Nº de la col·lecció");
    chooser.choose("SrcList", "Títol")
        .press("Enter")
        .choose("DstList", "Títol")
        .click("BtnAmunt")
        .shot()
        .click("BtnVist");
    EXPECT_EQ(query.clickTitle("DBGrid1", "Nº col·lecció").text("Label2"), "Nº col·lecció.");

    query.click("BtnGraella");
    chooser = window("form_consulta_configuracio_graella");
    EXPECT_EQ(visible(chooser), "Nº Registre, Títol, Nº de la col·lecció");
    chooser.click("BtnAvall").click("BtnRestaura");
    EXPECT_EQ(visible(chooser), "Nº Registre, Títol, Autor, Signatura, Disponibilitat");
    chooser.press("Esc");
    EXPECT_EQ(query.control<Grid>("DBGrid1").columns().size(), 3);
}

TEST_F(Results, ReadersPrintOnlyOnePageWhenTheLibrarySaysSo) {
    saveSettings({{"limit_impresio_consultes", true}, {"pre_consultes", false}, {"m2_consultes", true}});
    library.update("Personalitzacio.db", {{"limit_impresio_consultes", false}});
    for (int number = 101; number <= 127; ++number)
        library.addDocument(number < 127 ? "Volum solt" : "Volum", {{"nregistre", QString("LLI000%1").arg(number)}});
    search("Títol", "volum");
    query.press("Ctrl+I");
    EXPECT_THAT(lastPrint(), Has("LLI000127"));

    enterReaderMode();
    query = open("menu2_consultes");
    search("Títol", "volum");
    expectBox("Per imprimir cal que el llistat sigui inferior a 27 volums");
    query.press("Ctrl+I");
    refine("Títol", "solt" + QString(300, '%'));
    query.press("Ctrl+I");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(pdfPageCount(printed.last()), 1);
    EXPECT_THAT(lastPrint(), Has("Condicions de la cerca: Títol = volum; Títol ="));
    EXPECT_THAT(barcodesIn(printed.last()), testing::Contains("LLI000126"));
}

using SampleResults = SampleTest;

TEST_F(SampleResults, OnlyAPhotographsCardPrintsAPicture) {
    auto query = open("menu_consulta_de_documents").shot("criteria");
    const auto picturesOnCard = [&](const QString& support) {
        query.press("Ctrl+A").choose("ComboBox1", "Suport").choose("ComboBox2", support).press("Enter").shot("list");
        query.choose("PageControl1", "Vista imatges").shot("image-" + support).press("Ctrl+I");
        query.choose("PageControl1", "Vista registres").shot(support).press("Ctrl+I");
        return runTool("pdfimages", {"-list", printed.last()}).output.count(" image ");
    };
    const int onBook = picturesOnCard("Llibre");
    EXPECT_GT(picturesOnCard("Fotografia"), onBook);
    EXPECT_THAT(lastPrint(), Has("Prestat: No"));
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre("FOT000001"));
    EXPECT_EQ(picturesOnCard("DVD"), onBook);
    EXPECT_EQ(printed.size(), 3);
}

}  // namespace
}  // namespace kelpo::test
