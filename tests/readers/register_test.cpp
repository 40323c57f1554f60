#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "schema/sealed_settings.h"
#include "shell/frame/jumps.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class ReaderRegister : public ProgramTest {
protected:
    Window openRegister() { return open("menu_registre_de_lectors"); }
};

TEST_F(ReaderRegister, ANewCardGetsItsNumberDatesCategoryAndStamp) {
    saveSettings({{"carnet_cad", 3}, {"recuperacio_ncarnet", true}});
    library.addReader("Puig", "Marta", {{"dni", "0000000002"}});
    auto card = openRegister().press("Ctrl+Ins").press("Enter");
    EXPECT_EQ(card.text("DBEdit1"), "AUTO REC");
    EXPECT_EQ(card.focused(), "DBEdit2");
    card.type("DBEdit2", "Soler").type("DBEdit10", "11/03/2011");
    expectBox("Les dades mínimes per registrar un lector son: Nº CARNET, COGNOMS, CATEGORIA!!");
    card.press("Ctrl+G").click("BtnCategoria").type("DBEdit11", "93 886 00 11").shot("new");
    expectBox("El nº de lector assignat és el: 0000000001 !!");
    card.press("Ctrl+G");

    const db::Record pau = library.reader("0000000001");
    EXPECT_EQ(pau["categoria"], "Infantil");
    EXPECT_EQ(pau["telefon1"].text(), "938860011");
    EXPECT_EQ(pau["datarenova"], date("09/03/2028"));
    EXPECT_EQ(pau["datasancio"], date("10/03/2025"));
    EXPECT_EQ(pau["bibliotecari"], "ANNA (10/03/2025)");
    EXPECT_FALSE(card.isEnabled("BtnNumeracio"));
    EXPECT_FALSE(card.press("Ctrl+Ins").press("Esc").isEnabled("BtnNumeracio"));
}

TEST_F(ReaderRegister, OnAnEmptyRegisterAnyWayInStartsAWholeNewCard) {
    auto card = openRegister().click("BtnCategoria").press("Esc");
    EXPECT_FALSE(card.isEnabled("BtnCercar") || card.isEnabled("DateTimePicker1"));
    card.click("BtnMes_dades");
    window("form_registre_lectors2").type("DBEdit1", "Vila").click("DBCheckBox1").shot().click("BtnSortir");
    EXPECT_TRUE(card.isEnabled("DateTimePicker1"));
    card.type("DBEdit1", "12345678 x").type("DBEdit2", "Soler").choose("DBLookupComboBox1", "Adult").press("Ctrl+G");
    EXPECT_EQ(library.count("Lectors.db",
                            "dni='12345678 X' AND cognoms2='Vila' AND segonnom=true AND segonadres=false AND "
                            "avisrenova=false AND datarenova>dataalta"),
              1);
}

TEST_F(ReaderRegister, ASaveKeepsWhatOthersWroteMeanwhile) {
    const QString marta = library.addReader("Puig", "Marta");
    auto card = openRegister();
    library.update("Lectors.db", {{"datasancio", date("20/03/2025")}});
    card.type("DBEdit3", "Marta Maria");
    EXPECT_EQ(card.text("DateTimePicker3"), "20/03/2025");
    library.update("Lectors.db", {{"datasancio", date("25/03/2025")}, {"avisos", "Truqueu-li"}});
    card.press("Ctrl+G");

    EXPECT_EQ(library.reader(marta)["nom"], "Marta Maria");
    EXPECT_EQ(library.reader(marta)["datasancio"], date("25/03/2025"));
    EXPECT_EQ(card.text("DBMemo2"), "Truqueu-li");
}

TEST_F(ReaderRegister, ACardWithBlankDatesIsRepairedByTabAndSave) {
    const QString marta = library.addReader("Puig", "Marta", {{"datarenova", {}}, {"datasancio", {}}});
    openRegister().focus("DBEdit2").press("Tab").press("Ctrl+G");
    EXPECT_EQ(library.reader(marta)["datarenova"], date("10/03/2025"));
    EXPECT_EQ(library.count("Lectors.db"), 2);
}

