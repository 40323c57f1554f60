#include <QTest>

#include "circulation/circulation_test.h"
#include "shell/cover/pending_tasks.h"

namespace kelpo::test {
namespace {

using QuickReturns = CirculationTest;

TEST_F(QuickReturns, ScansReturnListedAndUnlistedLoansAndUndoListsTheLastAgain) {
    const QString unlisted = library.addDocument("Mirall trencat");
    library.lend(unlisted, laia, {{"avismoros", true}});
    library.lend(novel, marta);
    library.lend(poems, pere, {{"dataretorn", today()}});
    library.reserve(library.addDocument("Solitud"), marta);
    auto returns = open("menu_devolucio");
    EXPECT_THAT(returns.column("DBGrid1", "N Registre:"), ElementsAre(poems, novel));

    expectBox("Aquest document no està actualment prestat.");
    typeKeys(unlisted + "\nLLI000004\n");
    returns.shot();
    typeKeys(novel + '\n' + poems + '\n');
    EXPECT_EQ(rows("retornat='Si' AND NOT d_retornat IS NULL"), 3);
    EXPECT_FALSE(returns.isEnabled("Edit1"));
    EXPECT_EQ(returns.focused(), "BtnSortir");

    returns.press("Ctrl+Z");
    EXPECT_EQ(returns.text("Label3"), "Total documents: 1");
    EXPECT_EQ(returns.focused(), "Edit1");
    wait(3000);
    EXPECT_EQ(returns.text("Label4"), "");
}

TEST_F(QuickReturns, TheMenuBringsTheListUpToDateAndUndoSparesANewLoan) {
    auto returns = open("menu_devolucio");
    library.lend(novel, marta);
    open("menu_devolucio");
    EXPECT_EQ(returns.text("Label3"), "Total documents: 1");

    returns.press("Down").press("Ctrl+D");
    library.lend(novel, pere);
    expectBox("Aquesta acció ja no es pot desfer.");
    returns.press("Ctrl+Z");
    EXPECT_EQ(rows("retornat='No'"), 1);
    EXPECT_FALSE(returns.isEnabled("BtnDesfer"));
}

TEST_F(QuickReturns, OneReturnTellsOfReservationNoticesReviewAndDelayInThatOrder) {
    const int loan = lendLate(novel, marta, 3);
    library.reserve(novel, pere);
    changeReader(marta, {{"avisos", "Ha de signar la fitxa"}});
    library.update("Documents.db", {{"revisio", true}});
    saveSettings({{"ofset_sancio", 4}});

    expectWindow("form_avis_de_reserva", [&](Window notice) {
        EXPECT_TRUE(isOpen(loan));
        notice.click("BtnVist");
    });
    expectWindow("form_avisos", [&](Window notices) {
        EXPECT_EQ(notices.text("DBMemo1"), "Ha de signar la fitxa");
        expectBox("Aquest document està en revisió.");
        expectBox("El lector 'Vila Soler, Marta' ha tornat el document amb retard.");
        notices.click("BtnSortir");
    });
    auto returns = open("menu_devolucio").scan("Edit1", novel);
    EXPECT_FALSE(isOpen(loan));
    EXPECT_EQ(sanctionOf(marta), noSanction);
    EXPECT_FALSE(returns.form().isActive()) << "the reservation control is in front";
}

TEST_F(QuickReturns, TheAlertProposesTheSanctionAndOnlyTheMouseAnswers) {
    saveSettings({{"preguntar_sancionar", true}, {"bar_code_protec", true}});
    lendLate(novel, marta, 3);
    lendLate(poems, pere, 2);
    library.lend(library.addDocument("Solitud"), laia);
    expectWindow("form_avis", [&](Window alert) {
        EXPECT_EQ(alert.shot().text("Label1"), "Voleu aplicar la sanció fins el 13/03/2025?");
        typeKeys(poems + '\n');
        for (const char* key : {"Space", "Esc", "Tab", "Ctrl+F4"}) press(key);
        alert.click("BtnNo");
    });
    auto returns = open("menu_devolucio").scan("Edit1", novel);
    EXPECT_EQ(sanctionOf(marta), noSanction);

    expectWindow("form_avis", [](Window alert) { QTest::mouseClick(&alert.control("BtnVist"), Qt::RightButton); });
    typeKeys(poems + '\n');
    EXPECT_EQ(sanctionOf(pere), date("12/03/2025"));
    returns.press("Ctrl+Z");
    EXPECT_EQ(sanctionOf(pere), noSanction);
}

TEST_F(QuickReturns, RenewalSpeaksInPlainBoxesAndUndoesOnlyItself) {
    saveSettings({{"bar_code_protec", true}, {"reservaprorroga", false}});
    const int loan = lendLate(novel, marta, 2);
    library.lend(poems, pere);
    auto returns = open("menu_devolucio");
    for (const GridColumn& column : std::vector(returns.control<Grid>("DBGrid1").columns()))
        returns.clickTitle("DBGrid1", column.title);

    expectBox("fora dels límits de pròrroga");
    returns.row("DBGrid1", poems).press("Ctrl+P");
    EXPECT_FALSE(lastBox().text.endsWith('.'));
    changeReader(pere, {{"deshabilit", true}});
    expectBox("Aquest lector està deshabilitat.");
    returns.row("DBGrid1", poems).press("Ctrl+P");

    library.update("Prestecs.db", {{"prorrogat", "1"}});
    returns.row("DBGrid1", novel).press("Ctrl+P");
    EXPECT_THAT(returns.column("DBGrid1", "Pgat.:"), ElementsAre("2/2", "1/2"));
    returns.press("Ctrl+Z");
    EXPECT_EQ(library.loan(loan)["prorrogat"].text(), "1");
}

class ReservationNotice : public CirculationTest {
protected:
    void returnReservedDocument(const std::function<void(Window)>& use) {
        const QString document = library.addDocument("Solitud");
        library.lend(document, marta);
        library.reserve(document, pere);
        expectWindow("form_avis_de_reserva", use);
        open("menu_devolucio").scan("Edit1", document);
    }
};

TEST_F(ReservationNotice, OnlyAKeyPressedOnItAnswersAndNoneWithBarcodeReaders) {
    returnReservedDocument([](Window notice) {
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        notice.shot().press("Space");
    });
    saveSettings({{"bar_code_protec", true}});
    returnReservedDocument([&](Window notice) {
        typeKeys(novel + '\n');
        notice.click("BtnRellotge");
    });
    EXPECT_THAT(window("form_caratula").control<ListBox>("ListBox1").items(), ElementsAre(tasks::notifyReservations));
}

TEST_F(ReservationNotice, WithoutTheRightItCanOnlyBeClosed) {
    library.update("Seguretat.db", {{"controlreserves", false}});
    logInAgain();
    returnReservedDocument([](Window notice) {
        EXPECT_FALSE(notice.isVisible("BtnVist") || notice.isVisible("BtnRellotge"));
        notice.press("Ctrl+G");
    });
    EXPECT_EQ(activeWindow().form().objectName(), "form_devolucio");
}

using ReaderPicker = CirculationTest;

TEST_F(ReaderPicker, ClosingLeavesTheDeskReadyForTheNextScan) {
    auto desk = open("menu_prestec2").press("Ctrl+A");
    EXPECT_TRUE(desk.form().isHeld());
    activeWindow().press("Esc");
    EXPECT_FALSE(desk.form().isHeld());
    EXPECT_EQ(desk.focused(), "Edit1");

    desk.scan("Edit1", marta).press("Ctrl+A");
    activeWindow().click("BtnCancellar");
    EXPECT_EQ(desk.focused(), "Edit2");
}

using LoanDetail = CirculationTest;

TEST_F(LoanDetail, EachCallerHasItsOwnWithItsOwnReader) {
    library.lend(novel, marta, {{"datapreste", date("03/03/2025")}, {"n_avis", "1"}});
    library.reserve(novel, pere);
    library.reserve(novel, laia);
    changeReader(marta, {{"avisos", "Ha de signar la fitxa"}});

    auto returns = open("menu_devolucio").row("DBGrid1", novel).press("Enter");
    auto ofLoan = activeWindow().shot();
    EXPECT_EQ(ofLoan.text("Label20"), "0 - 2");
    EXPECT_EQ(ofLoan.text("aa"), "1/3");
    EXPECT_EQ(ofLoan.text("Label18"), "10/03/2025");

    auto desk = open("menu_prestec2").scan("Edit1", pere).row("DBGrid1", novel).press("Enter");
    auto ofReservation = activeWindow();
    EXPECT_EQ(ofReservation.text("Label20"), "1 - 1");
    EXPECT_EQ(ofReservation.text("Label18"), "");
    EXPECT_FALSE(ofReservation.isEnabled("BtnFitxa_prestec"));

    EXPECT_TRUE(ofLoan.control<ToolButton>("BtnAvisos").isBlinking());
    expectWindow("form_avisos", [](Window notices) {
        EXPECT_EQ(notices.text("Label2"), "Vila Soler, Marta");
        notices.click("BtnSortir");
    });
    ofLoan.click("BtnAvisos");
    EXPECT_FALSE(ofLoan.control<ToolButton>("BtnAvisos").isBlinking());
    ofLoan.press("Esc");
    EXPECT_EQ(returns.focused(), "Edit1");
    EXPECT_TRUE(desk.form().isHeld());

    ofReservation.press("Esc");
    returns.row("DBGrid1", novel).press("Enter");
    press("Ctrl+F7");
    EXPECT_EQ(desk.text("DBText2"), "Vila Soler, Marta");
    EXPECT_EQ(desk.focused(), "Edit2");

    returns.row("DBGrid1", novel).press("Enter");
    press("Ctrl+F8");
    EXPECT_EQ(activeWindow().form().objectName(), "form_registre_de_documents");
    EXPECT_FALSE(returns.form().isHeld());
}

TEST_F(LoanDetail, AReaderWhoIsGoneIsNotLookedFor) {
    library.lend(poems, "0000000999");
    auto returns = open("menu_devolucio").row("DBGrid1", poems).press("Enter");
    expectBox("No s'ha trobat el Nº de Registre del lector!");
    press("Ctrl+F9");
    EXPECT_EQ(activeWindow().form().objectName(), "form_devolucio");
    EXPECT_FALSE(returns.form().isHeld());
}

using ReadingRoom = CirculationTest;

TEST_F(ReadingRoom, CountsAtOnceListsAfterAPauseAndDeletesOneRow) {
    library.reserve(poems, marta);
    const QString damaged = library.addDocument("Gran enciclopèdia catalana", {{"revisio", true}});
    auto room = open("menu_consultes_sala");
    expectBox("per que està actualment en PRÉSTEC!!");
    expectBox("Aquest document està EN REVISIÓ!");
    typeKeys(novel + '\n' + poems + '\n' + damaged + '\n' + novel + '\n');
    EXPECT_EQ(room.text("Label3"), "3");
    wait(3000);
    EXPECT_THAT(room.shot().column("DBGrid1", "Nº registre"), ElementsAre(novel, damaged, novel));

    setClock("11/03/2025 0:05");
    expectBox("Segur que voleu ELIMINAR aquesta consulta de la sala?", Yes);
    room.row("DBGrid1", novel).press("Ctrl+Del").scan("Edit1", novel);
    wait(3000);
    EXPECT_EQ(room.text("Label3"), "1");
    EXPECT_EQ(rows("dni='0000000000' AND retornat='Si' AND d_retornat=dataconsulta"), 3);
}

TEST_F(ReadingRoom, AnUnknownDocumentIsRegisteredAndCountedOnlyWithTheRight) {
    expectBox("El voleu registrar ara?", Yes);
    auto room = open("menu_consultes_sala").scan("Edit1", "LLI000900");
    activeWindow().type("Edit1", "Camí de sirga").choose("ComboBox1", "Llibre").press("Ctrl+G");
    EXPECT_THAT(room.column("DBGrid1", "Títol"), ElementsAre("Camí de sirga"));
    EXPECT_EQ(room.focused(), "Edit1");

    library.update("Seguretat.db", {{"registrerapiddocuments", false}});
    logInAgain();
    expectBox("Aquest document no està registrat");
    open("menu_consultes_sala").scan("Edit1", "LLI000901");
    EXPECT_EQ(rows(), 1);
}

}  // namespace
}  // namespace kelpo::test
