#include "circulation/circulation_test.h"
#include "platform/forms/controls/banner.h"
#include "shell/frame/jumps.h"

namespace kelpo::test {
namespace {

class LoanDesk : public CirculationTest {
protected:
    Window deskFor(const QString& reader) { return open("menu_prestec2").scan("Edit1", reader); }
    static QStringList listed(const Window& desk) { return desk.column("DBGrid1", "Nº Registre:"); }
    void expectOverdueWarning() { expectBox("Aquest lector té documents pendents de retornar."); }
};

TEST_F(LoanDesk, BackToBackScansLendAndOnlyTheLastCanBeUndone) {
    const QString reduced = library.addDocument("Atles de Catalunya", {{"disponibilitat", "Préstec reduït"}});
    db::insert("Festius.db", {{"data", date("31/03/2025")}});
    auto desk = open("menu_prestec2").shot("empty");
    typeKeys(marta + '\n' + novel.toLower() + '\n' + reduced + '\n');
    wait(100);

    EXPECT_EQ(desk.text("DBText2"), "Vila Soler, Marta");
    EXPECT_THAT(desk.column("DBGrid1", "D Retorn:"), ElementsAre("01/04/2025", "13/03/2025"));
    EXPECT_THAT(desk.column("DBGrid1", "Pgat.:"), ElementsAre("0/2", "0/1"));
    EXPECT_EQ(rows("n_avis='0' AND avismoros=false AND data_darrer_avis=datapreste AND datareserv IS NULL"), 2);
    EXPECT_EQ(desk.text("Label10"), "Préstec reduït !!");
    EXPECT_EQ(desk.text("Label12"), "Posició en el ranquing de lectors: 1 de 1");

    desk.press("Ctrl+Z").shot("undone").press("Ctrl+Z");
    EXPECT_THAT(listed(desk), ElementsAre(novel));
    EXPECT_EQ(desk.text("Edit2"), "");
    wait(5000);
    EXPECT_EQ(desk.text("Label10"), "");
    // Esc turns to another reader, and with none the desk is left without the mouse.
    desk.press("Esc");
    EXPECT_EQ(desk.text("DBText2"), "");
    desk.press("Esc");
    EXPECT_FALSE(desk.isOpen());
}

TEST_F(LoanDesk, AScanThatStartsOnTheListGoesIntoTheDocumentBox) {
    library.lend(novel, marta);
    auto desk = deskFor(marta).press("Down");
    EXPECT_TRUE(desk.isEnabled("BtnDevolucio"));
    typeKeys(poems + '\n');
    EXPECT_THAT(listed(desk), ElementsAre(novel, poems));
    EXPECT_FALSE(desk.isEnabled("BtnDevolucio"));
}

TEST_F(LoanDesk, AReservationWaitsItsTurnAndKeepsItsRow) {
    const int loan = library.lend(novel, laia);
    expectBox("reservat per 1 lector/s", No);
    auto desk = deskFor(marta).scan("Edit2", novel);
    expectBox("reservat per 1 lector/s", Yes);
    desk.scan("Edit2", novel);
    EXPECT_EQ(desk.text("Label10"), "Reservat !!");
    expectBox("reservat per 2 lector/s", Yes);
    desk.press("Esc").scan("Edit1", pere).scan("Edit2", novel);

    expectReservationNotice();
    desk.scan("Edit1", laia).row("DBGrid1", novel).press("Ctrl+D");
    expectBox("Aquest document està en préstec o reservat per un altre lector.");
    desk.scan("Edit1", pere).scan("Edit2", novel);

    desk.scan("Edit1", marta).scan("Edit2", novel);
    EXPECT_EQ(desk.text("Label10"), "Prestat !!");
    EXPECT_EQ(library.loan(loan + 1)["dataretorn"].date(), date("31/03/2025"));
    EXPECT_EQ(library.loan(loan + 1)["datareserv"].date(), today());
    desk.press("Ctrl+Z");
    EXPECT_EQ(rows("retornat='No' AND datapreste IS NULL AND dataretorn IS NULL"), 2);

    // Marta, at the head, lets it go to Pere; then he, the last, cancels too.
    expectBox("És una reserva. Voleu anul·lar-la?", Yes);
    expectReservationNotice();
    desk.row("DBGrid1", novel).press("Ctrl+D");
    EXPECT_FALSE(isOpen(loan + 1));
    expectBox("És una reserva. Voleu anul·lar-la?", Yes);
    desk.scan("Edit1", pere).row("DBGrid1", novel).press("Ctrl+D");
    EXPECT_EQ(desk.text("Label10"), "Reserva anul·lada !!");
    EXPECT_FALSE(isOpen(loan + 2));
}

TEST_F(LoanDesk, ADocumentUnderReviewIsReturnedAfterAWarning) {
    library.lend(novel, marta);
    library.update("Documents.db", {{"revisio", true}}, "nregistre=" + db::quoted(novel));
    auto desk = deskFor(marta).row("DBGrid1", novel);
    expectBox("Aquest document està en revisió.");
    desk.press("Ctrl+D");
    EXPECT_EQ(rows("retornat='Si'"), 1);
    EXPECT_EQ(desk.text("Label10"), "Retornat !!");
}

TEST_F(LoanDesk, RefusalsWriteNoLoan) {
    library.update("Prestabilitat.db", {{"n_prestecs", 1}}, "suport='DVD'");
    library.update("Prestabilitat.db", {{"n_dies", db::Value()}}, "suport='CD'");
    library.lend(library.addDocument("Pa negre", {{"suport", "DVD"}}), marta);
    saveSettings({{"utilitzar_reserves", false}});
    library.lend(novel, pere);
    const QString uncatalogued = library.addDocument("Donació", {{"disponibilitat", ""}});
    const std::pair<QString, QString> cases[] = {
        {library.addDocument("Alcarràs", {{"suport", "DVD"}}), "límit de préstecs d'aquest tipus de document."},
        {library.addDocument("Escacs", {{"suport", "Joc"}}), "límit de préstecs d'aquest tipus de document."},
        {library.addDocument("Verges 50", {{"suport", "CD"}}), "Falten els dies de préstec"},
        {library.addDocument("Guia", {{"disponibilitat", "Cap de setmana"}}), "condicions necesaries"},
        {library.addDocument("Diccionari", {{"disponibilitat", "Consulta"}, {"revisio", true}}), "i està en revisió."},
        {uncatalogued, "pendent de catalogació"},
        {novel, "No es poden realitzar reserves."},
    };
    auto desk = deskFor(marta);
    for (const auto& [document, refusal] : cases) {
        expectBox(refusal);
        typeKeys(document + '\n');
    }
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(library.document(uncatalogued)["revisio"].flag());
}

TEST_F(LoanDesk, AWeekendLoanIsDueOnTheNextOpenDayAndTurnsRedAtItsHour) {
    const QString guide = library.addDocument("Guia del Montseny", {{"disponibilitat", "Cap de setmana"}});
    setClock("15/03/2025 16:00");
    auto desk = deskFor(marta).scan("Edit2", guide);
    EXPECT_EQ(desk.text("Label10"), "Cap de setmana !!");
    EXPECT_THAT(desk.column("DBGrid1", "D Retorn:"), ElementsAre("17/03/2025"));
    EXPECT_THAT(desk.column("DBGrid1", "Pgat.:"), ElementsAre("0/0"));

    const auto colour = [&] { return desk.control<Grid>("DBGrid1").model()->index(0, 0).data(Qt::ForegroundRole); };
    setClock("17/03/2025 21:00:30");
    EXPECT_FALSE(colour().isValid());
    setClock("17/03/2025 21:01");
    EXPECT_EQ(colour(), theme::red);
}

TEST_F(LoanDesk, AnotherDeskLendsTheDocumentWhileTheQuestionIsUp) {
    library.update("Documents.db", {{"revisio", true}});
    expectBox("Aquest document està en revisió. Voleu prestar-lo?", Yes, [&] { library.lend(novel, pere); });
    expectBox("Aquest document està en préstec o reservat per un altre lector.");
    auto desk = deskFor(marta).scan("Edit2", novel);
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(desk.isEnabled("BtnDesfer"));
}

TEST_F(LoanDesk, ALoanDueOnItsOwnDayCountsAndIsReturnedAsALoan) {
    library.update("Prestabilitat.db", {{"n_dies", 0}});
    library.update("Categories.db", {{"maximvolums", 1}});
    auto desk = deskFor(marta).scan("Edit2", novel);
    EXPECT_EQ(desk.text("Label9"), "Límit de préstecs");
    db::execute("DELETE FROM 'Prestabilitat.db'");
    desk.press("Ctrl+H").row("DBGrid1", novel).press("Ctrl+D");
    EXPECT_EQ(desk.text("Label10"), "Retornat !!");
    EXPECT_EQ(desk.text("Label9"), "");
}

TEST_F(LoanDesk, LateReturnsAddUpTheirSanctionsAndUndoLiftsTheLast) {
    lendLate(novel, marta, 3);
    const int second = lendLate(poems, marta, 2);
    expectOverdueWarning();
    Window desk = open("menu_prestec2");
    expectBox("El lector 'Vila Soler, Marta' ha estat sancionat per retarts en la devolució fins el dia 13/03/2025.",
              Ok, [&] { EXPECT_EQ(desk.text("Label10"), "Retornat !!"); });
    desk.scan("Edit1", marta).row("DBGrid1", novel).press("Ctrl+D");
    expectBox("fins el dia 15/03/2025.");
    desk.row("DBGrid1", poems).press("Ctrl+D");
    EXPECT_EQ(desk.text("Label9"), "Sancionat fins el 15/03/2025");

    desk.press("Ctrl+Z");
    EXPECT_EQ(sanctionOf(marta), date("13/03/2025"));
    EXPECT_TRUE(library.loan(second)["d_retornat"].isBlank());
    EXPECT_EQ(desk.text("Label9"), "Pendent de retorns");
}

TEST_F(LoanDesk, TheSanctionQuestionStaysAPlainBoxAndNoStillReturns) {
    saveSettings({{"preguntar_sancionar", true}, {"bar_code_protec", true}});
    lendLate(novel, marta, 3);
    lendLate(poems, marta, 2);
    expectWindow("form_avis", [](Window alert) { alert.click("BtnVist"); });
    expectBox("Voleu aplicar la sanció fins el 13/03/2025?", No);
    auto desk = deskFor(marta).row("DBGrid1", novel).press("Ctrl+D");
    EXPECT_EQ(sanctionOf(marta), noSanction);

    expectBox("Voleu aplicar la sanció fins el 12/03/2025?", Yes);
    expectBox("ha estat sancionat");
    desk.row("DBGrid1", poems).press("Ctrl+D");
    EXPECT_EQ(sanctionOf(marta), date("12/03/2025"));
    EXPECT_EQ(rows("retornat='Si'"), 2);
}

TEST_F(LoanDesk, ARowReturnedElsewhereIsNotReturnedAgain) {
    lendLate(novel, marta, 3);
    expectOverdueWarning();
    auto desk = deskFor(marta).row("DBGrid1", novel);
    library.update("Prestecs.db", {{"retornat", "Si"}});
    expectBox("Aquest document no està actualment en prèstec.");
    desk.press("Ctrl+D");
    EXPECT_EQ(sanctionOf(marta), noSanction);
    EXPECT_THAT(listed(desk), IsEmpty());
}

TEST_F(LoanDesk, AnExpiredReaderCanOnlyReturnAlsoAfterAReturnAndItsUndo) {
    changeReader(marta, {{"datarenova", db::Value()}, {"datasancio", db::Value()}});
    library.lend(novel, marta);
    library.lend(poems, marta);
    expectBox("Aquest lector té el carnet caducat.");
    auto desk = deskFor(marta);
    EXPECT_EQ(desk.text("Edit1"), "");

    desk.press("Down").press("Ctrl+D").press("Ctrl+Z");
    EXPECT_EQ(desk.text("Label10"), "Acció desfeta !!");
    EXPECT_EQ(desk.text("Label9"), "Carnet caducat");
    EXPECT_FALSE(desk.isEnabled("Edit2"));
    EXPECT_FALSE(desk.row("DBGrid1", poems).isEnabled("BtnProrrogar"));

    typeKeys(pere + '\n');
    EXPECT_EQ(desk.text("DBText2"), "Roca Pons, Pere");
}

TEST_F(LoanDesk, RenewalCountsFromTheDueDateRestartsRemindersAndIsUndoneExactly) {
    const int loan = lendLate(novel, marta, 8);
    library.update("Prestecs.db", {{"n_avis", "2"}, {"avismoros", true}, {"prorrogat", "1"}});
    library.reserve(novel, pere);
    expectOverdueWarning();
    expectBox("Atenció: feu notar al lector que aquest document te una reserva.");
    auto desk = deskFor(marta).scan("Edit2", novel);
    EXPECT_EQ(desk.text("Label10"), "Prorrogat !!");
    EXPECT_EQ(desk.text("Label9"), "");
    EXPECT_EQ(library.loan(loan)["dataretorn"].date(), date("24/03/2025")) << "the 23rd is a Sunday";
    EXPECT_EQ(rows("prorrogat='2' AND n_avis='0' AND avismoros=false"), 1);

    expectBox("Aquest document no es pot prorrogar més.");
    desk.row("DBGrid1", novel).press("Ctrl+P").press("Ctrl+Z");
    EXPECT_EQ(library.loan(loan)["dataretorn"].date(), date("02/03/2025"));
    EXPECT_EQ(rows("prorrogat='1' AND n_avis='2' AND avismoros=true"), 1);

    db::execute("DELETE FROM 'Prestabilitat.db'");
    expectBox("Aquest document no es pot prorrogar més.");
    desk.row("DBGrid1", novel).press("Ctrl+P");
    EXPECT_FALSE(desk.isEnabled("BtnDesfer"));
}

TEST_F(LoanDesk, DeletingTakesTheButtonOrItsKeyAndTheRight) {
    library.lend(novel, marta);
    library.lend(poems, marta);
    expectBox("sense deixar rastre en l'historial de lectura?", No);
    auto desk = deskFor(marta).row("DBGrid1", novel).press("Ctrl+Del");
    EXPECT_THAT(listed(desk), ElementsAre(novel, poems));
    expectBox("sense deixar rastre en l'historial de lectura?", Yes);
    expectBox("refer les estadistiques des del dia 10/03/2025");
    desk.row("DBGrid1", novel).click("BtnMenys");
    EXPECT_THAT(listed(desk), ElementsAre(poems));

    library.update("Seguretat.db", {{"eliminar_prestecs", false}});
    logInAgain();
    EXPECT_FALSE(deskFor(marta).row("DBGrid1", poems).isEnabled("BtnMenys"));
}

TEST_F(LoanDesk, UnknownCardsAndDocumentsAreRegisteredOnTheSpot) {
    auto desk = open("menu_prestec2");
    for (const char* card : {"", "0000000000"}) {
        expectBox("Aquest número de registre no és vàlid o no existeix.");
        desk.scan("Edit1", card);
    }
    expectBox("Aquest lector no existeix. El voleu donar d'alta?", Yes);
    desk.scan("Edit1", "46123456X");
    jumps::readerAtDesk(pere);
    wait(60'000);
    auto reader = activeWindow();
    reader.type("Edit1", "Serra")
        .type("Edit2", "Jan")
        .type("Edit3", "01/02/1990")
        .click("BtnCategoria")
        .click("BtnVist");
    EXPECT_EQ(desk.text("DBText2"), "Serra, Jan");
    EXPECT_TRUE(desk.control<ToolButton>("BtnAvisos").isBlinking());

    expectBox("Aquest document no existeix. El voleu donar d'alta ara?", Yes);
    typeKeys("LLI000900\n");
    activeWindow().type("Edit1", "Camí de sirga").choose("ComboBox1", "Llibre").press("Ctrl+G");
    EXPECT_EQ(rows("dni='46123456X' AND nregistre='LLI000900' AND retornat='No'"), 1);
    EXPECT_EQ(desk.focused(), "Edit2");
    EXPECT_TRUE(desk.isEnabled("BtnDesfer"));
}

TEST_F(LoanDesk, TheMasterHasNoQuickRegistrationAndNoIdleTime) {
    logInAsMaster();
    // The daily checks find tasks, of which it would be reminded.
    wait(10'000);
    setWatching(Watcher::PendingTasks, false);
    expectBox("Aquest número de registre no és vàlid o no existeix.");
    expectBox("Aquest número de registre no existeix.");
    auto desk = deskFor("999").scan("Edit1", marta).scan("Edit2", "LLI000900");
    wait(3'600'000);
    EXPECT_EQ(desk.text("DBText2"), "Vila Soler, Marta");
}

TEST_F(LoanDesk, ItClearsItselfWhenLeftAloneButNeverUnderAnAction) {
    library.lend(novel, pere);
    expectBox("El voleu reservar?", Yes, [] { wait(60'000); });
    auto desk = deskFor(marta).scan("Edit2", novel).type("Edit2", "LLI");
    wait(60'000);
    desk.type("Edit2", "");
    wait(29'000);
    EXPECT_THAT(listed(desk), ElementsAre(novel));
    wait(1000);
    EXPECT_EQ(desk.text("DBText2"), "");
    EXPECT_EQ(desk.focused(), "Edit1");

    desk.scan("Edit1", marta).type("Edit1", "0");
    EXPECT_THAT(listed(desk), IsEmpty()) << "the first key of another card";
}

TEST_F(LoanDesk, EveryButtonOfTheDesksHasAKeyThatItsHintShowsAndTheReadersNoticesAndLimitsTooWork) {
    for (const char* item : {"menu_prestec2", "menu_devolucio", "menu_consultes_sala", "menu_control_de_no_devolucions",
                             "menu_control_de_reserves"}) {
        auto desk = open(item);
        for (const QToolButton* each : desk.form().findChildren<QToolButton*>()) {
            // A tab bar's scroll arrows are tool buttons too, but not ours.
            const auto* button = dynamic_cast<const ToolButton*>(each);
            if (!button) continue;
            const std::string name = item + (": " + button->objectName().toStdString());
            EXPECT_NE(button->key(), QKeyCombination()) << name;
            EXPECT_EQ(keyInHint(button->toolTip()), button->key()) << name;
        }
        desk.press("Ctrl+F4");
    }

    changeReader(marta, {{"avisos", "Té una jaqueta aquí"}});
    auto desk = deskFor(marta);
    expectWindow("form_avisos", [](Window notices) {
        EXPECT_EQ(notices.text("DBMemo1"), "Té una jaqueta aquí");
        notices.click("BtnSortir");
    });
    desk.press("Ctrl+N").press("Ctrl+L");
    EXPECT_THAT(desk.control<ListBox>("ListBox1").items(), testing::Contains("8   Llibre"));
    EXPECT_FALSE(desk.press("Ctrl+L").isVisible("ListBox1"));
}

TEST_F(LoanDesk, PickerAndJumpLoadAReader) {
    auto desk = open("menu_prestec2").press("Ctrl+A");
    activeWindow().row("DBGrid1", pere).press("Enter");
    EXPECT_EQ(desk.text("Edit1"), pere);
    EXPECT_EQ(desk.focused(), "Edit2");

    desk.press("Ctrl+F9");
    EXPECT_EQ(activeWindow().form().objectName(), "form_registre_de_lectors");
    jumps::readerAtDesk(laia);
    EXPECT_EQ(desk.text("DBText2"), "Font Mas, Laia");
    EXPECT_EQ(desk.focused(), "Edit2");
}

TEST_F(LoanDesk, HistoryKeepsTheChosenOrderAndIsPrinted) {
    const QString film = library.addDocument("Alcarràs", {{"suport", "DVD"}, {"nregistre", "DVD000001"}});
    const QString old = library.addDocument("Bearn", {{"disponibilitat", "Préstec reduït"}});
    library.lend(old, marta, {{"retornat", "Si"}, {"d_retornat", date("03/03/2025")}});
    lendLate(novel, marta, 4);
    library.lend(film, marta);
    library.reserve(poems, marta);
    changeReader(marta, {{"avisos", "Ha perdut el paraigua"}});
    library.update("Personalitzacio.db", {{"pre_historial_prestecs", false}});
    logInAgain();

    expectBox("Res per imprimir.");
    auto desk = deskFor(pere).press("Ctrl+I");
    expectOverdueWarning();
    desk.scan("Edit1", marta);
    for (const GridColumn& column : std::vector(desk.control<Grid>("DBGrid1").columns()))
        desk.clickTitle("DBGrid1", column.title);
    desk.clickTitle("DBGrid1", "Títol:").press("Ctrl+H").click("Label4");
    wait(100);
    EXPECT_THAT(listed(desk), ElementsAre(film, old, poems, novel));
    EXPECT_EQ(desk.text("Label11"), "Historial: 4 documents");
    EXPECT_THAT(desk.control<ListBox>("ListBox1").items(), testing::Contains("8   Llibre"));
    desk.shot("history").click("DBText2");
    EXPECT_FALSE(desk.isVisible("ListBox1"));

    desk.press("Ctrl+I");
    const QString page = lastPrint();
    for (const char* text :
         {"Vila Soler, Marta", "Bearn 10/03/2025 03/03/2025", "Total documents: 4", "lectors: 1 de 1"})
        EXPECT_THAT(page, Has(text));
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre(marta));
}

TEST_F(LoanDesk, ShowsWhatAnotherWindowChangedAndTheQuickReturnsWhatTheDeskChanged) {
    const QString atlas = library.addDocument("Atles de Catalunya");
    for (const QString& document : {novel, poems, atlas}) library.lend(document, marta);
    auto desk = deskFor(marta).row("DBGrid1", atlas);
    const auto cursor = [&desk] {
        return desk.column("DBGrid1", "Nº Registre:").value(desk.control<Grid>("DBGrid1").currentIndex().row());
    };

    // Returned and renewed at the quick returns, with the desk behind and after it is in front again.
    auto returns = open("menu_devolucio").scan("Edit1", novel);
    EXPECT_THAT(listed(desk), ElementsAre(poems, atlas));
    returns.row("DBGrid1", atlas).press("Ctrl+P");
    EXPECT_THAT(desk.column("DBGrid1", "Pgat.:"), ElementsAre("0/2", "1/2"));
    EXPECT_EQ(cursor(), atlas);
    library.update("Prestecs.db", {{"retornat", "Si"}}, "nregistre=" + db::quoted(poems));
    returns.click("BtnSortir");
    EXPECT_TRUE(desk.form().isActive());
    EXPECT_THAT(listed(desk), ElementsAre(atlas));
    EXPECT_EQ(cursor(), atlas);

    // The desk's own return leaves the list of the quick returns, which stay open behind it.
    returns = open("menu_devolucio");
    desk.form().activate();
    const QString other = library.addDocument("Solitud");
    library.lend(other, pere);
    desk.row("DBGrid1", atlas).press("Ctrl+D");
    EXPECT_THAT(returns.column("DBGrid1", "N Registre:"), ElementsAre(other));
}

}  // namespace
}  // namespace kelpo::test