TEST_F(ReaderRegister, ANewNumberMustBeFreeAndTakesTheReadersRowsAlong) {
    const QString marta = library.addReader("Puig", "Marta"), pere = library.addReader("Soler", "Pere");
    const char* tables[] = {"Prestecs.db", "Duplicats.db", "Cartesdirector.db", "Serveis.db", "Historial_serveis.db"};
    for (const char* table : tables)
        for (const QString& reader : {marta, pere}) db::insert(table, {{"dni", reader}});
    auto card = openRegister();

    expectBox("ATENCIÓ!. Aquest nº de dni ja existeix!!");
    expectBox("ATENCIÓ. Aquest nº de carnet ja existeix!!");
    card.type("DBEdit1", pere).press("Tab").press("Ctrl+G");
    expectBox("ATENCIÓ!. Aquest nº de dni no és vàlit!!");
    expectBox("");
    card.type("DBEdit1", "0000000000").press("Tab").press("Ctrl+G");
    EXPECT_EQ(library.count("Prestecs.db", "dni='0000000000'"), 0);

    expectBox("IMPORTANT!!  Heu modificat el dni.");
    card.type("DBEdit1", "77").press("Ctrl+G");
    EXPECT_EQ(card.text("DBEdit2"), "Puig");
    for (const char* table : tables)
        EXPECT_THAT(db::texts("SELECT dni FROM " + db::quoted(table)), ElementsAre("77", pere)) << table;
}

TEST_F(ReaderRegister, DeletingTakesTheHistoryButNeverAnOpenLoan) {
    const QString pere = library.addReader("Soler", "Pere"), marta = library.addReader("Puig", "Marta");
    const QString novel = library.addDocument("Solitud");
    for (const QString& reader : {pere, marta}) library.lend(novel, reader, {{"retornat", "Si"}});
    db::insert("Duplicats.db", {{"dni", marta}});
    auto card = openRegister();
    jumps::ObrirFitxaLector(marta);

    expectBox("voleu eliminar la fitxa", Yes, [&] { library.reserve(novel, marta); });
    expectBox("te documents en préstec");
    card.press("Ctrl+Del");
    expectBox("te documents en préstec");
    card.press("Ctrl+Del");

    library.update("Prestecs.db", {{"retornat", "Si"}});
    expectBox("voleu eliminar la fitxa", Yes);
    card.press("Ctrl+Del");
    EXPECT_FALSE(library.reader(marta));
    EXPECT_THAT(db::texts("SELECT dni FROM 'Prestecs.db'"), ElementsAre(pere));
    EXPECT_EQ(library.count("Duplicats.db"), 0);
}

TEST_F(ReaderRegister, RenewalAndPardonCountFromTodayAndWaitForTheSave) {
    saveSettings({{"carnet_cad", 1}});
    const QString marta = library.addReader(
        "Puig", "Marta",
        {{"datasancio", date("11/03/2025")}, {"datarenova", date("01/04/2025")}, {"avisrenova", true}});
    auto card = openRegister().shot();
    expectBox("Voleu renovar el carnet?");
    expectBox("Segur que voleu eliminar la sanció");
    card.press("Ctrl+R").press("Ctrl+S").press("Ctrl+S");
    EXPECT_EQ(lastBox().preset, Cancel);
    EXPECT_EQ(library.reader(marta)["datasancio"], date("11/03/2025"));

    card.press("Ctrl+G");
    EXPECT_EQ(library.reader(marta)["datasancio"], date("10/03/2025"));
    EXPECT_EQ(library.reader(marta)["datarenova"], date("10/03/2026"));
    EXPECT_EQ(library.reader(marta)["avisrenova"], false);
}

TEST_F(ReaderRegister, TheKeywordLetterPrintsWhatTheCardShowsSavedOrNot) {
    const QString marta = library.addReader("Puig", "Marta", {{"paraula_clau", "VELLA"}});
    auto card = openRegister();
    expectBox("ja te una paraula clau assignada", No);
    card.click("BtnVist2");
    EXPECT_THAT(lastPrint(), Has("Paraula clau: VELLA"));

    expectBox("ja te una paraula clau assignada", Yes);
    card.click("BtnVist2");
    EXPECT_EQ(library.reader(marta)["paraula_clau"], "VELLA");
    card.press("Ctrl+G");
    // The database keeps it sealed, on a server too, and the letter prints it.
    const QString stored = library.reader(marta)["paraula_clau"].text();
    EXPECT_TRUE(isSealed(stored)) << stored.toStdString();
    const QString keyword = openSetting(keywordColumn, stored, Alias::read(aliasFile())[sealingKeyLine]).value_or("");
    EXPECT_THAT(keyword.toStdString(), testing::MatchesRegex("[A-Y]{4}"));
    EXPECT_THAT(lastPrint(), Has("Paraula clau: " + keyword));

    // After a save, Enter prints the reader's card.
    card.press("Enter");
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre(marta));
    expectBox("voleu eliminar la paraula clau", Yes);
    card.click("BtnMenys2").press("Ctrl+G");
    EXPECT_TRUE(library.reader(marta)["paraula_clau"].isBlank());
}

