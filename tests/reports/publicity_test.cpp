#include <QUrl>

#include "platform/system/files.h"
#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

const QByteArray publicityRtf =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fnil 3 of 9 Barcode;}})"
    "\n\\pard\\li5400 {\\b <nom2> <cognoms2>}\\par\n\\pard\\li5400 <adre\\'e7a1>\\par\n"
    "\\pard\\sa240 Benvolgut, benvolguda <NOM>: dissabte hi ha contes a la biblioteca.\\par\n"
    "\\pard\\qr {\\f1\\fs48 <barres>}\\par\n}";

class Publicity : public ProgramTest {
protected:
    Publicity() {
        writeFile(letter, publicityRtf);
        writeFile(mail, "{\\rtf1\\ansi Hola <nom>, dissabte hi ha contes.\\par}");
    }

    QString reader(const QString& surname, const QString& address, const db::Params& more = {}) {
        db::Params columns{{"e_correu", address.isEmpty() ? db::Value() : db::Value(address)}};
        columns.insert(columns.end(), more.begin(), more.end());
        return library.addReader(surname, surname == "Duran" ? "Pol" : "Ona", columns);
    }
    Window window() {
        auto publicity = open("menu_publicitat");
        willChoose(letter);
        publicity.click("BtnObrir1");
        return publicity;
    }
    QStringList printedNames() const {
        QStringList names;
        for (const QString& pdf : printed) names << pdfText(pdf).section(' ', 1, 1);
        return names;
    }

    const QString letter = applicationFolder() + "/Documents/Catala/Prova.rtf",
                  mail = applicationFolder() + "/E_Documents/E-Prova.rtf";
};

TEST_F(Publicity, TheGroupGetsOneLetterEachMergedFromTheChosenTemplate) {
    reader("Vila", {});
    reader("Abad", {}, {{"deshabilit", true}, {"categoria", "Infantil"}});
    reader("Puig", {}, {{"publicitat", true}});
    reader("Serra", {}, {{"categoria", "Desconeguda"}});
    auto publicity = open("menu_publicitat");
    EXPECT_FALSE(publicity.isEnabled("BtnImprimir") || publicity.isEnabled("Edit2"));
    willChoose(letter);
    publicity.shot().click("BtnObrir1");
    EXPECT_TRUE(publicity.isEnabled("BtnImprimir"));
    EXPECT_FALSE(publicity.isEnabled("BtnEnviar_molts_Imprimir"));

    publicity.press("Ctrl+I");
    EXPECT_THAT(printedNames(), ElementsAre("Abad", "Vila"));
    EXPECT_THAT(pdfText(printed[0]), Has("Ona Abad Carrer Major, 1 Benvolgut, benvolguda Ona: dissabte"));
    EXPECT_THAT(barcodesIn(printed[0]), ElementsAre("0000000002"));

    publicity.click("CheckBox1").choose("ComboBox2", "Habilitats").press("Ctrl+I");
    EXPECT_THAT(printedNames().mid(2), ElementsAre("Puig", "Vila"));
    publicity.choose("ComboBox3", "Vila").choose("ComboBox4", "Abad");
    expectBox("No hi han lectors que compleixin amb els criteris establerts");
    publicity.press("Ctrl+I");

    publicity.choose("ComboBox3", "Abad").choose("ComboBox4", "Vila").type("Edit1", "/cap.rtf");
    expectBox("No es troba l'arxiu de publicitat.rtf' o està bloquejat per un altre usuari");
    publicity.press("Ctrl+I");
    EXPECT_EQ(printed.size(), 4);
    publicity.type("Edit1", "");
    EXPECT_FALSE(publicity.isEnabled("BtnImprimir"));
}

TEST_F(Publicity, WithThePreviewOnTheGroupsLettersAreOneDocument) {
    reader("Vila", {});
    reader("Abad", {});
    library.update("Personalitzacio.db", {{"pre_publicitat", true}});
    expectWindow("form_vista_previa", [](Window preview) {
        EXPECT_EQ(preview.text("Label1"), "Pàgina 1 de 2");
        preview.click("BtnImprimir").press("Esc");
    });
    window().press("Ctrl+I");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(pdfPageCount(printed[0]), 2);
    EXPECT_THAT(pdfText(printed[0]), testing::AllOf(Has("Ona Abad"), Has("Ona Vila")));
}

TEST_F(Publicity, TheShippedTemplateSavedByAWordProcessorMergesAndPrintsTheSame) {
    reader("Vila", {});
    const QString shipped = applicationFolder() + "/Documents/Catala/Publicitat.rtf";
    const QTemporaryDir folder;
    runTool("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toEncoded(),
                        "--headless", "--convert-to", "rtf", "--outdir", folder.filePath("out"), shipped});
    const QString rewritten = folder.filePath("out/Publicitat.rtf");
    ASSERT_TRUE(readFile(rewritten).contains("LibreOffice"));

    auto publicity = open("menu_publicitat");
    publicity.type("Edit1", shipped).press("Ctrl+I");
    publicity.type("Edit1", rewritten).press("Ctrl+I");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_THAT(lastPrint(), Has("Ona Vila Carrer Major, 1 08500 Vic"));
    EXPECT_THAT(lastPrint(), Not(Has("<")));
    EXPECT_EQ(pdfText(printed[1]), pdfText(printed[0]));
    EXPECT_THAT(barcodesIn(printed[1]), ElementsAre("0000000001"));
}

TEST_F(Publicity, MailGoesPastARefusedAddressAndPaperOnlyToThoseWithoutOne) {
    reader("Abad", "abad@a.example");
    reader("Bosch", "refused@a.example");
    reader("Duran", {});
    const MailServer server;
    server.becomeTheLibrarysServer();
    auto publicity = window();
    publicity.type("Edit2", mail);

    expectBox("No s'ha pogut enviar el missatge");
    publicity.click("BtnEnviar_molts");
    EXPECT_THAT(server.received("recipients"), ElementsAre("abad@a.example"));
    EXPECT_THAT(server.received("subject"), ElementsAre("Informació"));
    EXPECT_THAT(server.received("body"), ElementsAre(Has("Hola Ona, dissabte hi ha contes.")));
    EXPECT_THAT(printed, IsEmpty());
    EXPECT_EQ(publicity.text("Label10"), "Desconnectat.");

    expectBox("No s'ha pogut enviar el missatge");
    publicity.click("BtnEnviar_molts_Imprimir");
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_THAT(printedNames(), ElementsAre("Duran"));
}

TEST_F(Publicity, ALostServerEndsTheRunAndTheRestGetNothing) {
    for (const QString surname : {"Abad", "Bosch", "Costa"}) reader(surname, surname.toLower() + "@a.example");
    reader("Duran", {});
    const MailServer server({"--die-after", "1"});
    server.becomeTheLibrarysServer();
    auto publicity = window();
    publicity.type("Edit2", mail);

    expectBox("No s'ha pogut enviar el missatge");
    expectBox("No hi ha connexió. Comproveu la connexió de la xarxa");
    publicity.click("BtnEnviar_molts_Imprimir");
    EXPECT_THAT(server.received("recipients"), ElementsAre("abad@a.example"));
    EXPECT_THAT(printed, IsEmpty());
    EXPECT_TRUE(publicity.isEnabled("BtnEnviar_molts_Imprimir") && publicity.isEnabled("BtnSortir"));
}

}  // namespace
}  // namespace kelpo::test
