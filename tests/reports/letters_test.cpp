#include "platform/system/files.h"
#include "reports/cards.h"
#include "reports/letters/letter.h"
#include "reports/letters/mail.h"
#include "reports/letters/notices.h"
#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Letters : public ProgramTest {
protected:
    static QString merged(const QString& text, const MergeValues& values) {
        QTextDocument document(text);
        CombinarPlantilla(document, values);
        return plainText(document);
    }

    const db::Records loans{db::Record::of({{"titol", "Solitud"},
                                            {"nregistre", "LLI000007"},
                                            {"suport", "Llibre"},
                                            {"datapreste", date("03/02/2025")},
                                            {"dataretorn", date("24/02/2025")},
                                            {"datareserv", date("01/02/2025")}})};
    const QString marta = library.addReader("Puig Vila", "Marta",
                                            {{"nom2", "Pere"},
                                             {"cognoms2", "Puig"},
                                             {"adreça12", "Carrer Nou, 2"},
                                             {"codiposta2", "17001"},
                                             {"poblacio2", "Girona"},
                                             {"segonnom", {}},
                                             {"segonadres", {}}});
};

TEST_F(Letters, SecondNameAndAddressFollowTheirFlagsAndForeignTagsStay) {
    const QString text =
        "<nom>/<nom2> <cognoms2>, <ADREÇA1> <cp> <poblacio> <barres> <maximdocs> <avui> [<paraula_clau>] <docs>";
    EXPECT_EQ(merged(text, readerValues(readerWithCategory(marta))),
              "Marta/Marta Puig Vila, Carrer Major, 1 08500 Vic *0000000001* 8 10/03/2025 [] <docs>");
    library.update("Lectors.db", {{"segonnom", true}, {"segonadres", true}});
    EXPECT_THAT(merged(text, readerValues(readerWithCategory(marta))),
                Has("Marta/Pere Puig, Carrer Nou, 2 17001 Girona"));
}

TEST_F(Letters, DocumentListsHaveTheirThreeLayouts) {
    using enum DocumentLayout;
    const auto list = [&](DocumentLayout layout) {
        return merged("<totaldocs>:<docs>", withDocuments({}, loans, layout));
    };
    const QString head = "1:Títol: Solitud\nNº de registre: LLI000007";
    EXPECT_EQ(list(ReminderLetter),
              head + "   Suport: Llibre\nData de préstec: 03/02/2025   Data de retorn: 24/02/2025\n\n");
    EXPECT_EQ(list(ReminderMail),
              head + "\nSuport: Llibre\nData del préstec: 03/02/2025\nData de retorn: 24/02/2025\n\n");
    EXPECT_EQ(list(Reservation), head + "\nSuport: Llibre\nData de la reserva: 01/02/2025\n\n");
    EXPECT_EQ(merged("<totaldocs>:<docs>", withDocuments({}, {}, Reservation)), "0:");
}

TEST_F(Letters, EveryShippedNoticeIsFullyMergedAndPrintsWithABarcode) {
    const db::Record reader = readerWithCategory(marta);
    for (const NoticeKind* kind :
         {&notices::birthday, &notices::categoryChange, &notices::expiringCard, &notices::overdueReminder}) {
        MergeValues values = readerValues(reader);
        if (kind == &notices::overdueReminder) values = withDocuments(values, loans, DocumentLayout::ReminderLetter);
        const Notice notice(*kind, reader, values, values);
        EXPECT_THAT(plainText(*notice.letter) + plainText(*notice.mail), Not(Has("<")));
        printLetter(kind->purpose, *notice.letter, false);
        EXPECT_THAT(lastPrint(), Has("Marta Puig Vila"));
    }
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre(marta));
}

TEST_F(Letters, AnUnreadableTemplateGivesItsMessageNoTextAndAnEmptyMemo) {
    writeFile(applicationFolder() + "/E_Documents/E-Felicitacio.rtf", "{\\rtf1 tallat");
    const db::Record reader = readerWithCategory(marta);
    expectBox("No es troba l'arxiu de E-felicitacio.rtf'");
    const Notice notice(notices::birthday, reader, readerValues(reader), readerValues(reader));
    EXPECT_FALSE(notice.mail);

    DesarDuplicat(notice, "Carta");
    const db::Record copy =
        db::first("SELECT * FROM 'Duplicats.db' WHERE text=\"Felicitació d'aniversari\" AND carta2 IS NULL");
    EXPECT_EQ(plainText(*readRtf(copy["carta1"].text().toLatin1())), plainText(*notice.letter));
}

