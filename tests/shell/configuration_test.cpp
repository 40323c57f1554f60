#include "support/program_test.h"

namespace kelpo::test {
namespace {

using testing::Contains;

class Configuration : public ProgramTest {
protected:
    Window openAt(const QString& section) { return open("menu_configuracio").choose("ListBox1", section); }
    int rulesOf(const QString& column, const QString& name) const {
        return library.count("Prestabilitat.db", column + '=' + db::quoted(name));
    }
    static QString templateOf(const QString& category) {
        return db::scalar("SELECT doc_felicitacio FROM 'Categories.db' WHERE categoria=:name", {{"name", category}})
            .text();
    }
    static db::Record readerCategory(const QString& name) {
        return db::first("SELECT * FROM 'Categories.db' WHERE categoria=:name", {{"name", name}});
    }
    static QStringList holidays() { return db::texts("SELECT data FROM 'Festius.db' ORDER BY data"); }

    const QString novel = library.addDocument("Solitud"), marta = library.addReader("Puig", "Marta");
};

TEST_F(Configuration, SectionsAreSortedAndOnlyTheMasterHasItsOwn) {
    auto staff = open("menu_configuracio");
    EXPECT_EQ(staff.text("Notebook1"), "Categories");
    EXPECT_EQ(staff.control<ListBox>("ListBox1").count(), 30);
    EXPECT_EQ(staff.control<ListBox>("ListBox1").items().indexOf("Festius"), 11);

    logInAsMaster();
    auto master = open("menu_configuracio");
    const QStringList sections = master.control<ListBox>("ListBox1").items();
    EXPECT_THAT(sections.mid(13, 3), ElementsAre("Lector de codi de barres", "Master", "Menú d'usuari"));
    for (const QString& section : sections) master.choose("ListBox1", section).shot(section);

    expectBox("31/02");
    master.choose("ListBox1", "Master").type("datainventari", "31/02/2025").click("inventarian").press("Ctrl+F4");
    ASSERT_TRUE(master.isOpen());
    press("F12");
    EXPECT_TRUE(settings::inventarian());
    EXPECT_FALSE(settings::datainventari().isValid());
}

TEST_F(Configuration, ClosingWritesOnlyWhatWasChangedOrEmpty) {
    saveSettings({{"diesreserv", {}},
                  {"ranquing_compara", {}},
                  {"horaprorroga", {}},
                  {"data_versio", {}},
                  {"duplicats_max", 200}});
    auto config = openAt("Correu electrònic");
    EXPECT_FALSE(isWatching(Watcher::EndingServices));
    config.click("e_correu_activat").type("e_correu_password", "secret").type("e_correu_port", "58x7");
    config.choose("ListBox1", "Copia de seguretat").choose("copia_seguretat2", "Triple rotatoria");
    config.choose("ListBox1", "Pròrrogues").type("CSpinEdit17", "-3");
    config.choose("reservaprorroga", "El documents en préstec es poden prorrogar si no estan reservats");
    willChoose(QColor(1, 2, 3));
    config.choose("ListBox1", "Rètols prestatges").click("Panel1");
    willChoose(QString("/fotos"));
    config.choose("ListBox1", "Fotografia").click("BitBtn10");
    library.update("Configuracio.db", {{"felicitats", date("13/03/2025")}});
    EXPECT_FALSE(settings::e_correu_activat());

    config.press("Ctrl+F4");
    const db::Params expected{{"e_correu_activat", true},        {"e_correu_port", 587},     {"copia_seguretat2", 3},
                              {"diespreprorroga", -3},           {"reservaprorroga", false}, {"titolcolor", 0x030201},
                              {"foto_dir_br", "/fotos"},         {"diesreserv", 1},          {"ranquing_compara", -1},
                              {"horaprorroga", QTime(0, 0)},     {"data_versio", today()},   {"duplicats_max", 200},
                              {"felicitats", date("13/03/2025")}};
    for (const auto& [column, value] : expected) EXPECT_EQ(storedSetting(column), value) << column.toStdString();
    EXPECT_TRUE(isWatching(Watcher::EndingServices));
    EXPECT_EQ(mailPassword(), "secret");
}

TEST_F(Configuration, TheMailPasswordIsNeverShownAndStaysUntilAnotherIsTyped) {
    openAt("Correu electrònic").type("e_correu_password", "secret").press("Ctrl+F4");
    const QString sealed = storedSetting("e_correu_password").text();
    EXPECT_THAT(sealed, Not(Has("secret")));

    auto config = openAt("Correu electrònic").shot("stored password");
    EXPECT_EQ(config.text("e_correu_password"), "");
    EXPECT_EQ(config.control<Edit>("e_correu_password").placeholderText(),
              "Desada: escriviu-ne una altra per canviar-la");
    config.type("e_correu_nom_remitent", "Biblioteca de Vic").press("Ctrl+F4");
    EXPECT_EQ(storedSetting("e_correu_password"), sealed);
    EXPECT_EQ(mailPassword(), "secret");

    openAt("Correu electrònic").type("e_correu_password", "altra").press("Ctrl+F4");
    EXPECT_EQ(mailPassword(), "altra");
    expectBox("massa llarga");
    EXPECT_TRUE(
        openAt("Correu electrònic").type("e_correu_password", QString(70, QChar(0xE0))).press("Ctrl+F4").isOpen());
}

TEST_F(Configuration, SanctionLimitsStayOrderedAndFollowTheirSwitch) {
    auto config = openAt("Sancions").type("CSpinEdit10", "20").type("CSpinEdit9", "50");
    EXPECT_EQ(config.text("CSpinEdit10"), "50");
    config.type("CSpinEdit10", "100");
    EXPECT_EQ(config.text("CSpinEdit9"), "50");
    config.type("CSpinEdit10", "10").click("DBCheckBox20");
    EXPECT_FALSE(config.isEnabled("CSpinEdit9"));

    config.click("BtnSortir");
    EXPECT_EQ(settings::sancio_min(), 10);
    EXPECT_EQ(settings::sancio_max(), 10);
}

TEST_F(Configuration, ClosingAsksBeforeDroppingAnUnsavedRow) {
    auto config = openAt("Categories").click("BtnMes2").type("DBEdit12", "Escola").choose("ListBox1", "Sancions");
    expectBox("canvi sense gravar a «Categories»", No);
    ASSERT_TRUE(config.press("Ctrl+F4").isOpen());
    EXPECT_FALSE(config.click("BtnVist2").press("Ctrl+F4").isOpen());
    EXPECT_EQ(library.count("Categories.db", "categoria='Escola'"), 1);
}

TEST_F(Configuration, ANewCategoryWritesWithTheLibrarysLettersAndSendsNoGreetings) {
    openAt("Categories").click("BtnMes2").type("DBEdit12", "Escola").click("BtnVist2");
    const db::Record escola = readerCategory("Escola"), adult = readerCategory("Adult");
    EXPECT_FALSE(escola["enviar_felicitacio"].isBlank());
    EXPECT_FALSE(escola["enviar_felicitacio"].flag());
    for (const char* column : {"doc_retorn_de_prestecs", "e_doc_retorn_de_prestecs", "e_doc_avis_de_reserva"})
        EXPECT_EQ(escola[column].text(), adult[column].text()) << column;
}

TEST_F(Configuration, ClosingMovesDueDatesAndNeverStoresSevenClosedDays) {
    const int loan = library.lend(novel, marta, {{"dataretorn", date("15/03/2025")}});
    openAt("Festius")
        .click("fdissabte")
        .press("Ctrl+Ins")
        .type("DateTimePicker2", "17/03/2025")
        .press("Ctrl+G")
        .press("Ctrl+F4");
    EXPECT_EQ(library.loan(loan)["dataretorn"], date("18/03/2025"));

    auto config = openAt("Estadístiques").type("CSpinEdit4", "7").choose("ListBox1", "Festius");
    for (const char* day : {"fdilluns", "fdimarts", "fdimecres", "fdijous", "fdivendres"}) config.click(day);
    expectBox("Tots els dies de la setmana");
    expectBox("Tots els dies de la setmana");
    ASSERT_TRUE(config.click("BtnSortir").press("Ctrl+F4").isOpen());

    press("F12");
    EXPECT_EQ(settings::midaestadi(), 7);
    EXPECT_FALSE(settings::fdimarts());
    EXPECT_TRUE(settings::fdissabte());
    EXPECT_EQ(library.loan(loan)["dataretorn"], date("18/03/2025"));
}

TEST_F(Configuration, AFailedSaveMovesDueDatesByTheStoredWeekdays) {
    const int loan = library.lend(novel, marta, {{"dataretorn", date("16/03/2025")}});
    auto config = openAt("Festius").click("fdilluns");
    // Another row takes the place of the one being edited.
    db::execute("INSERT INTO 'Configuracio.db' SELECT * FROM 'Configuracio.db'");
    db::Query rows{"SELECT * FROM 'Configuracio.db'"};
    rows.open();
    rows.remove();

    expectBox("ERR C01");
    EXPECT_FALSE(config.press("Ctrl+F4").isOpen());
    EXPECT_EQ(library.loan(loan)["dataretorn"], date("17/03/2025"));
}

TEST_F(Configuration, PicturesMustLieInTheApplicationFolder) {
    saveSettings({{"capçalera", "\\Cap.png"}});
    expectBox("No s'han trobat alguns dels arxius");
    auto config = openAt("Personalització");
    expectBox("Error en el path del programa");
    config.focus("DBEdit5");

    willChoose(applicationFolder() + "/Anagrames/Capcalera.png");
    config.click("BtnObrir");
    EXPECT_EQ(config.text("DBEdit5"), "\\Anagrames\\Capcalera.png");
    EXPECT_FALSE(config.control<Picture>("Image1").image().isNull());

    willChoose(applicationFolder() + "2/Anagrames/Altra.png");
    expectBox("L'arxiu ha de ser dins de la carpeta del programa.");
    config.click("BtnObrir");
    EXPECT_EQ(config.text("DBEdit5"), "\\Anagrames\\Capcalera.png");
}

TEST_F(Configuration, HolidayKeysWorkTheSingleListOnlyInItsSection) {
    auto config = openAt("Sobres").press("Ctrl+Ins").press("Ctrl+G");
    EXPECT_THAT(holidays(), IsEmpty());

    config.choose("ListBox1", "Festius").press("Ctrl+Ins").press("Ctrl+G");
    EXPECT_THAT(holidays(), ElementsAre("09/04/2025"));
    expectBox("");
    config.press("Ctrl+Ins").press("Ctrl+G");
    EXPECT_TRUE(config.isEnabled("BtnVist"));
    config.press("Esc").type("DateTimePicker2", "23/04/2025").press("Ctrl+G");
    EXPECT_THAT(holidays(), ElementsAre("23/04/2025"));

    config.click("BtnMes4").type("DateTimePicker3", "11/09/2025").click("BtnVist5");
    EXPECT_THAT(config.column("DBGrid5", "Data:"), ElementsAre("11/09/2025", "25/12/2025"));
    expectBox("Segur que vol borrar aquesta data?", Yes);
    config.press("Ctrl+Del");
    EXPECT_THAT(holidays(), IsEmpty());
    EXPECT_EQ(config.text("DateTimePicker2"), "10/03/2025");
}

TEST_F(Configuration, ACategoryTakesItsReadersAndRulesAlongHoweverItIsSaved) {
    auto config = openAt("Categories").row("DBGrid2", "Adult").type("DBEdit12", "Gran").row("DBGrid2", "Infantil");
    EXPECT_EQ(library.reader(marta)["categoria"], "Gran");
    EXPECT_EQ(rulesOf("categoria", "Gran"), 7);

    expectBox("Ja existeix una categoria amb aquest nom.");
    config.type("DBEdit12", "Gran").click("BtnVist2").click("BtnCancellar2");
    expectBox("Cal indicar el nom de la categoria.");
    config.click("BtnMes2").click("BtnVist2");
    EXPECT_EQ(library.count("Prestabilitat.db"), 28);

    willChoose(applicationFolder() + "/Documents/Nova.rtf");
    config.type("DBEdit12", "Escola").choose("ListBox1", "Documents").click("BitBtn1");
    EXPECT_EQ(rulesOf("categoria", "Escola"), 7);
    EXPECT_EQ(templateOf("Escola"), "\\Documents\\Nova.rtf");
    EXPECT_THAT(config.column("DBGrid3", "Categoria"), Contains("Escola"));

    expectBox("Segur que voleu eliminar aquesta categoria?", Yes);
    config.choose("ListBox1", "Categories").click("BtnMenys2");
    EXPECT_EQ(library.count("Prestabilitat.db"), 28);
    expectBox("hi han lectors que tenen adjudicada aquesta categoria");
    config.row("DBGrid2", "Gran").click("BtnMenys2");
    EXPECT_EQ(library.count("Categories.db"), 4);
}

TEST_F(Configuration, TypedTemplatesAreCopiedToAllAndSavedAtClosing) {
    auto config = openAt("Documents").row("DBGrid7", "Juvenil").type("doc_felicitacio", "\\Tots.rtf");
    expectBox("els mateixos documents?", Yes);
    config.click("BtnIgualar").type("doc_felicitacio", "\\Joves.rtf").press("Ctrl+F4");
    EXPECT_EQ(templateOf("Adult"), "\\Tots.rtf");
    EXPECT_EQ(templateOf("Juvenil"), "\\Joves.rtf");
}

TEST_F(Configuration, ALoanRuleIsSavedOnlyByItsButton) {
    auto config = openAt("Prestabilitat").row("DBGrid3", "DVD").type("n_dies", "90").row("DBGrid3", "Mapa");
    EXPECT_FALSE(config.isEnabled("BtnVist3"));
    config.type("n_dies", "90").click("BtnVist3");
    EXPECT_THAT(db::texts("SELECT suport FROM 'Prestabilitat.db' WHERE n_dies=90"), ElementsAre("Mapa"));
}

TEST_F(Configuration, ASupportHasRulesFromItsFirstSeriesToItsLast) {
    auto config = openAt("Suports - Sèries - Mòduls");
    EXPECT_FALSE(config.isEnabled("DBEdit23"));
    expectBox("Per tal de poder realitzar préstecs");
    for (const char* series : {"jo1", "jo2"})
        config.click("BtnMes3")
            .type("DBEdit23", "Joc")
            .type("DBEdit40", series)
            .choose("DBLookupComboBox1", "Biblioteca")
            .click("BtnVist4");
    EXPECT_EQ(config.column("DBGrid3", "Suport").count("Joc"), 4);

    // A pair is stored once: the row stays in editing, to be mended or cancelled.
    expectBox("El suport 'Llibre' ja té la sèrie 'LLI'.");
    config.click("BtnMes3")
        .type("DBEdit23", "Llibre")
        .type("DBEdit40", "lli")
        .choose("DBLookupComboBox1", "Biblioteca")
        .click("BtnVist4");
    EXPECT_EQ(library.count("SuportSerie.db", "suport='Llibre'"), 1);
    config.click("BtnCancellar4");
    EXPECT_EQ(config.column("DBGrid4", "Suports").count("Llibre"), 1);
    EXPECT_EQ(rulesOf("suport", "Llibre"), 4);

    library.addDocument("Escacs", {{"suport", "Joc"}});
    expectBox("Segur que voleu eliminar aquest suport", Yes);
    config.row("DBGrid4", "JO1").click("BtnMenys3");
    EXPECT_EQ(rulesOf("suport", "Joc"), 4);
    expectBox("no es pot eliminar per que hi ha documents");
    config.row("DBGrid4", "JO2").click("BtnMenys3");

    db::execute("DELETE FROM 'Documents.db' WHERE suport='Joc'");
    expectBox("Segur que voleu eliminar aquest suport", Yes);
    config.click("BtnMenys3");
    EXPECT_EQ(rulesOf("suport", "Joc"), 0);
}

TEST_F(Configuration, APictogramOffersToNoteTheDocumentsThatItReaches) {
    const QString exact = library.addDocument("A", {{"signatura", "I_1"}});
    const QString longer = library.addDocument("B", {{"signatura", "I_1 ROD"}, {"notes", "Llom trencat"}});
    const QString other = library.addDocument("C", {{"signatura", "IN1"}});
    auto config = openAt("Pictogrames");
    EXPECT_FALSE(config.isEnabled("DBEdit10"));

    expectBox("S'han trobat documents", Yes);
    config.press("Ctrl+Ins").type("DBEdit10", "I_1").click("DBCheckBox39").press("Ctrl+G");
    EXPECT_EQ(library.count("Documents.db", "revisio=true"), 1);
    expectBox("S'han trobat documents", Yes);
    config.click("DBCheckBox39").press("Ctrl+G");

    EXPECT_EQ(library.document(exact)["notes"], "Revisar pictrogrames");
    EXPECT_EQ(library.document(longer)["notes"], "Llom trencat\nRevisar pictrogrames");
    EXPECT_EQ(library.document(other)["revisio"], false);
    EXPECT_THAT(holidays(), IsEmpty());
}

TEST_F(Configuration, SavingAServiceFreesIt) {
    db::insert(
        "Serveis.db",
        {{"nomservei", "PC 1"}, {"durada", 30}, {"hora_inici", QTime(9, 50)}, {"dni", marta}, {"lector", "Marta"}});
    auto config = openAt("Serveis").type("CSpinEdit19", "45").click("BtnVist7");
    EXPECT_EQ(library.count("Serveis.db", "durada=45 AND hora_inici='0:00:00' AND dni IS NULL AND lector IS NULL"), 1);

    expectBox("Segur que voleu borrar aquest servei?", Yes);
    config.click("BtnMenys7");
    EXPECT_EQ(config.text("CSpinEdit19"), "0");
    EXPECT_FALSE(config.isEnabled("BtnMenys7"));
}

}  // namespace
}  // namespace kelpo::test
