#include "catalogue/register/Unit_registre_de_documents.h"
#include "catalogue/register_fixture.h"
#include "platform/system/files.h"
#include "shell/frame/jumps.h"

namespace kelpo::test {
namespace {

QStringList enabledCommands(const Window& card) {
    QStringList names;
    for (const auto* button : card.control("toolbar").findChildren<QToolButton*>())
        if (button->isEnabled()) names << button->objectName();
    names.sort();
    return names;
}

QColor photographColour(const Window& card) {
    return card.control<Picture>("Image1").image().pixelColor(0, 0);
}

TEST_F(Register, AnEmptyCatalogueStaysEmptyWhenANewCardIsCancelled) {
    auto card = open("menu_registre").shot("empty");
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(card.text("Notebook1"), "Blanca");
        EXPECT_THAT(enabledCommands(card), ElementsAre("BtnMes", "BtnNavegador", "BtnSortir"));
        EXPECT_FALSE(card.isEnabled("DBEdit6"));
        startCard(card, "Llibre", "LLI");
        EXPECT_THAT(enabledCommands(card), ElementsAre("BtnCancellar", "BtnVist"));
        card.focus("ComboBox1").press("Esc");
    }
    db::execute("DELETE FROM 'SuportSerie.db'");
    expectBox("Cal definir almenys un suport a la configuració.");
    card.press("Ctrl+Ins");
    EXPECT_FALSE(card.isEnabled("BtnVist"));
}

TEST_F(Register, ANewCardTakesThePreferencesAndAnAutomaticNumber) {
    library.addDocument("Solitud", {{"nregistre", "LLI000002"}});
    library.update("Personalitzacio.db", {{"suport automatic", true},
                                          {"suport", "Llibre"},
                                          {"serie automatica", true},
                                          {"serie", "LLI"},
                                          {"disponibilitat automatica", true},
                                          {"disponibilitat", "Consulta"},
                                          {"marcar en revisio", true}});
    saveSettings({{"recuperacio_nregistre", true}});
    auto card = open("menu_registre");
    EXPECT_FALSE(card.isEnabled("BtnNumeracio"));
    card.press("Ctrl+Ins");
    window("form_registre_de_documents_suport").shot().press("Ctrl+F4").press("Ctrl+G");
    EXPECT_EQ(card.focused(), "DBComboBox1");

    expectBox("Les dades mínimes");
    card.click("BtnNumeracio").press("Ctrl+G");
    card.type("Biblioteca_titol", "Mirall trencat")
        .type("Biblioteca_autor", "Rodoreda, Mercè")
        .type("Biblioteca_cdu", "n")
        .shot("new");
    expectBox("El nº de registre assignat és el:  LLI000001");
    card.press("Ctrl+G");

    EXPECT_EQ(
        library.count("Documents.db",
                      "nregistre='LLI000001' AND numero=1 AND signatura='N ROD' AND revisio=true AND trailer=false AND "
                      "disponibilitat='Consulta' AND bibliotecari='ANNA (10/03/2025)'"),
        1);
    EXPECT_EQ(card.focused(), "BtnImprimir");
    EXPECT_FALSE(card.isVisible("Label24"));
}

TEST_F(Register, ARefusedNumberKeepsTheCardUntilItIsMended) {
    library.addDocument("Solitud", {{"nregistre", "LLI999999"}});
    library.update("Personalitzacio.db", {{"suport automatic", true}, {"suport", "Casset"}});
    auto card = open("menu_registre").press("Ctrl+Ins");
    expectBox("Cal seleccionar un suport");
    window("form_registre_de_documents_suport").press("Ctrl+G").choose("DBLookupComboBox1", "Llibre").press("Enter");
    card.choose("DBComboBox2", "Préstec").type("Biblioteca_titol", "Drames rurals").click("BtnNumeracio");
    expectBox("Atenció! Aquest nº de registre no és vàlid.");
    card.press("Ctrl+G");
    expectBox("Aquesta sèrie ha arribat al número màxim (999999).");
    card.choose("DBComboBox1", "LLI").press("Ctrl+G");

    expectBox("Atenció Aquest nº de registre ja exixteix.");
    card.click("BtnNumeracio").type("DBEdit6", "999999").press("Tab");
    expectBox("Atenció! Aquest nº de registre ja exixteix.");
    card.press("Ctrl+G");
    expectBox("assignat és el:  LLI000007");
    card.type("DBEdit6", "7").press("Ctrl+G");
    EXPECT_EQ(library.document("LLI000007")["titol"], "Drames rurals");
}

TEST_F(Register, SavingAShortNumberPadsItAndItsLoansAndPeriodicalFollow) {
    library.addDocument("Cavall Fort", {{"nregistre", "ABC12"}, {"cdu", "05"}, {"signatura", "REV"}});
    const int loan = library.lend("ABC12", library.addReader("Puig", "Marta"));
    db::insert("Publicacions_periodiques.db", {{"isbn", "1"}, {"nregistre_referencia", "ABC12"}});
    auto card = open("menu_registre");
    expectBox("La signatura no coincideix amb la cdu. Voleu corregir la signatura?", Yes);
    expectBox("IMPORTANT!!  El nou nº de registre és el:  ABC000012  Recordeu");
    card.click("DBCheckBox1").press("Ctrl+G");

    EXPECT_EQ(library.document("ABC000012")["signatura"], "05");
    EXPECT_EQ(library.loan(loan)["nregistre"], "ABC000012");
    EXPECT_EQ(library.count("Publicacions_periodiques.db", "nregistre_referencia='ABC000012'"), 1);
}

TEST_F(Register, TheDateAloneStartsAnEditAndCancelPutsItBack) {
    const QString novel = library.addDocument("Solitud", {{"dataalta", date("01/02/2020")}});
    auto card = open("menu_registre");
    card.type("DateTimePicker1", "1/1/2022");
    EXPECT_EQ(card.text("DateTimePicker1"), "01/01/2022");
    card.press("Esc");
    EXPECT_EQ(card.text("DateTimePicker1"), "01/02/2020");
    card.type("DateTimePicker1", "05/06/2021").press("Ctrl+G");
    EXPECT_EQ(library.document(novel)["dataalta"].date(), date("05/06/2021"));

    card.focus("Biblioteca_titol").press("Tab");
    EXPECT_FALSE(card.isEnabled("BtnVist"));
    card.press("End");
    EXPECT_TRUE(card.isEnabled("BtnVist"));
}

TEST_F(Register, EachCardShowsThePageSeriesAndPhotographOfItsOwn) {
    savePicture("/Fotos/plaça.jpg", Qt::red);
    library.addDocument("La plaça", {{"nregistre", "AAA000001"},
                                     {"suport", "Fotografia"},
                                     {"p_foto_br", applicationFolder() + "\\Fotos\\plaça.jpg"}});
    library.addDocument("El pont",
                        {{"nregistre", "AAA000002"}, {"suport", "Fotografia"}, {"p_foto_br", "/perduda.jpg"}});
    library.addDocument("Pa negre", {{"nregistre", "DVD000001"}, {"suport", "DVD"}});
    library.addDocument("Osona", {{"nregistre", "MAP000001"}, {"suport", "Mapa"}});
    library.update("SuportSerie.db", {{"modul", "filmoteca"}}, "suport='DVD'");
    auto card = open("menu_registre");
    EXPECT_EQ(photographColour(card), Qt::red);
    EXPECT_FALSE(card.isEnabled("BtnCapturar"));

    card.click("BtnFototeca2").shot("Fototeca2").click("BtnSeguent").click("BtnFototeca").shot("Fototeca");
    EXPECT_EQ(card.control<Picture>("Image1").image(), loadImage(applicationFolder() + "/Auxiliar/no_imatge.bmp"));
    willChoose(applicationFolder() + "/Fotos/plaça.jpg");
    card.click("BtnFototeca2").click("Btn_p_foto_br").press("Ctrl+G");
    EXPECT_THAT(library.document("AAA000002")["p_foto_br"].text(), Has("plaça.jpg"));

    card.click("BtnSeguent").shot("Filmoteca").click("BtnFilmoteca2").shot("Filmoteca2");
    EXPECT_EQ(card.focused(), "Filmoteca2_duracio");
    EXPECT_THAT(card.control<Combo>("DBComboBox1").items(), ElementsAre("DVD"));
    card.click("BtnFilmoteca").focus("ComboBox3").click("BtnUltim");
    EXPECT_EQ(card.text("Notebook1"), "Cartoteca");
    EXPECT_FALSE(card.isEnabled("BtnVist")) << "turning the page is not leaving a field";
}

TEST_F(Register, ACapturedPhotographIsNotedOnlyWhereItWasCopied) {
    writeFile(applicationFolder() + "/Auxiliar/Imatge_temporal_AR.jpg", "alta");
    savePicture("/Auxiliar/Imatge_temporal_BR.jpg", Qt::green);
    const QString low = applicationFolder() + "/Fotos", high = applicationFolder() + "/Fotos_ar";
    auto card = open("menu_registre");
    const auto saveWith = [&](const CapturedPhotograph& photograph, const QString& number) {
        startCard(card, "Fotografia", "FOT").click("BtnNumeracio");
        form_registre_de_documents->imatge_capturada = photograph;
        expectBox("assignat és el:  " + number);
        card.press("Ctrl+G");
        return library.document(number);
    };

    EXPECT_EQ(saveWith({true, {}, low, "/provisional", high}, "FOT000001")["p_foto_ar"], "/provisional\\FOT000001");
    EXPECT_EQ(readFile(high + "/FOT000001"), "alta");
    EXPECT_EQ(photographColour(card), Qt::green);

    expectBox("No s'ha pogut desar la imatge: /enlloc\\pont.jpg");
    const db::Record bridge = saveWith({false, "pont", low, high, "/enlloc"}, "FOT000002");
    EXPECT_EQ(bridge["p_foto_br"], low + "\\pont.jpg");
    EXPECT_TRUE(bridge["p_foto_ar"].isBlank());

    expectBox("Ja existeix un fitxer amb aquest nom. El voleu substituir?", No);
    EXPECT_TRUE(saveWith({false, "pont", low, high, high}, "FOT000003")["p_foto_br"].isBlank());
    EXPECT_FALSE(QFile::exists(high + "/pont.jpg"));
}

TEST_F(Register, PasteFillsEachNewCardOnceAndLeavesItsIdentityAlone) {
    library.addDocument("Solitud", {{"autor", "Català, Víctor"}, {"notes", "Primera\nSegona"}, {"isbn", "84-0"}});
    auto card = open("menu_registre").click("BtnCopiar");
    for (const QString number : {"COM000001", "COM000002"}) {
        EXPECT_FALSE(card.isEnabled("BtnEnganxar"));
        startCard(card, "Còmic", "COM").click("BtnNumeracio").click("BtnEnganxar");
        EXPECT_FALSE(card.isEnabled("BtnEnganxar"));
        expectBox(number);
        card.press("Ctrl+G");
    }
    EXPECT_EQ(
        library.count("Documents.db", "suport='Còmic' AND titol='Solitud' AND notes LIKE '%Segona' AND isbn IS NULL"),
        2);
}

TEST_F(Register, DeletingNeedsTheRightAndNoOpenLoanAndTakesTheHistoryAlong) {
    const QString novel = library.addDocument("Solitud"), marta = library.addReader("Puig", "Marta");
    library.lend(novel, marta, {{"retornat", "Si"}});
    auto card = open("menu_registre");
    expectBox("Segur que voleu eliminar la fitxa d'aquest document?", Yes, [&] { library.reserve(novel, marta); });
    expectBox("no es pot eliminar perque està en préstec o reservat");
    card.press("Ctrl+Del");
    expectBox("no es pot eliminar perque està en préstec o reservat");
    card.press("Ctrl+Del");

    library.update("Prestecs.db", {{"retornat", "Si"}});
    expectBox("Segur que voleu eliminar", Yes);
    card.press("Ctrl+Del");
    EXPECT_EQ(library.count("Documents.db") + library.count("Prestecs.db"), 0);
    EXPECT_THAT(enabledCommands(card), ElementsAre("BtnMes", "BtnSortir"));

    library.addDocument("Drames rurals");
    library.update("Seguretat.db", {{"eliminar_documents", false}});
    logInAgain();
    EXPECT_FALSE(open("menu_registre").press("Ctrl+Del").isEnabled("BtnMenys"));
}

TEST_F(Register, ADocumentThatWaitsToBeShelvedIsFollowedToItsNewNumberAndForgottenWhenDeleted) {
    const QString novel = library.addDocument("Solitud", {{"signatura", "N Cat"}});
    db::insert("Reservesanulades.db", {{"nregistre", novel}});
    auto card = open("menu_registre");
    expectBox("El nou nº de registre");
    card.type("DBEdit6", "77").press("Ctrl+G");
    EXPECT_THAT(db::texts("SELECT nregistre FROM 'Reservesanulades.db'"), ElementsAre(novel.left(3) + "000077"));

    expectBox("Segur que voleu eliminar", Yes);
    card.press("Ctrl+Del");
    EXPECT_EQ(library.count("Reservesanulades.db"), 0);
}

TEST_F(Register, DeletingACardThatIsGoneSparesTheDocumentRegisteredAfterIt) {
    library.addDocument("Solitud");
    auto card = open("menu_registre");
    expectBox("Segur que voleu eliminar", Yes, [&] {
        db::execute("DELETE FROM 'Documents.db'");
        library.addDocument("Drames rurals", {{"nregistre", "LLI000077"}});
    });
    expectBox("ja no existeix");
    card.press("Ctrl+Del");
    EXPECT_THAT(db::texts("SELECT titol FROM 'Documents.db'"), ElementsAre("Drames rurals"));
}

TEST_F(Register, AJumpNeverTakesAwayTheCardThatIsBeingWorkedOn) {
    const QString first = library.addDocument("Solitud"),
                  second = library.addDocument("Pa negre", {{"suport", "DVD"}, {"dataalta", {}}});
    jumps::ObrirFitxaDocument(second);
    auto card = window("form_registre_de_documents");
    EXPECT_EQ(card.text("Filmoteca_titol"), "Pa negre");
    EXPECT_EQ(card.text("DateTimePicker1"), "10/03/2025");

    expectBox("No s'ha trobat el Nº de Registre del document!");
    jumps::ObrirFitxaDocument("XXX000001");
    card.click("BitBtn4");
    expectBox("Cal tancar aquesta finestra");
    jumps::ObrirFitxaDocument(first);
    window("form_seleccio_cdu").type("Edit1", "79").press("Ctrl+G");
    expectBox("Cal gravar o cancel·lar la fitxa abans d'obrir-ne una altra.");
    jumps::ObrirFitxaDocument(first);
    card.press("Ctrl+G");
    EXPECT_EQ(library.document(second)["cdu"], "79");

    card.press("Ctrl+F4");
    library.update("Seguretat.db", {{"registre volums", false}});
    logInAgain();
    jumps::ObrirFitxaDocument(first);
    EXPECT_FALSE(form_registre_de_documents) << "a user who may not open the register is not taken to it";
}

TEST_F(Register, TheSearchMovesTheCardAndCancelBringsItBack) {
    for (const char* title : {"Solitud", "Drames rurals", "Caires vius"}) library.addDocument(title);
    auto card = open("menu_registre").press("Ctrl+A");
    window("form_cerca_registres").row("DBGrid1", "Caires vius").shot().press("Esc");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Solitud");

    card.press("Ctrl+A");
    expectBox("No s'ha trobat el Nº de Registre del document!");
    window("form_cerca_registres").scan("Edit1", "LLI2").scan("Edit1", "lli000002");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Drames rurals");
    EXPECT_TRUE(card.isEnabled("BtnMes"));
}

TEST_F(Register, ACardThatLeavesTheFilterGivesWayToTheNextOrToNone) {
    db::insert("SuportSerie.db", {{"suport", "Llibre d'art"}, {"serie", "ART"}, {"modul", "Biblioteca"}});
    library.addDocument("Solitud", {{"revisio", true}});
    for (const auto& [title, number] : {std::pair{"Tàpies", "ART000002"}, {"Miró", "ART000001"}})
        library.addDocument(title, {{"nregistre", number}, {"suport", "Llibre d'art"}, {"revisio", true}});
    auto card = open("menu_registre").click("BtnNavegador");
    window("form_navegador")
        .choose("ComboBox1", "Llibre d'art")
        .choose("ComboBox2", "Préstec")
        .click("CheckBox1")
        .shot()
        .press("Esc");
    EXPECT_EQ(card.text("Label34"), "suport='Llibre d'art' and disponibilitat='Préstec' and revisio='True'");

    card.shot("filtered").click("DBCheckBox1").press("Ctrl+G");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Tàpies");
    card.click("DBCheckBox1").press("Ctrl+G");
    EXPECT_EQ(card.text("Notebook1"), "Blanca");
    EXPECT_THAT(enabledCommands(card), ElementsAre("BtnMes", "BtnNavegador", "BtnSortir"));
    EXPECT_THAT(db::texts("SELECT titol FROM 'Documents.db' WHERE revisio=false"), ElementsAre("Miró", "Tàpies"));

    card.click("BtnNavegador").press("Esc").click("BtnUltim");
    EXPECT_EQ(card.text("Biblioteca_titol"), "Solitud");
    EXPECT_EQ(card.text("Label34"), "");
}

TEST_F(Register, TheHistoryCountsEveryRecordSortsAndLeadsToTheReader) {
    const QString novel = library.addDocument("Solitud"), marta = library.addReader("Puig", "Marta");
    library.lend(novel, marta, {{"retornat", "Si"}, {"datapreste", date("03/03/2025")}});
    library.lend(novel, library.addReader("Alsina", "Pere"), {{"retornat", "Si"}, {"datapreste", date("03/02/2025")}});
    library.lend(novel, "0000009999", {{"retornat", "Si"}});
    db::insert("Prestecs.db",
               {{"nregistre", novel}, {"dni", "0000000000"}, {"dataconsulta", today()}, {"retornat", "Si"}});
    open("menu_registre").press("Ctrl+H");
    auto history =
        window("form_historial_del_document").clickTitle("DBGrid1", "D.Préstec").clickTitle("DBGrid1", "D.Retorn");

    EXPECT_THAT(history.column("DBGrid1", "Nom"), ElementsAre("", "Alsina, Pere", "Puig, Marta"));
    EXPECT_EQ(history.text("Label3"), "Nº de lectures: 3");
    EXPECT_EQ(history.text("Label5"), "Posició en el ranquing de documents: 1 de 1");
    EXPECT_FALSE(history.isEnabled("BtnCarnet"));
    history.row("DBGrid1", "Puig, Marta").shot().press("Ctrl+F9");
    EXPECT_FALSE(history.isOpen());
    EXPECT_EQ(activeWindow().form().objectName(), "form_registre_de_lectors");

    open("menu_registre").press("Ctrl+H");
    db::execute("DELETE FROM 'Lectors.db' WHERE cognoms='Alsina'");
    expectBox("No s'ha trobat el Nº de Registre del lector!");
    EXPECT_FALSE(window("form_historial_del_document").row("DBGrid1", "Alsina, Pere").press("Ctrl+F9").isOpen());
}

}  // namespace
}  // namespace kelpo::test
