#include "circulation/circulation_test.h"
#include "library/overdue.h"
#include "platform/system/files.h"
#include "shell/cover/Unit_caratula.h"
#include "support/mail_server.h"

namespace kelpo::test {
namespace {

/// The first reminder is due after 7 days, the next after 15 more, and there are three. Marta has two late loans, Pere
/// and Laia one each.
class OverdueControl : public CirculationTest {
protected:
    OverdueControl() {
        for (const QString& reader : {marta, pere, laia})
            changeReader(reader, {{"e_correu", reader + "@a.example"}, {"telefon1", 938851234}});
    }

    Window openControl() { return open("menu_control_de_no_devolucions"); }
    QString levels() const { return db::texts("SELECT n_avis FROM 'Prestecs.db'").join(""); }
    QStringList copies() const { return db::texts("SELECT reclamat FROM 'Duplicats.db'"); }

    const int martas = lendLate(novel, marta, 8), other = lendLate(poems, marta, 40);
    const int peres = lendLate(library.addDocument("Solitud"), pere, 9),
              laias = lendLate(library.addDocument("Bearn"), laia, 10);
};

TEST_F(OverdueControl, ListsALoanOnlyWhileAReminderIsDue) {
    struct Case {
        int daysLate, level, daysSinceReminder;
        bool marked, listed;
    };
    for (const auto& [daysLate, level, daysSinceReminder, marked, listed] :
         std::vector<Case>{{7, 0, 30, false, false},
                           {8, 0, 30, false, true},
                           {40, 1, 15, false, false},
                           {40, 2, 16, false, true},
                           {90, 3, 50, false, false},
                           {90, 1, 50, true, false}}) {
        library.update("Prestecs.db", {{"dataretorn", today().addDays(-daysLate)},
                                       {"n_avis", level},
                                       {"data_darrer_avis", today().addDays(-daysSinceReminder)},
                                       {"avismoros", marked}});
        EXPECT_EQ(loansDueAReminder(pere).size(), size_t(listed)) << daysLate << ' ' << level;
    }
    auto control = openControl();
    EXPECT_EQ(control.text("Label1"), "Lectors amb documents pendents de reclamar (0):");
    EXPECT_FALSE(control.press("Ctrl+I").press("Ctrl+D").isOpen());
    EXPECT_THAT(form_caratula->tasks(), ElementsAre("Reclamar documents pendents de retornar"));
}

TEST_F(OverdueControl, SortsPrintsItsListAndJumpsOnlyWhereAllowed) {
    library.update("Prestecs.db", {{"n_avis", "1"}, {"data_darrer_avis", today().addDays(-20)}},
                   "nregistre=" + db::quoted(novel));
    library.update("Seguretat.db", {{"registre volums", false}});
    logInAgain();
    auto control = openControl();
    EXPECT_THAT(control.clickTitle("DBGrid2", "Avís").column("DBGrid2", "Avís"), ElementsAre("0/3", "1/3"));
    EXPECT_THAT(control.clickTitle("DBGrid1", "Lector").column("DBGrid1", "Nº carnet"), ElementsAre(laia, pere, marta));
    EXPECT_THAT((control.press("Ctrl+L"), lastPrint()),
                testing::AllOf(Has("Roca Pons, Pere"), Has("Cementiri de Sinera"), Has("Total documents: 4")));
    EXPECT_FALSE(control.isEnabled("BtnFitxa_groga"));
    expectBox("Aquest lector té documents pendents de retornar.");
    control.press("Ctrl+F7");
    EXPECT_EQ(window("form_prestec2").text("Edit1"), laia);
}

TEST_F(OverdueControl, ACallRaisesWhatIsStillOpenAndUndoNeedsNoSharedLog) {
    auto control = openControl().press("Ctrl+T").shot("telephone");
    EXPECT_EQ(control.text("telefon1"), "938851234");
    for (const char* off : {"DBGrid1", "BtnSortir", "Label1", "Label2"}) EXPECT_FALSE(control.isEnabled(off)) << off;
    library.update("Prestecs.db", {{"retornat", "Si"}}, "nregistre=" + db::quoted(poems));
    control.press("Enter");
    EXPECT_EQ(levels(), "1000");
    EXPECT_THAT(control.column("DBGrid1", "Nº carnet"), ElementsAre(pere, laia));

    EXPECT_EQ(db::execute("UPDATE 'No_devolucions_auxiliar.db' SET autoindex=:theirs, n_avis='2'", {{"theirs", peres}}),
              1);
    EXPECT_FALSE(control.press("Ctrl+Z").isEnabled("BtnDesfer"));
    EXPECT_EQ(levels(), "0000");
}

TEST_F(OverdueControl, RenewalKeepsThePanelWhileLoansAreLeftAndIsUndone) {
    auto control = openControl().press("Ctrl+T").click("BtnProrrogar");
    EXPECT_EQ(control.text("Label14"), "Prorrogat !!");
    EXPECT_THAT(control.column("DBGrid2", "NºRegistre"), ElementsAre(poems));
    EXPECT_THAT(control.press("Ctrl+Z").column("DBGrid2", "Pgat."), ElementsAre("0/2", "0/2"));
    EXPECT_TRUE(control.isVisible("Panel2"));

    library.update("Prestecs.db", {{"retornat", "Si"}}, "dni=" + db::quoted(marta));
    expectBox("Aquest document no es pot prorrogar perque no està en préstec.");
    EXPECT_FALSE(control.click("BtnProrrogar").isVisible("Panel2"));
}

TEST_F(OverdueControl, LettersSkipAReaderWithoutATemplateAndOneUndoTakesAllBack) {
    changeReader(pere, {{"categoria", "Juvenil"}});
    library.update("Categories.db", {{"doc_retorn_de_prestecs", "\\cap.rtf"}}, "categoria='Juvenil'");
    // Laia's e-mail cannot be merged, but her letter still goes out, and her copy keeps no other reader's e-mail.
    changeReader(laia, {{"categoria", "Infantil"}});
    library.update("Categories.db", {{"e_doc_retorn_de_prestecs", "\\cap.rtf"}}, "categoria='Infantil'");
    expectBox("No es troba l'arxiu de Retorn de préstecs.rtf'");
    expectBox("No es troba l'arxiu de E-Retorn_de_préstecs.rtf'");
    auto control = openControl().press("Ctrl+I").shot("letter").click("BtnImprimir3");

    EXPECT_EQ(levels(), "1101");
    EXPECT_THAT(copies(), ElementsAre("Carta", "Carta"));
    EXPECT_THAT(db::texts("SELECT carta2 FROM 'Duplicats.db' WHERE dni=:dni", {{"dni", laia}}), ElementsAre(""));
    EXPECT_THAT(lastPrint(), testing::AllOf(Has("Laia"), Has("Bearn"), Not(Has("Sinera"))));
    control.press("Ctrl+Z");
    EXPECT_EQ(levels(), "0000");
}

TEST_F(OverdueControl, ALetterThatFailsOrIsCutShortIsNotCounted) {
    writeFile(applicationFolder() + "/Impressions", "a file in the folder's place");
    expectBox("No es pot crear la carpeta");
    auto control = openControl().press("Ctrl+I").press("Enter");
    EXPECT_EQ(levels(), "0000");
    EXPECT_TRUE(control.isEnabled("BtnSortir"));

    // All the letters are one preview: closed unprinted it counts none, printed it counts each.
    library.update("Personalitzacio.db", {{"pre_reclamacio", true}});
    expectWindow("form_vista_previa", [&](Window preview) {
        EXPECT_TRUE(control.press("Ctrl+D").isOpen());
        EXPECT_EQ(preview.text("Label1"), "Pàgina 1 de 3");
        preview.press("Esc");
    });
    control.press("Ctrl+I").click("BtnImprimir3");
    EXPECT_EQ(levels(), "0000");
    EXPECT_THAT(copies(), IsEmpty());

    QFile::remove(applicationFolder() + "/Impressions");
    expectWindow("form_vista_previa", [](Window preview) { preview.click("BtnImprimir").press("Esc"); });
    control.press("Ctrl+I").click("BtnImprimir3");
    EXPECT_EQ(levels(), "1111");
    EXPECT_THAT(copies(), ElementsAre("Carta", "Carta", "Carta"));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(pdfPageCount(printed[0]), 3);
}

TEST_F(OverdueControl, ARefusedAddressIsPassedOverButKeepsItsCopy) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    changeReader(pere, {{"e_correu", "refused@a.example"}});
    expectBox("No s'ha pogut enviar el missatge.");
    openControl().press("Ctrl+E").shot("mail").click("BtnEnviar_molts");