TEST_F(ReaderRegister, TheKeywordLetterCountsTheLoansThatAreDueAReminder) {
    saveSettings({{"primera_carta_reclamacio", 5}, {"n_cartes_reclamacio", 2}});
    writeFile(inApplicationFolder("/Documents/Catala/Paraula_clau.rtf"), R"({\rtf1 <totaldocs> de <maximdocs>})");
    const QString marta = library.addReader("Puig", "Marta");
    for (const char* due : {"04/03/2025", "05/03/2025"})
        library.lend(library.addDocument("Solitud"), marta, {{"dataretorn", date(due)}});
    auto card = openRegister().click("BtnVist2");
    EXPECT_THAT(lastPrint(), Has("1 de 8"));

    QFile::remove(inApplicationFolder("/Documents/Catala/Paraula_clau.rtf"));
    expectBox("ja te una paraula clau assignada", No);
    expectBox("No es troba l'arxiu 'Paraula_clau.rtf' o està bloquejat per un altre usuari");
    card.click("BtnVist2");
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(ReaderRegister, TheMasterHasNoneOfTheCardsOwnRights) {
    library.addReader("Puig", "Marta", {{"datasancio", date("20/03/2025")}});
    logInAsMaster();
    auto card = openRegister().press("Ctrl+Del").press("Ctrl+S").press("Ctrl+Ins").press("Esc");
    for (const char* name : {"BtnMenys", "BtnTreure_sancio", "DateTimePicker3", "DBCheckBox1", "BtnVist2", "BtnMenys2"})
        EXPECT_FALSE(card.isEnabled(name)) << name;
}

TEST_F(ReaderRegister, TheSearchFindsByNumberOrFromTheList) {
    library.addReader("Puig", "Marta");
    const QString vila = library.addReader("Vila", "Pere", {{"dataalta", date("02/02/2020")}});
    library.addReader("", "Sense cognoms", {{"dni", "X1"}});
    auto card = openRegister().press("Ctrl+A");
    auto search = window("form_cerca_lectors");
    expectBox("No s'ha trobat el Nº de DNI!");
    search.scan("Edit1", "0000000000").choose("TabControl1", "B");
    EXPECT_FALSE(search.isEnabled("BtnVist"));
    EXPECT_EQ(search.press("V").shot().text("Edit1"), vila);
    search.press("Enter");
    EXPECT_EQ(card.text("DateTimePicker1"), "02/02/2020");

    card.press("Ctrl+A");
    window("form_cerca_lectors").scan("Edit1", "x1");
    EXPECT_EQ(card.text("DBEdit3"), "Sense cognoms");
}

TEST_F(ReaderRegister, AJumpNeverMovesACardThatIsEditedOrCovered) {
    const QString marta = library.addReader("Puig", "Marta"), pere = library.addReader("Soler", "Pere");
    jumps::ObrirFitxaLector(pere);
    auto card = activeWindow().type("DBEdit3", "Peret");
    jumps::ObrirFitxaLector(marta);
    EXPECT_EQ(card.text("DBEdit3"), "Peret");
    EXPECT_EQ(library.reader(pere)["nom"], "Pere");

    card.press("Esc");
    expectBox("No s'ha trobat el Nº de DNI!");
    jumps::ObrirFitxaLector("404");
    jumps::ObrirFitxaLector(marta);
    EXPECT_EQ(activeWindow().form().objectName(), "form_cerca_lectors");
    EXPECT_EQ(card.text("DBEdit1"), pere);
}

}  // namespace
}  // namespace kelpo::test
