#include "platform/printing/printer.h"
#include "platform/system/files.h"
#include "shell/Unit_kelpo.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/menus.h"
#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

/// Today is 10/03/2025, a card is told 15 days ahead and greetings go out 3 days ahead.
class ReaderBatches : public ProgramTest {
protected:
    QString reader(const QString& name, const db::Params& columns) { return library.addReader("Vila", name, columns); }
    QString expiring(const QString& name, int days, const QString& address = {}) {
        return reader(name, {{"datarenova", today().addDays(days)}, {"e_correu", address}});
    }
    bool told(const QString& card) const { return library.reader(card)["avisrenova"].flag(); }
    QStringList copies(const QString& column = "reclamat") const {
        return db::texts("SELECT " + column + " FROM 'Duplicats.db' ORDER BY autoindex");
    }
    static void noServer() {
        saveSettings({{"e_correu_activat", true}, {"e_correu_host", "127.0.0.1"}, {"e_correu_port", 1}});
    }
    static QString status() { return form_kelpo->statusBar()->currentMessage(); }
};

TEST_F(ReaderBatches, ExpiringCardsAreMailedOrPrintedAndEachReaderIsToldOnce) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    const QString ona = expiring("Ona", 14, "ona@a.example"), pau = expiring("Pau", -10, "refused@a.example"),
                  nil = expiring("Nil", 14), laia = expiring("Laia", 15, "laia@a.example");
    const QString gone = expiring("Gone", 3);
    library.update("Lectors.db", {{"categoria", "Desapareguda"}}, "dni=" + db::quoted(gone));
    auto batch = open("menu_avis_de_carnet_caducat");
    EXPECT_EQ(batch.text("Label2"), "S'han detectat  3  lectors amb el carnet apunt de caducar");
    expectBox("No s'ha pogut enviar el missatge.");
    batch.shot().click("BtnEnviar_molts_Imprimir");

    EXPECT_FALSE(batch.isOpen());
    EXPECT_THAT(server.received("recipients"), ElementsAre("ona@a.example"));
    EXPECT_THAT(server.received("subject"), ElementsAre("Avís de carnet caducat"));
    EXPECT_THAT(server.received("body"), ElementsAre(Has("Ona")));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(lastPrint(), testing::AllOf(Has("Nil"), Not(Has("Ona"))));
    EXPECT_THAT(copies(), ElementsAre("", "", ""));
    EXPECT_THAT(copies("text"), testing::Each("Avis de carnet caducat"));
    EXPECT_TRUE(told(ona) && told(pau) && told(nil));
    EXPECT_FALSE(told(laia) || told(gone));
    EXPECT_EQ(status(), "S'ha enviat 1 missatge de correu electrònic.");

    auto again = open("menu_avis_de_carnet_caducat");
    EXPECT_EQ(again.text("Label2"), "S'han detectat  0  lectors amb el carnet apunt de caducar");
    for (const char* action : {"BtnVist", "BtnImprimir", "BtnEnviar_molts_Imprimir", "BtnEnviar_molts_Vist"})
        EXPECT_FALSE(again.isEnabled(action)) << action;
}

TEST_F(ReaderBatches, WithoutAServerNothingChangesAndALostOneStopsAtTheReaderItFailed) {
    const QString ona = expiring("Ona", 3, "ona@a.example"), pau = expiring("Pau", 3, "pau@a.example"),
                  nil = expiring("Nil", 3, "nil@a.example");
    noServer();
    expectBox("No hi ha connexió.");
    auto batch = open("menu_avis_de_carnet_caducat").click("BtnEnviar_molts_Vist");
    EXPECT_TRUE(batch.isOpen());
    EXPECT_TRUE(batch.isEnabled("BtnSortir") && batch.isEnabled("BtnEnviar_molts_Vist"));
    EXPECT_THAT(copies(), IsEmpty());
    EXPECT_FALSE(told(ona) || told(pau) || told(nil));

    const MailServer server({"--die-after", "1"});
    server.becomeTheLibrarysServer();
    expectBox("No s'ha pogut enviar el missatge.");
    expectBox("No hi ha connexió.");
    batch.click("BtnEnviar_molts_Vist");
    EXPECT_TRUE(told(ona));
    EXPECT_FALSE(told(pau) || told(nil));
    EXPECT_EQ(copies().size(), 1);
    EXPECT_EQ(batch.text("Label2"), "S'han detectat  2  lectors amb el carnet apunt de caducar");
    EXPECT_EQ(status(), "S'ha enviat 1 missatge de correu electrònic.");
}

