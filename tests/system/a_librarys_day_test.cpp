#include <QTest>

#include "platform/system/files.h"
#include "shell/rights.h"
#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

/// From an empty folder to a restored backup, through the windows alone.
class ALibrarysDay : public testing::Test, public Desk {
protected:
    ~ALibrarysDay() override { stop(); }

    int setUp(const QString& command, const QString& place) const {
        return runTool(siblingProgram("kelpo-setup"), {command, folder.filePath(place), "--alias", alias}).exitCode;
    }

    void theMasterMakesAUser() {
        logInAsMaster();
        auto users = open("menu_seguretat")
                         .press("Ctrl+Ins")
                         .type("DBEdit1", "Núria Camps")
                         .type("DBEdit2", "NURIA")
                         .type("Edit1", "til·ler");
        for (const RightDescription& each : allRights())
            if (each.offer == RightDescription::Changeable)
                users.choose("PageControl1", each.tab).click(each.right.column);
        users.press("Ctrl+G");
        logIn("NURIA", "til·ler");
        wait(10'000);
    }

    void sheSetsUpACategoryAHolidayAndTheMail() {
        auto config = open("menu_configuracio").click("BtnMes2").type("DBEdit12", "Escola").click("BtnVist2");
        config.choose("ListBox1", "Festius").press("Ctrl+Ins").type("DateTimePicker2", "23/04/2025").press("Ctrl+G");
        config.choose("ListBox1", "Correu electrònic")
            .click("e_correu_activat")
            .type("e_correu_host", "127.0.0.1")
            .type("e_correu_port", QString::number(server.port()))
            .type("e_correu_adreça_remitent", "biblioteca@vila.example")
            .type("e_correu_nom_remitent", "Biblioteca de la Vila")
            .press("Ctrl+F4");
    }

    void sheCataloguesABookAndPrintsItsLabel() {
        auto card = open("menu_registre").press("Ctrl+Ins");
        activeWindow().choose("DBLookupComboBox1", "Llibre").press("Enter");
        card.choose("DBComboBox1", "LLI")
            .click("BtnNumeracio")
            .choose("DBComboBox2", "Préstec")
            .type("Biblioteca_titol", "L'illa del tresor");
        expectBox(book);
        card.type("Biblioteca_cdu", "82").press("Ctrl+G").press("Ctrl+I");
        expectBox("S'han imprès correctament les etiquetes?", Yes);
        activeWindow().click("BtnAra");
        EXPECT_THAT(barcodesIn(printed.value(0)), ElementsAre(book));
    }

    void sheRegisters(const QString& name, const QString& surnames, const QString& number) {
        auto card = open("menu_registre_de_lectors").press("Ctrl+Ins").press("Enter");
        card.type("DBEdit2", surnames)
            .type("DBEdit3", name)
            .type("DBEdit9", name.toLower() + "@a.example")
            .type("DBEdit10", "11/03/1990");
        expectBox(number);
        card.click("BtnCategoria").press("Ctrl+G");
    }

    QTemporaryDir folder;
    const QString alias = folder.filePath("alias.conf"), book = "LLI000001", marta = "0000000001", pere = "0000000002";
    MailServer server;
};

TEST_F(ALibrarysDay, FromAnEmptyFolderToARestoredBackup) {
    ASSERT_EQ(setUp("new", "biblioteca"), 0);
    setClock("02/04/2025 10:00");
    start(alias);
    theMasterMakesAUser();
    sheSetsUpACategoryAHolidayAndTheMail();
    sheCataloguesABookAndPrintsItsLabel();
    sheRegisters("Marta", "Vila Soler", marta);
    sheRegisters("Pere", "Roca Pons", pere);

    // Three weeks on is the holiday.
    auto desk = open("menu_prestec2").scan("Edit1", marta).scan("Edit2", book);
    EXPECT_THAT(desk.column("DBGrid1", "D Retorn:"), ElementsAre("24/04/2025"));
    expectBox("El voleu reservar?", Yes);
    desk.press("Esc").scan("Edit1", pere).scan("Edit2", book);

    setClock("05/05/2025 10:00");
    logIn("NURIA", "til·ler");
    wait(10'000);
    window("form_caratula").choose("ListBox1", "Reclamar documents pendents de retornar");
    window("form_control_de_no_devolucions").press("Ctrl+E").press("Enter").press("Ctrl+F4");

    expectWindow("form_avis_de_reserva", [](Window notice) { notice.click("BtnVist"); });
    expectBox("sancionat per retarts en la devolució fins el dia 16/05/2025");
    open("menu_devolucio").scan("Edit1", book);
    open("menu_control_de_reserves").click("BtnECorreu").press("Enter");
    EXPECT_THAT(server.received("recipients"), ElementsAre("marta@a.example", "pere@a.example"));
    EXPECT_THAT(server.received("body"), testing::Each(Has("L'illa del tresor")));
    EXPECT_THAT(server.received("from"), testing::Each(Has("Biblioteca de la Vila <biblioteca@vila.example>")));

    auto query = open("menu_consulta_de_documents").choose("ComboBox1", "Títol").scan("ComboBox2", "l'illa");
    EXPECT_THAT(query.column("DBGrid1", "Títol"), ElementsAre("L'illa del tresor"));

    open("menu_copies_de_seguretat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(folder.filePath("biblioteca/Copies/1/copies.log")).size() > 0; },
                                120'000));
    stop();
    writeFile(folder.filePath("biblioteca/Dades/kelpo.db"), "el disc ha fallat");
    ASSERT_EQ(setUp("restore", "biblioteca/Copies/1"), 0);
    const QStringList kept = QDir(folder.filePath("biblioteca/Dades")).entryList({"kelpo.db.*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(folder.filePath("biblioteca/Dades/" + kept[0])), "el disc ha fallat");

    // What was done before the backup is back: Marta's sanction, and Pere's reservation.
    start(alias);
    logIn("NURIA", "til·ler");
    expectBox("Aquest lector està sancionat fins el 16/05/2025.");
    desk = open("menu_prestec2").scan("Edit1", marta).press("Esc").scan("Edit1", pere).scan("Edit2", book);
    EXPECT_THAT(desk.column("DBGrid1", "D Préstec:"), ElementsAre("05/05/2025"));
}

}  // namespace
}  // namespace kelpo::test
