#include "circulation/circulation_test.h"
#include "support/mail_server.h"

namespace kelpo::test {
namespace {

/// The novel waits for Marta, with Pere behind her; the poems are out, and she has reserved them too.
class ReservationControl : public CirculationTest {
protected:
    Window openControl() { return open("menu_control_de_reserves"); }
    QStringList deadlines() const {
        return db::texts("SELECT dataavisre FROM 'Prestecs.db' WHERE NOT datareserv IS NULL");
    }
    QStringList toShelve() const { return db::texts("SELECT nregistre FROM 'Reservesanulades.db'"); }
    static QString listed(Window& control) {
        const QString title = control.control<Grid>("DBGrid1").columns().front().title;
        return title + control.column("DBGrid1", title).join('|');
    }
    void giveAddresses() {
        for (const QString& reader : {marta, pere, laia}) changeReader(reader, {{"e_correu", reader + "@a.example"}});
    }

    const int loan = library.lend(poems, laia), first = library.reserve(novel, marta),
              second = library.reserve(novel, pere);
    const int behindTheLoan = library.reserve(poems, marta);
};

TEST_F(ReservationControl, EachTabListsAndPrintsItsOwn) {
    library.reserve(library.addDocument("Bearn"), laia, {{"dataavisre", today()}});
    library.reserve(library.addDocument("Solitud"), pere, {{"dataavisre", today().addDays(-1)}});
    db::insert("Reservesanulades.db", {{"nregistre", library.addDocument("Vida privada", {{"signatura", "N Sag"}})}});
    auto control = openControl();
    const QStringList cases[] = {
        {"Rsv avisades", "Lectors avisats (1):Font Mas, Laia", "Total documents avisat: 1"},
        {"Rsv caducades", "Lectors amb reserves caducades (1):Roca Pons, Pere", "Solitud 10/03/2025 09/03/2025"},
        {"Rsv anul·lades per guardar", "Documents per guardar (1):", "Vida privada N Sag"},
        {"Rsv pendents d'avís", "Lectors que cal avisar (1):Vila Soler, Marta", "Total documents pendents d'avisar: 1"},
        {"Totes les rsv.", "Lectors amb reserves (3):Font Mas, Laia|Roca Pons, Pere|Vila Soler, Marta",
         "Total documents: 5"}};
    for (const QStringList& each : cases) {
        EXPECT_EQ(listed(control.choose("TabControl1", each[0]).shot(each[0]).press("Ctrl+I")), each[1]);
        EXPECT_THAT(lastPrint(), Has(each[2]));
        EXPECT_EQ(control.isEnabled("BtnTelefon"), each[0] == "Rsv pendents d'avís");
    }
}

TEST_F(ReservationControl, ACallMarksOnlyTheListedRowsWithAnOpenDayAndIsUndone) {
    db::insert("Festius.db", {{"data", date("13/03/2025")}});
    auto control = openControl().click("BtnTelefon").shot("telephone");
    EXPECT_EQ(control.text("Label9") + ' ' + control.text("Label7"), "Divendres 14/03/2025");
    EXPECT_EQ(control.text("Label14"), "Nº de reserves posteriors: 1");

    library.update("Prestecs.db", {{"retornat", "Si"}}, "NOT datapreste IS NULL");
    control.press("Ctrl+G");
    EXPECT_THAT(deadlines(), ElementsAre("14/03/2025", "", ""));
    EXPECT_THAT(control.column("DBGrid2", "Nº Registre"), ElementsAre(poems));
    EXPECT_EQ(control.press("Ctrl+Z").text("Label3"), "Acció desfeta!");
    EXPECT_THAT(deadlines(), testing::Each(""));
}

TEST_F(ReservationControl, EndingPassesTheDocumentOnAndTheLastSendsItToTheShelf) {
    auto control = openControl().click("BtnTelefon").press("Ctrl+D");
    EXPECT_EQ(listed(control), "Lectors que cal avisar (1):Roca Pons, Pere");
    EXPECT_THAT(toShelve(), IsEmpty());
    control.click("BtnTelefon").press("Ctrl+D");
    EXPECT_THAT(toShelve(), ElementsAre(novel));
    control.press("Ctrl+Z");
    EXPECT_TRUE(isOpen(second) && !isOpen(first) && toShelve().isEmpty());

    expectBox("Heu retornat tots aquest documents a la prestatgeria general?", Yes);
    control.click("BtnTelefon").press("Ctrl+D").choose("TabControl1", "Rsv anul·lades per guardar").click("BtnMenys2");
    EXPECT_THAT(toShelve(), IsEmpty());
    EXPECT_FALSE(control.isEnabled("BtnDesfer") || control.isVisible("Panel2"));
}

TEST_F(ReservationControl, AReservationLentMeanwhileIsNotEnded) {
    auto control = openControl().click("BtnTelefon");
    library.update("Prestecs.db", {{"datapreste", today()}}, "autoindex=" + QString::number(first));
    EXPECT_EQ(listed(control.press("Ctrl+D")), "Lectors que cal avisar (0):");
    EXPECT_TRUE(isOpen(first));
}

TEST_F(ReservationControl, TheDeadlineThatIsMailedIsTheOneStored) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    giveAddresses();
    auto control = openControl().click("BtnECorreu");
    setClock("11/03/2025 0:01");
    control.press("Enter");
    EXPECT_THAT(server.received("body"),
                ElementsAre(testing::AllOf(Has("14/03/2025"), Has("Diamant"), Not(Has("Sinera")), Not(Has("<")))));
    EXPECT_THAT(deadlines(), ElementsAre("14/03/2025", "", ""));
    EXPECT_FALSE(control.isEnabled("BtnDesfer") || library.count("Duplicats.db"));
}

TEST_F(ReservationControl, TheFirstFailureEndsTheBatchAndTheNextRunGoesOn) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    giveAddresses();
    for (const QString& reader : {pere, laia}) library.reserve(library.addDocument("Bearn"), reader);
    changeReader(pere, {{"e_correu", "refused@a.example"}});
    expectBox("No hi ha connexió. Comproveu la connexió de la xarxa");
    auto control = openControl().click("BtnECorreu").click("BtnEnviar_molts");
    EXPECT_EQ(listed(control), "Lectors que cal avisar (2):Roca Pons, Pere|Vila Soler, Marta");

    changeReader(pere, {{"e_correu", {}}});
    library.update("Categories.db", {{"e_doc_avis_de_reserva", "\\cap.rtf"}});
    expectBox("No hi ha connexió.");
    EXPECT_THAT(listed(control.click("BtnECorreu").click("BtnEnviar_molts")), Has("(2)"));

    library.update("Categories.db", {{"e_doc_avis_de_reserva", "\\E_Documents\\E-Avis de reserva.rtf"}});
    EXPECT_EQ(listed(control.click("BtnECorreu").click("BtnEnviar_molts")),
              "Lectors que cal avisar (1):Roca Pons, Pere");
    EXPECT_EQ(server.received().size(), 2u);
}

}  // namespace
}  // namespace kelpo::test