TEST_F(Letters, AMailRunGoesOnAfterARefusalAndKeepsItsSubjectAcrossAnother) {
    std::optional<MailServer> server(std::in_place);
    server->becomeTheLibrarysServer();
    QLabel status;
    EXPECT_TRUE(MailRun::perform("Primer", MailRun::NoReceipt, &status, [&](MailRun& run) {
        expectBox("No s'ha pogut enviar el missatge. Comproveu la connexió de la xarxa");
        EXPECT_FALSE(run.EnviarMissatge("refused@a.example", "text"));
        MailRun::perform("Segon", MailRun::AskForReceipt, nullptr,
                         [](MailRun& other) { other.sendOrThrow("b@a.example", "text"); });
        EXPECT_TRUE(run.EnviarMissatge("a@a.example", "text"));
    }));
    EXPECT_THAT(server->received("subject"), ElementsAre("Segon", "Primer"));
    EXPECT_THAT(server->received("disposition-notification-to"), ElementsAre("biblioteca@vila.example", ""));

    server.reset();
    expectBox("No hi ha connexió. Comproveu la connexió de la xarxa");
    EXPECT_FALSE(MailRun::perform("Tercer", MailRun::NoReceipt, &status, [](MailRun&) { FAIL(); }));
    EXPECT_EQ(status.text(), "Desconnectat.");
}

TEST_F(Letters, AMailRunKeepsOneSessionAcrossARefusedAddressAndConnectsAgainOnlyAfterALostOne) {
    const MailServer server;
    server.becomeTheLibrarysServer();
    EXPECT_TRUE(MailRun::perform("Avís", MailRun::NoReceipt, nullptr, [this](MailRun& run) {
        for (const char* address : {"a@a.example", "refused@a.example", "b@a.example"}) {
            run.preparing();
            if (QString(address).startsWith("refused")) expectBox("No s'ha pogut enviar el missatge");
            run.EnviarMissatge(address, "text");
        }
    }));
    EXPECT_THAT(server.received("recipients"), ElementsAre("a@a.example", "b@a.example"));
    EXPECT_EQ(server.connections(), 1);

    const MailServer dying({"--die-after", "1"});
    dying.becomeTheLibrarysServer();
    expectBox("No s'ha pogut enviar el missatge");
    expectBox("No hi ha connexió");
    EXPECT_FALSE(MailRun::perform("Avís", MailRun::NoReceipt, nullptr, [](MailRun& run) {
        for (const char* address : {"a@a.example", "b@a.example", "c@a.example"}) {
            run.preparing();
            run.EnviarMissatge(address, "text");
        }
    }));
    EXPECT_THAT(dying.received("recipients"), ElementsAre("a@a.example"));
    EXPECT_EQ(dying.connections(), 1);
}

TEST_F(Letters, TheCheckerPreviewsByTypeAndMailsOnlyTheLibrary) {
    auto checker = open("menu_comprovador_de_documents");
    willChoose(applicationFolder() + "/Documents/Catala/Retorn de prestecs.rtf");
    expectWindow("form_vista_previa", [](Window preview) { preview.shot("letter").press("Ctrl+I").press("Esc"); });
    checker.click("BtnObrir").press("Ctrl+I");
    EXPECT_THAT(lastPrint(), Has("<docs>"));

    expectBox("no teniu el correu electrònic activat");
    EXPECT_FALSE(checker.choose("RadioGroup1", "Correu electrònic").isEnabled("BtnEnviar"));
    const MailServer server;
    server.becomeTheLibrarysServer();
    checker.choose("RadioGroup1", "Correu electrònic").choose("RadioGroup2", "Retorn de préstecs").click("BtnEnviar");
    EXPECT_THAT(server.received("recipients"), ElementsAre("biblioteca@vila.example"));
    EXPECT_THAT(server.received("body"), ElementsAre(Has("Mecanoscrit del segon origen")));

    expectBox("No es pot llegir l'arxiu");
    checker.type("Edit1", "/cap.rtf").click("BtnEnviar");
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(Letters, TheChooserPrintsItsCopiesAndACardScans) {
    auto chooser = open("menu_sollicituts_de_carnets");
    EXPECT_FALSE(menuEnabled("menu_punt_de_llibre"));
    chooser.type("Edit1", "3").press("Ctrl+I");
    lastPrint();
    EXPECT_EQ(pdfPageCount(printed.last()), 3);
    chooser.choose("RadioGroup1", "Sol·licitud de carnet de lector.").press("Ctrl+I");
    EXPECT_EQ(lastPrint().count("Signatura"), 3);

    Tform_llistat_carnets2{
        library.reader(library.addReader("Fàbregas i Domènech-Armengol", "Montserrat", {{"dni", "12345678 T"}}))}
        .print();
    EXPECT_THAT(lastPrint(), Has("Fàbregas i Domènech-Armengol"));
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre("12345678 T"));
}

}  // namespace
}  // namespace kelpo::test
