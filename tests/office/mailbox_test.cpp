#include "support/program_test.h"

namespace kelpo::test {
namespace {

class LettersToTheDirector : public ProgramTest {
protected:
    /// Fills the letter window and sends it; its boxes must be announced first.
    static void write(Window& letter, const QString& title, bool waits, const QString& card,
                      const QString& keyword = {}) {
        letter.type("Edit1", title).type("Memo1", "Sr /Sra Director/a:\n\nVoldria més novel·la negra.");
        if (letter.isChecked("CheckBox1") != waits) letter.click("CheckBox1");
        letter.type("Edit2", card);
        if (!keyword.isEmpty()) letter.type("Edit3", keyword);
        letter.click("BtnEnviar");
    }

    static db::Record stored(const QString& title) {
        return db::first("SELECT * FROM 'Cartesdirector.db' WHERE titol=:titol", {{"titol", title}});
    }

    static void post(const QString& title, bool waits, const QString& card, bool read = false, bool answered = false) {
        db::insert("Cartesdirector.db", {{"data", today()},
                                         {"titol", title},
                                         {"text", "Text de: " + title},
                                         {"esperaresposta", waits},
                                         {"dni", card},
                                         {"llegida", read},
                                         {"contestada", answered}});
    }

    const QString marta = library.addReader("Puig", "Marta", {{"dni", "A1"}, {"paraula_clau", "BCDE"}});
    const QString sent = "La vostra carta ha estat enviada. Gràcies";
    const QString notAnswered = "La vostra carta ha estat enviada, però no serà contestada. Gràcies";
    const QString wrongCard = "El nº del carnet no és correcta i per tant la vostra carta no podrà ser contestada";
};

TEST_F(LettersToTheDirector, ALetterIsStoredAsTypedAndAnAnswerNeedsAReadersCard) {
    const QString longTitle = QString("Sobre l'horari d'estiu de la sala infantil, ").repeated(5).left(200);
    struct Case {
        QString title;
        bool waits;
        QString card;
        bool asked, storedWaiting;
    };
    for (const Case& each :
         {Case{longTitle, true, "a1", false, true}, Case{"Sense resposta", false, "ZZ9", false, false},
          Case{"Carnet d'un altre", true, "ZZ9", true, false}, Case{"Sense carnet", true, "", true, false}}) {
        SCOPED_TRACE(each.title.toStdString());
        auto letter = open("menu_cartes_al_director");
        EXPECT_FALSE(menuEnabled("menu2_cartes"));
        if (each.asked) expectBox(wrongCard, Yes);
        expectBox(each.asked ? notAnswered : sent);
        write(letter, each.title, each.waits, each.card);
        EXPECT_FALSE(letter.isOpen());

        const db::Record row = stored(each.title);
        ASSERT_TRUE(row);
        EXPECT_EQ(row["titol"].text().size(), each.title.size());
        EXPECT_EQ(row["text"], "Sr /Sra Director/a:\n\nVoldria més novel·la negra.");
        EXPECT_EQ(row["dni"], each.card.toUpper());
        EXPECT_EQ(row["esperaresposta"].flag(), each.storedWaiting);
        EXPECT_FALSE(row["llegida"].flag() || row["contestada"].flag());
        EXPECT_EQ(row["data"].date(), today());
    }
    EXPECT_TRUE(menuEnabled("menu_cartes_al_director"));
}

TEST_F(LettersToTheDirector, NoToTheQuestionOrAFailedSaveKeepsTheLetterAsWritten) {
    auto letter = open("menu_cartes_al_director").shot();
    expectBox(wrongCard, No);
    write(letter, "Préstec interbibliotecari", true, "ZZ9");
    EXPECT_TRUE(letter.isOpen());
    EXPECT_EQ(library.count("Cartesdirector.db"), 0);

    db::execute("DROP TABLE 'Cartesdirector.db'");
    expectBox("No es pot enviar la carta. Poseu-vos en contacta amb el responsable de la biblioteca");
    letter.click("CheckBox1").click("BtnEnviar");
    ASSERT_TRUE(letter.isOpen());
    EXPECT_EQ(letter.text("Edit1"), "Préstec interbibliotecari");
    EXPECT_EQ(letter.text("Memo1"), "Sr /Sra Director/a:\n\nVoldria més novel·la negra.");
}

TEST_F(LettersToTheDirector, InTheReaderModeOnlyTheCardsKeywordGetsAnAnswer) {
    saveSettings({{"m2_cartes", true}});
    enterReaderMode();
    for (const auto& [keyword, waits] : {std::pair{"QOZ", false}, {"' OR ''='", false}, {"BCDE", true}}) {
        auto letter = open("menu2_cartes");
        if (waits) {
            expectBox(sent);
        } else {
            expectBox(wrongCard, Yes);
            expectBox(notAnswered);
        }
        write(letter, QString("Amb la clau ") + keyword, true, marta, keyword);
        EXPECT_EQ(stored(QString("Amb la clau ") + keyword)["esperaresposta"].flag(), waits) << keyword;
    }
}

class Mailbox : public LettersToTheDirector {
protected:
    Mailbox() {
        post("Horaris", false, "");
        post("Wifi", true, marta);
        post("Carnet perdut", true, "ZZ9");
        post("Ja llegida", false, "", true);
        post("Ja contestada", true, marta, true, true);
        post("Anònima", true, "0000000000", true);
    }
};

TEST_F(Mailbox, ReadingAnsweringAndDeletingMoveLettersBetweenTheTwoLists) {
    auto box = open("menu_bustia_cartes_al_director");
    EXPECT_FALSE(menuEnabled("menu_bustia_cartes_al_director"));
    EXPECT_THAT(box.column("DBGrid1", "Títol"), ElementsAre("Horaris", "Wifi", "Carnet perdut", "Anònima"));
    EXPECT_EQ(box.text("Label2"), "Total Cartes: 4");
    EXPECT_EQ(box.text("DBMemo1"), "Text de: Horaris");
    EXPECT_FALSE(box.isEnabled("BtnAvisos"));

    // Shown for five seconds, a letter is read; one that waits for an answer can still be answered.
    wait(5000);
    EXPECT_TRUE(stored("Horaris")["llegida"].flag());
    box.row("DBGrid1", "Wifi");
    EXPECT_TRUE(box.isEnabled("BtnAvisos"));
    EXPECT_TRUE(box.control<ToolButton>("BtnAvisos").isBlinking());
    wait(6000);
    EXPECT_TRUE(stored("Wifi")["llegida"].flag());
    EXPECT_TRUE(box.isEnabled("BtnAvisos"));
    box.shot();
    for (const char* unknown : {"Carnet perdut", "Anònima"}) {
        box.row("DBGrid1", unknown);
        EXPECT_FALSE(box.isEnabled("BtnAvisos")) << unknown;
    }

    box.row("DBGrid1", "Wifi");
    expectWindow("form_avisos", [](Window notices) {
        notices.type("DBMemo1", "Ja hi ha wifi a la sala d'estudi.").press("Ctrl+G").click("BtnSortir");
    });
    box.click("BtnAvisos");
    EXPECT_EQ(library.reader(marta)["avisos"], "Ja hi ha wifi a la sala d'estudi.");
    EXPECT_TRUE(stored("Wifi")["contestada"].flag());
    EXPECT_THAT(box.column("DBGrid1", "Títol"), ElementsAre("Carnet perdut", "Anònima"));
    EXPECT_EQ(box.text("Label2"), "Total cartes: 2");
    EXPECT_FALSE(box.isEnabled("BtnAvisos"));

    // In the history an answer is again possible, and changes nothing in the letter.
    box.choose("TabControl1", "Historial de cartes");
    EXPECT_THAT(box.column("DBGrid1", "Títol"), ElementsAre("Horaris", "Wifi", "Ja llegida", "Ja contestada"));
    EXPECT_FALSE(box.isEnabled("BtnAvisos"));
    box.row("DBGrid1", "Ja contestada");
    EXPECT_TRUE(box.isEnabled("BtnAvisos"));
    EXPECT_FALSE(box.control<ToolButton>("BtnAvisos").isBlinking());
    expectWindow("form_avisos", [](Window notices) { notices.click("BtnSortir"); });
    box.click("BtnAvisos");
    EXPECT_EQ(box.text("Label2"), "Total cartes: 4");

    // What prints is the letter selected in the list shown.
    box.row("DBGrid1", "Wifi").click("BtnImprimir");
    EXPECT_THAT(lastPrint(), Has("Cartes al director"));
    EXPECT_THAT(lastPrint(), Has("Text de: Wifi"));
    EXPECT_THAT(lastPrint(), Not(Has("Carnet perdut")));

    expectBox("Segur que voleu eliminar aquesta carta?", No);
    box.press("Ctrl+Del");
    EXPECT_EQ(library.count("Cartesdirector.db"), 6);
    for (int left = 3; left >= 0; --left) {
        expectBox("Segur que voleu eliminar aquesta carta?", Yes);
        box.press("Ctrl+Del");
        EXPECT_EQ(box.text("Label2"), "Total cartes: " + QString::number(left));
    }
    for (const char* button : {"BtnMenys", "BtnImprimir", "BtnAvisos"}) EXPECT_FALSE(box.isEnabled(button)) << button;
    box.choose("TabControl1", "Bustia d'entrada");
    EXPECT_THAT(box.column("DBGrid1", "Títol"), ElementsAre("Carnet perdut", "Anònima"));
    box.click("BtnSortir");
    EXPECT_TRUE(menuEnabled("menu_bustia_cartes_al_director"));
}

TEST_F(Mailbox, AWritersCardThatIsGoneCannotBeAnsweredInEitherList) {
    db::execute("DELETE FROM 'Lectors.db' WHERE dni=:dni", {{"dni", marta}});
    auto box = open("menu_bustia_cartes_al_director").row("DBGrid1", "Wifi");
    EXPECT_FALSE(box.isEnabled("BtnAvisos"));
    box.choose("TabControl1", "Historial de cartes").row("DBGrid1", "Ja contestada");
    EXPECT_FALSE(box.isEnabled("BtnAvisos"));
}

}  // namespace
}  // namespace kelpo::test