TEST_F(ReaderBatches, AnUnreadableTemplateSkipsOnlyTheReaderWhoseChannelNeedsIt) {
    const QString ona = expiring("Ona", 3), pau = expiring("Pau", 3), nil = expiring("Nil", 3);
    library.update("Lectors.db", {{"categoria", "Juvenil"}}, "dni=" + db::quoted(pau));
    library.update("Categories.db", {{"doc_avis_carnet_caducat", "\\cap.rtf"}}, "categoria='Juvenil'");
    library.update("Lectors.db", {{"categoria", "Infantil"}}, "dni=" + db::quoted(nil));
    library.update("Categories.db", {{"e_doc_avis_carnet_caducat", "\\cap.rtf"}}, "categoria='Infantil'");
    expectBox("No es troba l'arxiu de Avis de carnet caducat.rtf'");
    expectBox("No es troba l'arxiu de E-avis de carnet caducat.rtf'");
    open("menu_avis_de_carnet_caducat").click("BtnImprimir");

    EXPECT_EQ(printed.size(), 2);
    EXPECT_THAT(pdfText(printed.last()), Has("Nil"));
    EXPECT_TRUE(told(ona) && told(nil));
    EXPECT_FALSE(told(pau));
    EXPECT_THAT(copies("carta2"), ElementsAre(Not(QString()), QString()));
}

TEST_F(ReaderBatches, APreviewedBatchIsOneDocumentThatRecordsItsReadersOnlyOncePrinted) {
    const QString ona = expiring("Ona", 3), pau = expiring("Pau", 4), nil = expiring("Nil", 5);
    library.update("Personalitzacio.db", {{"pre_canvi_categoria", true}});
    auto batch = open("menu_avis_de_carnet_caducat");
    expectWindow("form_vista_previa", [&](Window preview) {
        EXPECT_EQ(preview.text("Label1"), "Pàgina 1 de 3");
        EXPECT_FALSE(batch.isEnabled("BtnImprimir") || batch.isEnabled("BtnSortir"));
        batch.form().requestClose();
        EXPECT_TRUE(batch.isOpen());
        preview.press("Esc");
    });
    batch.click("BtnImprimir");
    EXPECT_TRUE(batch.isOpen());
    EXPECT_THAT(copies(), IsEmpty());
    EXPECT_FALSE(told(ona) || told(pau) || told(nil));
    EXPECT_TRUE(printed.isEmpty());

    expectWindow("form_vista_previa", [](Window preview) { preview.shot().click("BtnImprimir").press("Esc"); });
    batch.click("BtnImprimir");
    EXPECT_FALSE(batch.isOpen());
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(pdfPageCount(printed[0]), 3);
    EXPECT_THAT(pdfText(printed[0]), testing::AllOf(Has("Ona"), Has("Pau"), Has("Nil")));
    EXPECT_EQ(copies().size(), 3);
    EXPECT_TRUE(told(ona) && told(pau) && told(nil));
}

TEST_F(ReaderBatches, ARunCountsItsReadersAndStopsBetweenTwoKeepingThoseDone) {
    library.update("Categories.db", {{"enviar_felicitacio", true}}, "categoria='Adult'");
    const QString ona = reader("Ona", {{"dnaixement", date("10/03/1990")}});
    reader("Pau", {{"dnaixement", date("11/03/1985")}});
    reader("Nil", {{"dnaixement", date("12/03/1990")}});
    saveSettings({{"felicitats", date("10/03/2025")}});
    auto batch = open("menu_felicitacions_aniversari");
    QStringList seen;
    Printer::instance().wrotePdf.connect(&batch.form(), [&](const QString&) {
        auto progress = window("form_proces_en_curs");
        seen << progress.text("Label2");
        if (seen.size() == 2) progress.shot().click("BtnAturar");
    });
    batch.click("BtnImprimir");

    EXPECT_THAT(seen, ElementsAre("1 de 3", "2 de 3"));
    EXPECT_EQ(printed.size(), 2);
    EXPECT_THAT(copies(), ElementsAre("Carta", "Carta"));
    EXPECT_EQ(db::texts("SELECT dni FROM 'Duplicats.db' ORDER BY autoindex").first(), ona);
    // The first two days are done; the third is left for the next run.
    EXPECT_EQ(settings::felicitats(), date("12/03/2025"));
    EXPECT_TRUE(batch.isOpen());
    EXPECT_EQ(batch.text("Label2"), "S'han detectat  1  lectors que cal felicitar");
    EXPECT_FALSE(window("form_proces_en_curs").isOpen());
}