    EXPECT_EQ(levels(), "1101");
    EXPECT_THAT(copies(), ElementsAre("e-Mail", "e-Mail", "e-Mail"));
    EXPECT_THAT(server.received("body"), ElementsAre(Has("Data del préstec: 29/01/2025"), Has("Bearn")));
    EXPECT_THAT(server.received("disposition-notification-to"), testing::Each(""));
    EXPECT_EQ(form_kelpo->statusBar()->currentMessage(), "S'han enviat 2 missatges de correu electrònic.");
}

TEST_F(OverdueControl, AServerThatDiesEndsTheBatchWithOnlyWhatLeftRecorded) {
    const MailServer server({"--die-after", "1"});
    server.becomeTheLibrarysServer();
    expectBox("No s'ha pogut enviar el missatge.");
    expectBox("No hi ha connexió.");
    auto control = openControl().press("Ctrl+E").click("BtnEnviar_molts");
    EXPECT_EQ(levels(), "1100");
    EXPECT_THAT(control.column("DBGrid1", "Nº carnet"), ElementsAre(pere, laia));
    EXPECT_EQ(form_kelpo->statusBar()->currentMessage(), "S'ha enviat 1 missatge de correu electrònic.");
}

TEST_F(OverdueControl, ACopyIsReprintedSentToTodaysAddressAndUndoneWithoutGoingBelowZero) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    openControl().press("Ctrl+I").press("Enter").press("Ctrl+F4");
    library.lend(library.addDocument("D'avui"), marta);
    changeReader(marta, {{"e_correu", "nova@a.example"}});

    auto list = open("menu_duplicats").shot("one").press("Ctrl+I").press("Ctrl+E");
    EXPECT_EQ(pdfText(printed.first()), lastPrint());
    EXPECT_THAT(server.received("recipients"), ElementsAre("nova@a.example"));
    EXPECT_THAT(server.received("subject"), ElementsAre("Reclamació de préstecs"));
    EXPECT_THAT(server.received("body"), ElementsAre(Has("Data del préstec")));

    expectBox("Segur que voleu desfer aquest duplicat?", Yes);
    EXPECT_FALSE(list.click("BtnDesfer").isEnabled("BtnMenys"));
    EXPECT_EQ(levels(), "00000");
    EXPECT_EQ(library.loan(martas)["data_darrer_avis"], library.loan(martas)["datapreste"]);
    EXPECT_EQ(form_caratula->tasks().size(), 1);
}

}  // namespace
}  // namespace kelpo::test
