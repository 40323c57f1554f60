#include <QClipboard>

#include "schema/schema.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Listings : public ProgramTest {
protected:
    Listings() { library.update("Lectors.db", {{"notes", "Anònim"}, {"avisos", "Anònim"}}, "dni='0000000000'"); }

    Window chooser = open("menu_llistats");

    void print(const QString& item) { chooser.choose("RadioGroup1", item).press("Ctrl+I"); }
};

TEST_F(Listings, EachListingPrintsItsOwnRowsAndTotalButNeverTheAnonymousReader) {
    const QString marta =
        library.addReader("Puig", "Marta", {{"datarenova", date("01/01/2023")}, {"notes", "Ulleres"}});
    const QString joan = library.addReader("Abad", "Joan",
                                           {{"datasancio", date("20/03/2025")},
                                            {"deshabilit", true},
                                            {"avisos", "Deu una quota"},
                                            {"notes", "Carnet perdut"},
                                            {"categoria", "Infantil"}});
    const QString novel = library.addDocument("Solitud", {{"signatura", "N RUS"}});
    const QString late = library.addDocument("Aloma", {{"signatura", "N ROD"}, {"revisio", true}});
    library.lend(novel, marta);
    library.lend(late, joan, {{"dataretorn", date("01/03/2025")}});
    library.lend(library.addDocument("Marcat"), joan, {{"dataretorn", date("01/01/2025")}, {"avismoros", true}});

    const struct {
        QString item;
        QStringList shown, hidden;
    } cases[] = {
        {"Documents en préstec.",
         {"Llistat de docs. en préstec", novel + " Solitud " + marta + " Puig, Marta 31/03/2025", late + " Aloma",
          "Total documents en préstec: 2"},
         {"Marcat"}},
        {"Documents en revisió.",
         {"Documents en revisió", late + " Aloma N ROD", "Total documents en revisió: 1"},
         {"Solitud"}},
        {"Lectors deshabiblitats.",
         {joan + " Abad, Joan Carnet perdut", "Total lectors deshabilitats: 1"},
         {"Anònim", "Puig"}},
        {"Lectors sancionats.",
         {"Sanscionat fins:", joan + " Abad, Joan 20/03/2025", "Total lectors sancionats: 1"},
         {"Puig"}},
        {"Lectors amb carnet caducat.",
         {"Caducat des del dia:", marta + " Puig, Marta 01/01/2023", "Total lectors caducats: 1"},
         {"Abad"}},
        {"Lectors amb notes i avisos.",
         {"DNI: " + marta, "Nom: Puig, Marta Notes: Ulleres",
          "Nom: Abad, Joan Notes: Carnet perdut Avisos: Deu una quota"},
         {"Anònim", "Total"}},
        {"Retards de devolucions (Excepte morosos).",
         {"Llistat docs. no retornats", "Abad, Joan " + joan + ' ' + late + " N ROD 01/03/2025 Aloma",
          "Total documents: 1"},
         {"Marcat", "Solitud"}},
    };
    chooser.shot();
    for (const auto& [item, shown, hidden] : cases) {
        SCOPED_TRACE(item.toStdString());
        print(item);
        const QString page = lastPrint();
        for (const QString& text : shown) EXPECT_THAT(page, Has(text));
        for (const QString& text : hidden) EXPECT_THAT(page, Not(Has(text)));
    }
    EXPECT_THAT(barcodesIn(printed[4]), ElementsAre(marta));

    chooser.choose("DBLookupComboBox1", "Infantil");
    print("Lectors amb categoria:");
    EXPECT_THAT(lastPrint(), Has("Llistat lectors amb categoria Infantil"));
    EXPECT_THAT(lastPrint(), Has("Total lectors Infantil: 1"));
}

TEST_F(Listings, ReadersComeInTheDictionaryOrderOfTheirNamesAndThenOfTheirCards) {
    const QString higherCard = library.addReader("Ramon", "Joan", {{"dni", "9000000000"}, {"notes", "Llibre mullat"}});
    const QString accented = library.addReader("Òdena", "Pau", {{"notes", "Ulleres"}});
    const QString plain = library.addReader("Oller", "Maria", {{"avisos", "Deu una quota"}});
    const QString lowerCard = library.addReader("Ramon", "Joan", {{"notes", "Carnet perdut"}});
    print("Lectors amb notes i avisos.");
    const QString page = lastPrint();
    qsizetype previous = -1;
    for (const QString& card : {accented, plain, lowerCard, higherCard}) {
        SCOPED_TRACE(card.toStdString());
        const qsizetype at = page.indexOf("DNI: " + card);
        EXPECT_GT(at, previous);
        previous = at;
    }
}

