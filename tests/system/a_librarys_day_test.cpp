#include <QElapsedTimer>
#include <QTest>

#include "library/rights.h"
#include "platform/printing/chart.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "support/mail_server.h"
#include "support/program_test.h"
#include "system/strikes.h"
#include "upgrade/old_builds.h"

namespace kelpo::test {
namespace {

/// A librarian at another desk of the same library, in a program of its own, who does what she is told at once.
class OtherDesk {
public:
    OtherDesk(const QString& aliasFile, const QString& code, const QString& password, const QString& moment) {
        startOtherDesk(desk_, aliasFile, {"desk", code, password, moment});
        EXPECT_EQ(nextLine(), "ready") << desk_.readAllStandardError().toStdString();
    }
    ~OtherDesk() {
        desk_.closeWriteChannel();
        if (!desk_.waitForFinished(60'000)) desk_.kill();
        EXPECT_EQ(desk_.exitCode(), 0) << desk_.readAllStandardError().toStdString();
    }

    /// Her answer, which must come soon: neither desk may keep the other waiting.
    QString ask(const QString& order) {
        QElapsedTimer answering;
        answering.start();
        desk_.write((order + '\n').toUtf8());
        const QString answer = QString::fromUtf8(nextLine());
        EXPECT_LT(answering.elapsed(), 10'000) << order.toStdString();
        return answer;
    }

private:
    QByteArray nextLine() {
        while (!desk_.canReadLine() && desk_.waitForReadyRead(60'000)) {
        }
        return desk_.readLine().trimmed();
    }

    QProcess desk_;
};

/// A year of a small library, from an empty folder to a restored backup, through the windows alone; then the library
/// moves onto a server and works from two desks at once, and the next village's old installation is brought in.
class ALibrarysDay : public testing::Test, public Desk {
protected:
    ~ALibrarysDay() override { stop(); }

    int setUp(const QString& command, const QString& place) const {
        return runTool(siblingProgram("kelpo-setup"), {command, folder.filePath(place), "--alias", alias}).exitCode;
    }

    void theMasterMakes(const QString& name, const QString& code, const QString& password) {
        auto users = open("menu_seguretat")
                         .press("Ctrl+Ins")
                         .type("DBEdit1", name)
                         .type("DBEdit2", code)
                         .type("Edit1", password);
        for (const RightDescription& each : allRights())
            if (each.offer == RightDescription::Changeable)
                users.choose("PageControl1", each.tab).click(each.right.column);
        users.press("Ctrl+G").press("Ctrl+F4");
    }

    /// Núria at the desk, and Jordi at the other one once the library is on the server.
    void theMasterMakesTheStaff() {
        logInAsMaster();
        theMasterMakes("Núria Camps", "NURIA", "til·ler");
        theMasterMakes("Jordi Bosch", "JORDI", "pollancre");
        logIn("NURIA", "til·ler");
        wait(10'000);
    }

    void sheSetsUpACategoryAHolidayAndTheMail() {
        auto config = open("menu_configuracio").click("BtnMes2").type("DBEdit12", "Escola").click("BtnVist2");
        config.row("DBGrid2", "Adult").click("DBCheckBox29").click("BtnVist2");
        // The greetings start from the library's first day.
        config.choose("ListBox1", "Felicitacions").type("DateTimePicker1", "02/04/2025");
        config.choose("ListBox1", "Festius").press("Ctrl+Ins").type("DateTimePicker2", "23/04/2025").press("Ctrl+G");
        config.choose("ListBox1", "Correu electrònic")
            .click("e_correu_activat")
            .type("e_correu_host", "127.0.0.1")
            .type("e_correu_port", QString::number(server.port()))
            .type("e_correu_adreça_remitent", "biblioteca@vila.example")
            .type("e_correu_nom_remitent", "Biblioteca de la Vila")
            .press("Ctrl+F4");
    }

    Window sheCatalogues(const QString& title, const QString& number) {
        auto card = open("menu_registre").press("Ctrl+Ins");
        activeWindow().choose("DBLookupComboBox1", "Llibre").press("Enter");
        card.choose("DBComboBox1", "LLI")
            .click("BtnNumeracio")
            .choose("DBComboBox2", "Préstec")
            .type("Biblioteca_titol", title);
        expectBox(number);
        return card.type("Biblioteca_cdu", "82").press("Ctrl+G");
    }

    void sheCataloguesTwoBooksAndPrintsTheirLabels() {
        sheCatalogues("Mecanoscrit del segon origen", second).press("Ctrl+F4");
        sheCatalogues("L'illa del tresor", book).press("Ctrl+I");
        expectBox("S'han imprès correctament les etiquetes?", Yes);
        activeWindow().click("BtnAra");
        EXPECT_THAT(barcodesIn(printed.value(0)), ElementsAre(book));
    }

    void sheRegisters(const QString& name, const QString& surnames, const QString& born, const QString& number) {
        auto card = open("menu_registre_de_lectors").press("Ctrl+Ins").press("Enter");
        card.type("DBEdit2", surnames)
            .type("DBEdit3", name)
            .type("DBEdit9", name.toLower() + "@a.example")
            .type("DBEdit10", born);
        expectBox(number);
        card.click("BtnCategoria").press("Ctrl+G");
    }

    /// The village's magazine is catalogued once; each issue that comes is checked in as a card of its own.
    void sheChecksInTheMagazine() {
        auto card = open("menu_registre").press("Ctrl+Ins");
        activeWindow().choose("DBLookupComboBox1", "Revista").press("Enter");
        card.choose("DBComboBox1", "REV")
            .click("BtnNumeracio")
            .choose("DBComboBox2", "Consulta")
            .type("Emeroteca_titol", "Cavall Fort");
        expectBox(magazine);
        card.press("Ctrl+G").press("Ctrl+F4");

        auto periodicals = open("menu_registre_de_publicacions").click("BtnMes");
        periodicals.type("DBEdit1", "1234-5678")
            .type("DBEdit2", "Cavall Fort")
            .type("DBEdit4", magazine)
            .choose("DBComboBox1", "Consulta")
            .click("BtnVist")
            .press("Ctrl+F4");
        auto entry = open("menu_entrada_de_publicacions").scan("Edit1", "1234-5678");
        expectBox("El nº de registre assignat és el:  " + issue);
        expectBox("Modifiqueu les dades que calguin");
        entry.click("BtnVist");
        auto issueCard = activeWindow();
        EXPECT_EQ(issueCard.text("Emeroteca_titol"), "Cavall Fort");
        issueCard.press("Ctrl+F4");
        entry.press("Ctrl+F4");
    }

    /// On 23/03/2026 Pere is fourteen, and on the 25th Marta has her birthday.
    void inTheNewYearSheMovesPereOnAndGreetsMarta() {
        auto change = open("menu_canvi_de_categoria");
        EXPECT_EQ(change.text("Label3"), "1");
        change.click("BtnEnviar_molts_Vist");
        auto greetings = open("menu_felicitacions_aniversari");
        EXPECT_EQ(greetings.text("Label2"), "S'han detectat  1  lectors que cal felicitar");
        greetings.click("BtnEnviar_molts_Vist");
        EXPECT_THAT(server.received("recipients").mid(2), ElementsAre("pere@a.example", "marta@a.example"));
        EXPECT_THAT(server.received("body").value(2), Has("Juvenil"));
        EXPECT_THAT(server.received("subject").value(3), Has("aniversari"));
    }

    void sheCountsChartsAndRanksTheYear() {
        open("menu_estadistiques_dades_generals").press("Ctrl+F4");
        auto counting = open("menu_recalcul_estadistiques").type("DateTimePicker1", "02/04/2025").click("BtnVist");
        EXPECT_EQ(counting.text("Label2"), "02/04/2025");
        EXPECT_EQ(counting.text("Label4"), "356");
        counting.press("Ctrl+F4");

        auto chart = open("menu_grafics")
                         .type("DateTimePicker1", "01/04/2025")
                         .type("DateTimePicker2", "31/05/2025")
                         .choose("ComboBox1", "Préstecs realitzats");
        std::vector<std::pair<QDate, double>> lent;
        for (const auto& point : chart.control<Chart>("DBChart1").shown().points)
            if (point.second > 0) lent.push_back(point);
        EXPECT_THAT(lent, ElementsAre(std::pair(date("02/04/2025"), 1.0), std::pair(date("05/05/2025"), 1.0)));
        chart.press("Ctrl+F4");

        open("menu_ranquing").choose("RadioGroup1", "Documents més prestats").click("BtnImprimir").press("Ctrl+F4");
        EXPECT_THAT(pdfText(printed.last()), Has("L'illa del tresor 2"));

        open("menu_resultats_estadistics")
            .type("DateTimePicker1", "01/04/2025")
            .choose("ComboBox1", "Prestecs")
            .choose("ComboBox2", "Suports")
            .click("BtnImprimir")
            .press("Ctrl+F4");
        EXPECT_THAT(pdfText(printed.last()), Has("Dates de l'estudi: del 01/04/2025 al 22/03/2026"));
        EXPECT_THAT(pdfText(printed.last()), Has("Llibre 2 Total estadística 2"));
    }

    /// One shelf on one day and the rest on the next, and nothing is missing.
    void sheTakesAnInventoryOverTwoDays() {
        open("menu_iniciaruninventari").click("BtnVist");
        open("menu_inventariatdedocuments").scan("Edit1", book).press("Ctrl+F4");
        setClock("24/03/2026 10:00");
        start(alias);
        logIn("NURIA", "til·ler");
        wait(10'000);
        open("menu_inventariatdedocuments")
            .scan("Edit1", second)
            .scan("Edit1", magazine)
            .scan("Edit1", issue)
            .press("Ctrl+F4");
        expectBox("Inventari finalitzat!.");
        open("menu_finalitzaruninventari").click("BtnVist");
        auto results = activeWindow();
        EXPECT_THAT(results.column("DBGrid1", "doc inv."), ElementsAre("4"));
        EXPECT_THAT(results.column("DBGrid1", "docs. fal."), ElementsAre("0"));
        results.press("Ctrl+F4");
    }

    /// The worn copy leaves the shelf, and the two loans of the first year leave the history.
    void sheWithdrawsABookAndPurgesTheOldLoans() {
        auto withdrawal = open("menu_baixesdedocuments").scan("Edit1", second);
        EXPECT_TRUE(withdrawal.isVisible("Label3"));
        expectBox("Aquest document ja està en 'Baixa'");
        withdrawal.scan("Edit1", second).press("Ctrl+F4");

        auto purge = open("menu_eliminacio_historials").type("DateTimePicker1", "01/01/2026");
        EXPECT_EQ(purge.text("Label4"), "2");
        expectBox("Segur que voleu ELIMINAR aquesta part de l'HISTORIAL de PRÉSTEC?");
        purge.click("BtnMenys");
        EXPECT_EQ(purge.text("Label6"), "0");
        purge.press("Ctrl+F4");
    }

    /// Every Tuesday at half past ten the magazines are put out; the alarm rings, and the next Tuesday is written.
    void sheKeepsAWeeklyEntryInTheAgenda() {
        auto agenda = open("menu_agenda").press("Ctrl+Ins");
        window("form_agenda_altes")
            .type("Edit1", "Posar les revistes noves")
            .click("CheckBox2")
            .type("DateTimePicker3", "10:30:00")
            .choose("RadioGroup1", "Setmanal")
            .click("CheckBox10")
            .press("Ctrl+G");
        EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Posar les revistes noves"));
        agenda.press("Ctrl+F4");
        setClock("24/03/2026 10:30:10");
        wait(30'000);
        window("form_agenda_alarma").press("Ctrl+G");
        EXPECT_THAT(db::texts("SELECT data FROM 'Agenda.db' WHERE activitat='Posar les revistes noves' ORDER BY data"),
                    ElementsAre("24/03/2026", "31/03/2026"));
    }

    void martaWritesToTheDirectorAndIsAnswered() {
        auto letter = open("menu_cartes_al_director");
        letter.type("Edit1", "Més novel·la negra").type("Memo1", "Sr /Sra Director/a:\n\nVoldria més novel·la negra.");
        if (!letter.isChecked("CheckBox1")) letter.click("CheckBox1");
        expectBox("La vostra carta ha estat enviada. Gràcies");
        letter.type("Edit2", marta).click("BtnEnviar");

        auto box = open("menu_bustia_cartes_al_director").row("DBGrid1", "Més novel·la negra");
        expectWindow("form_avisos", [](Window notices) {
            notices.type("DBMemo1", "Aquest mes n'arriben deu.").press("Ctrl+G").click("BtnSortir");
        });
        box.click("BtnAvisos");
        EXPECT_THAT(box.column("DBGrid1", "Títol"), IsEmpty());
        box.press("Ctrl+F4");
    }

    /// With the program closed, as a librarian would from the command line.
    void theLibraryMovesOntoTheServer() {
        stop();
        serverPlace = newPlace(folder.filePath("servidor"), {}, Engine::Server);
        const ToolResult moved = runTool(siblingProgram("kelpo-setup"),
                                         {"move", folder.filePath("biblioteca"), serverPlace.server, "--alias", alias});
        ASSERT_EQ(moved.exitCode, 0) << moved.errors.toStdString();
        ASSERT_EQ(Alias::read(alias)["data_server"], serverPlace.server);
        EXPECT_THAT(moved.output, Has("L'arxiu de dades queda com era"));
    }

    /// Jordi registers a reader and Núria lends her the book; Jordi would lend it to Marta, finds it out and
    /// reserves it; Núria takes it back and Jordi lends it to Marta, which Núria sees at her desk.
    void theNextDayTwoDesksWorkAtOnce() {
        setClock("25/03/2026 10:00");
        start(alias);
        logIn("NURIA", "til·ler");
        wait(10'000);
        OtherDesk jordi(alias, "JORDI", "pollancre", "25/03/2026 10:05");
        const QString registered = jordi.ask("register Puig Mas|Laia");
        EXPECT_THAT(registered, Has(laia));
        auto desk = open("menu_prestec2").scan("Edit1", laia).scan("Edit2", book);
        EXPECT_EQ(desk.text("DBText2"), "Puig Mas, Laia");
        EXPECT_THAT(desk.column("DBGrid1", "Nº Registre:"), ElementsAre(book));

        EXPECT_EQ(jordi.ask("lend " + marta + ' ' + book),
                  "[Aquest document està en préstec i/o reservat per 1 lector/s. El voleu reservar?] " + book);
        expectWindow("form_avis_de_reserva", [](Window notice) { notice.click("BtnVist"); });
        desk.press("Ctrl+F4");
        open("menu_devolucio").scan("Edit1", book).press("Ctrl+F4");
        EXPECT_EQ(jordi.ask("lend " + marta + ' ' + book), "[] " + book + " 25/03/2026");
        desk = open("menu_prestec2").scan("Edit1", marta);
        EXPECT_THAT(desk.column("DBGrid1", "Nº Registre:"), ElementsAre(book));
        desk.press("Ctrl+F4");

        // An inventory at both desks: Núria starts it and scans the magazine; Jordi's desk offers the scanning once he
        // logs in again, and he scans its issue there.
        open("menu_iniciaruninventari").click("BtnVist");
        auto scanning = open("menu_inventariatdedocuments").scan("Edit1", magazine);
        EXPECT_EQ(jordi.ask("login JORDI pollancre"), "[] logged in");
        EXPECT_EQ(jordi.ask("scan " + issue), "[] scanned");
        scanning.press("Ctrl+F4");
        expectBox("Inventari finalitzat!.");
        open("menu_finalitzaruninventari").click("BtnVist");
        auto results = activeWindow();
        EXPECT_THAT(results.column("DBGrid1", "doc inv."), ElementsAre("4", "2"));
        EXPECT_THAT(results.column("DBGrid1", "docs. fal."), ElementsAre("0", "0"));
        results.press("Ctrl+F4");

        EXPECT_THAT(db::texts("SELECT dni FROM 'Prestecs.db' WHERE nregistre=:book AND datapreste=:day ORDER BY dni",
                              {{"book", book}, {"day", QDate(2026, 3, 25)}}),
                    ElementsAre(marta, laia));
        EXPECT_EQ(
            db::scalar("SELECT COUNT(*) FROM 'Prestecs.db' WHERE retornat='No' AND datapreste IS NOT NULL").integer(),
            1);
        // The day was written on the server; the file stays as it was left.
        EXPECT_EQ(
            runElsewhere(serverPlace, "SELECT \"NOM\" FROM lectors WHERE \"DNI\"='" + laia + "';").output.trimmed(),
            "Laia");
        const db::Place file{folder.filePath("biblioteca/Dades"), Alias::read(alias)["data_password"]};
        const ToolResult inFile = runElsewhere(file, "SELECT COUNT(*) FROM lectors;");
        EXPECT_EQ(inFile.output.trimmed(), "3") << inFile.errors.toStdString();
    }

    /// The library of the next village used the old program; its folder is brought in and upgraded, and Mercè logs in
    /// with her old password and lends a book to one of her old readers.
    void anOldInstallationIsBroughtIn() {
        stop();
        const QString old = folder.filePath("Antiga/Dades"), santJoan = folder.filePath("SantJoan");
        makeFolder(old);
        writeOldFolder(old, 3200);
        QStringList arguments{"new", santJoan, "--from", old};
        if (const QString server = newPlace(santJoan + "/Dades", {}).server; !server.isEmpty())
            arguments << "--server" << server;
        const ToolResult made = runTool(siblingProgram("kelpo-setup"), arguments);
        ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();

        QProcess upgrading;
        startOtherDesk(upgrading, santJoan + "/alias.conf", {"upgrade"});
        ASSERT_TRUE(upgrading.waitForFinished(300'000));
        ASSERT_EQ(upgrading.exitCode(), 0) << upgrading.readAllStandardError().toStdString();

        // In the old build Mercè only lent; the master lets her take returns, keep the readers' cards and lift
        // sanctions too.
        start(santJoan + "/alias.conf");
        logInAsMaster();
        auto users = open("menu_seguretat");
        ASSERT_EQ(users.text("DBEdit2"), "MERCE");
        users.choose("PageControl1", "Aplicacions")
            .click("devolucions")
            .click("registre lectors")
            .click("permetre_treure_sancions")
            .press("Ctrl+G")
            .press("Ctrl+F4");
        logIn("MERCE", "clau");
        // Núria brings back the book that she took in 2006, so late that it is listed no longer among the quick returns
        // but on her own loans. Her card ran out long ago, and the delay earns her a sanction: Mercè renews the one
        // and lifts the other, and lends her the book that she had reserved.
        expectBox("Aquest lector té el carnet caducat.");
        auto desk = open("menu_prestec2").scan("Edit1", "0000000001");
        EXPECT_EQ(desk.text("DBText2"), "Garcia Pàmies, Núria");
        expectBox("sancionat per retarts en la devolució fins el dia 26/03/2026");
        desk.row("DBGrid1", "LLI000001").press("Ctrl+D");
        desk.click("BtnCarnet");
        expectBox("Voleu renovar el carnet?");
        expectBox("Segur que voleu eliminar la sanció");
        window("form_registre_de_lectors").press("Ctrl+R").press("Ctrl+S").press("Ctrl+G").press("Ctrl+F4");
        desk.press("Esc").scan("Edit1", "0000000001").scan("Edit2", "LLI000002");
        EXPECT_THAT(desk.column("DBGrid1", "Nº Registre:"), testing::Contains("LLI000002"));
        EXPECT_EQ(db::scalar("SELECT dni FROM 'Prestecs.db' WHERE nregistre='LLI000002' AND datapreste=:day",
                             {{"day", QDate(2026, 3, 25)}})
                      .text(),
                  "0000000001");
    }

    QTemporaryDir folder;
    const QString alias = folder.filePath("alias.conf"), second = "LLI000001", book = "LLI000002",
                  magazine = "REV000001", issue = "REV000002", marta = "0000000001", pere = "0000000002",
                  laia = "0000000003";
    MailServer server;
    db::Place serverPlace;
};

TEST_F(ALibrarysDay, AYearThenTwoDesksOnAServerAndAnOldLibraryBroughtIn) {
    ASSERT_EQ(setUp("new", "biblioteca"), 0);
    setClock("02/04/2025 10:00");
    start(alias);
    theMasterMakesTheStaff();
    sheSetsUpACategoryAHolidayAndTheMail();
    sheCataloguesTwoBooksAndPrintsTheirLabels();
    sheRegisters("Marta", "Vila Soler", "25/03/1990", marta);
    sheRegisters("Pere", "Roca Pons", "20/03/2012", pere);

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

    desk = open("menu_prestec2").scan("Edit1", pere).scan("Edit2", book);
    EXPECT_THAT(desk.column("DBGrid1", "D Retorn:"), ElementsAre("26/05/2025"));
    desk.press("Ctrl+F4");

    auto query = open("menu_consulta_de_documents").choose("ComboBox1", "Títol").scan("ComboBox2", "l'illa");
    EXPECT_THAT(query.column("DBGrid1", "Títol"), ElementsAre("L'illa del tresor"));
    query.press("Ctrl+F4");

    setClock("26/05/2025 10:00");
    open("menu_devolucio").scan("Edit1", book).press("Ctrl+F4");
    sheChecksInTheMagazine();

    setClock("23/03/2026 10:00");
    start(alias);
    logIn("NURIA", "til·ler");
    wait(10'000);
    inTheNewYearSheMovesPereOnAndGreetsMarta();
    sheCountsChartsAndRanksTheYear();
    sheTakesAnInventoryOverTwoDays();
    sheWithdrawsABookAndPurgesTheOldLoans();
    sheKeepsAWeeklyEntryInTheAgenda();
    martaWritesToTheDirectorAndIsAnswered();

    open("menu_copies_de_seguretat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(folder.filePath("biblioteca/Copies/1/copies.log")).size() > 0; },
                                120'000));
    stop();
    writeFile(folder.filePath("biblioteca/Dades/kelpo.db"), "el disc ha fallat");
    ASSERT_EQ(setUp("restore", "biblioteca/Copies/1"), 0);
    const QStringList kept = QDir(folder.filePath("biblioteca/Dades")).entryList({"kelpo.db.*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(folder.filePath("biblioteca/Dades/" + kept[0])), "el disc ha fallat");

    // What was done before the backup is back: Pere's new category, and the director's answer to Marta.
    start(alias);
    logIn("NURIA", "til·ler");
    desk = open("menu_prestec2").scan("Edit1", pere);
    EXPECT_EQ(desk.text("DBText5"), "Juvenil");
    EXPECT_EQ(db::scalar("SELECT avisos FROM 'Lectors.db' WHERE dni=:dni", {{"dni", marta}}).text(),
              "Aquest mes n'arriben deu.");
    desk.press("Ctrl+F4");

    theLibraryMovesOntoTheServer();
    theNextDayTwoDesksWorkAtOnce();
    anOldInstallationIsBroughtIn();
}

}  // namespace
}  // namespace kelpo::test