TEST_F(ReaderBatches, AChildWhoOutgrowsHisBandMovesAndIsToldOfHisNewCategorysLimit) {
    const auto child = [&](const QString& name, QDate birth, const db::Params& more = {}) {
        db::Params columns{{"categoria", "Infantil"}, {"dnaixement", birth}};
        columns.insert(columns.end(), more.begin(), more.end());
        return reader(name, columns);
    };
    const QString ona = child("Ona", today().addYears(-14)), pau = child("Pau", today().addYears(-14).addDays(1));
    const QString nil = child("Nil", today().addYears(-14), {{"deshabilit", true}});
    const QString old = child("Avi", today().addYears(-130));
    auto batch = open("menu_canvi_de_categoria");
    EXPECT_EQ(batch.text("Label3"), "1");
    // Each window is on its own: a second one counts alike.
    auto second = open("menu_canvi_de_categoria");
    EXPECT_EQ(second.text("Label3"), "1");
    second.click("BtnSortir");
    batch.shot().click("BtnImprimir");

    const auto category = [&](const QString& card) { return library.reader(card)["categoria"].text(); };
    EXPECT_EQ(category(ona), "Juvenil");
    EXPECT_EQ(category(pau), "Infantil");
    EXPECT_EQ(category(nil), "Infantil");
    EXPECT_EQ(category(old), "Infantil");
    EXPECT_THAT(lastPrint(), testing::AllOf(Has("Juvenil"), Has("6")));
    EXPECT_THAT(copies(), ElementsAre("Carta"));
    EXPECT_THAT(copies("text"), ElementsAre("Canvi de categoria"));
    EXPECT_EQ(open("menu_canvi_de_categoria").text("Label3"), "0");
}

TEST_F(ReaderBatches, WithoutAServerNoCategoryChanges) {
    const QString ona = reader("Ona", {{"categoria", "Infantil"}, {"dnaixement", today().addYears(-15)}});
    noServer();
    expectBox("No hi ha connexió.");
    open("menu_canvi_de_categoria").click("BtnEnviar_molts_Vist");
    EXPECT_EQ(library.reader(ona)["categoria"].text(), "Infantil");

    open("menu_canvi_de_categoria").click("BtnVist");
    EXPECT_EQ(library.reader(ona)["categoria"].text(), "Juvenil");
    EXPECT_THAT(copies(), IsEmpty());
}

TEST_F(ReaderBatches, BirthdaysAreGreetedByMailOrLetterAndTheDayOnlyMovesOn) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    library.update("Categories.db", {{"enviar_felicitacio", true}}, "categoria='Adult'");
    const QString ona = reader("Ona", {{"dnaixement", date("12/03/1990")}, {"e_correu", "ona@a.example"}});
    reader("Pau", {{"dnaixement", date("10/03/1985")}});
    reader("Nil", {{"dnaixement", date("13/03/1990")}});
    saveSettings({{"felicitats", {}}});
    auto batch = open("menu_felicitacions_aniversari");
    EXPECT_EQ(batch.text("Label2"), "S'han detectat  2  lectors que cal felicitar");
    batch.shot().click("BtnEnviar_molts_Imprimir");

    EXPECT_THAT(server.received("subject"), ElementsAre("Felicitació d'aniversari"));
    EXPECT_THAT(server.received("recipients"), ElementsAre("ona@a.example"));
    EXPECT_THAT(lastPrint(), Has("Pau"));
    EXPECT_THAT(copies(), ElementsAre("Carta", "e-Mail"));
    EXPECT_EQ(settings::felicitats(), date("13/03/2025"));
    EXPECT_EQ(db::texts("SELECT dni FROM 'Duplicats.db' WHERE reclamat='e-Mail'"), QStringList{ona});

    // Nothing left in those days; and a date ahead of the walk stays where it is.
    auto again = open("menu_felicitacions_aniversari");
    EXPECT_EQ(again.text("Label2"), "S'han detectat  0  lectors que cal felicitar");
    again.click("BtnSortir");
    saveSettings({{"felicitats", date("20/03/2025")}});
    open("menu_felicitacions_aniversari").click("BtnSortir");
    EXPECT_EQ(settings::felicitats(), date("20/03/2025"));
}

TEST_F(ReaderBatches, TheCoversTasksOpenTheirWindows) {
    const std::pair<QString, QString> windows[] = {{tasks::notifyExpiringCards, "form_avis_de_carnet_caducat"},
                                                   {tasks::changeCategories, "form_canvi_de_categoria"},
                                                   {tasks::greetBirthdays, "form_felicitacions_aniversari"}};
    for (const auto& [task, name] : windows) {
        runTask(task);
        EXPECT_TRUE(window(name).isOpen()) << name.toStdString();
    }
    EXPECT_TRUE(menus().item("menu_avis_de_carnet_caducat").isHeld());
    EXPECT_TRUE(menus().item("menu_felicitacions_aniversari").isHeld());
    EXPECT_FALSE(menus().item("menu_canvi_de_categoria").isHeld());
}

}  // namespace
}  // namespace kelpo::test