TEST_F(Listings, AnEmptyListingSaysSoAndPrintsNothing) {
    const std::pair<QString, QString> cases[] = {
        {"Documents en préstec.", "No hi ha documents en préstec"},
        {"Documents en revisió.", "No hi ha documents en revisió"},
        {"Lectors deshabiblitats.", "No hi ha lectors deshabilitats"},
        {"Lectors sancionats.", "No s'han trobat lectors sancionats"},
        {"Lectors amb carnet caducat.", "No hi ha lectors amb el CARNET CADUCAT"},
        {"Lectors amb categoria:", "No s'han trobat lectors amb la categoria sel·lecionada"},
        {"Lectors amb notes i avisos.", "No s'han trobat lectors amb notes o avisos"},
        {"Retards de devolucions (Excepte morosos).", "No i ha retards en les devolucions"},
        {"Retards excesius de devolucions (Morosos).", "No hi ha retards excesius"},
    };
    library.update("Lectors.db", {{"notes", {}}, {"avisos", {}}});
    for (const auto& [item, message] : cases) {
        expectBox(message);
        print(item);
    }
    EXPECT_THAT(printed, IsEmpty());
}

TEST_F(Listings, LongExpiredCardsGoBackWholeYearsAndReadersOfOneSurnameStayApart) {
    library.addReader("Puig", "Marta", {{"datarenova", date("09/03/2023")}});
    library.addReader("Puig", "Pere", {{"datarenova", date("10/03/2023")}});
    saveSettings({{"mida_lectors_caducats", 2}});
    print("Lectors amb el carnet caducat des de fa molt temps.");
    EXPECT_THAT(lastPrint(), Has("Total lectors caducats: 1"));
    EXPECT_THAT(lastPrint(), Not(Has("Pere")));

    saveSettings({{"mida_lectors_caducats", 0}});
    print("Lectors amb el carnet caducat des de fa molt temps.");
    EXPECT_THAT(lastPrint(), Has("Puig, Marta 09/03/2023 "
                                 "0000000002"));
    EXPECT_THAT(lastPrint(), Has("Total lectors caducats: 2"));

    for (const QString reader : {"0000000001", "0000000002"})
        library.lend(library.addDocument("Llibre de " + reader), reader, {{"dataretorn", date("01/03/2025")}});
    print("Retards de devolucions (Excepte morosos).");
    EXPECT_THAT(lastPrint(), Has("Puig, Marta 0000000001 LLI000001"));
    EXPECT_THAT(lastPrint(), Has("Puig, Pere 0000000002 LLI000002"));
}

TEST_F(Listings, TheNewestDocumentsAreTheTwentyOfThisRunNewestFirstAlsoOnTheClipboard) {
    for (int day = 1; day <= 25; ++day)
        library.addDocument(QString("Novetat %1").arg(day), {{"dataalta", QDate(2025, 1, day)},
                                                             {"signatura", day % 2 ? "N ROD" : "I'AB"},
                                                             {"autor", "Rodoreda, Mercè"},
                                                             {"editorial", "Club"},
                                                             {"ciutat", "Barcelona"},
                                                             {"anys", "1962"}});
    const QString older = library.addDocument("Un altre", {{"dataalta", date("01/01/2020")}});
    db::insert("Novetatsauxiliar.db", {{"nregistre", older}});

    EXPECT_FALSE(chooser.isEnabled("BtnCopiar"));
    print("Darreres novetats amb al signatura:");
    QString page = lastPrint();
    EXPECT_THAT(page, Has("Darreres novetats"));
    EXPECT_THAT(page, Has("Novetat 25 Rodoreda, Mercè N ROD Club; ; Barcelona 1962 Novetat 24"));
    EXPECT_EQ(page.count("Novetat"), 20);
    EXPECT_EQ(pdfPageCount(printed.last()), 1);
    EXPECT_THAT(page, Not(Has("Novetat 5 ")));
    EXPECT_THAT(page, Not(Has("Un altre")));

    chooser.type("Edit1", "i'a");
    print("Darreres novetats amb al signatura:");
    EXPECT_EQ(lastPrint().count("Novetat"), 12);

    chooser.click("BtnCopiar");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(
        copied.startsWith("Títol: Novetat 24\r\nSubtítol: \r\nAutor: Rodoreda, Mercè\r\nCiutat: Barcelona\r\n"
                          "Editorial: Club\r\nAny: 1962\r\nCol·lecció: \r\nN Col·lecció: \r\n"
                          "Signatura: I'AB\r\nIdioma: \r\nNRegistre: LLI000024\r\nSuport: Llibre\r\n\r\n"
                          "Títol: Novetat 22\r\n"));
    EXPECT_EQ(copied.count("\r\n"), 12 * 13);

    chooser.type("Edit1", "X");
    expectBox("No s'han trobat documents");
    chooser.click("BtnCopiar");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    print("Darreres novetats amb al signatura:");
    EXPECT_THAT(lastPrint(), Has("Darreres novetats"));

    chooser.choose("RadioGroup1", "Documents en revisió.");
    EXPECT_FALSE(chooser.isEnabled("BtnCopiar"));
}

}  // namespace
}  // namespace kelpo::test
