#include "circulation/circulation_test.h"
#include "shell/frame/watchers.h"

namespace kelpo::test {
namespace {

/// Two computers of an hour and a half and of half an hour, and a room. Warnings come 5 minutes before the end.
class Services : public CirculationTest {
protected:
    Services() {
        for (const auto& [name, minutes] : {std::pair{"PC 1", 90}, {"PC 2", 30}, {"Sala", 60}})
            library.addService(name, minutes);
        saveSettings({{"preavis_serveis", 5}});
    }

    Window openDesk() { return open("menu_gestio_de_serveis"); }
    db::Record service(const QString& name) const {
        return db::first("SELECT * FROM 'Serveis.db' WHERE nomservei=:name", {{"name", name}});
    }
    void book(const QString& name, const db::Params& columns) {
        library.update("Serveis.db", columns, "nomservei=" + db::quoted(name));
    }
    db::Records history() const { return db::all("SELECT * FROM 'Historial_serveis.db' ORDER BY nomservei"); }
    static QColor colourOf(Window& desk, int row) {
        auto& grid = desk.control<QTableView>("DBGrid1");
        return grid.model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }
};

TEST_F(Services, AReaderFoundByCardIsToldWhatStandsAgainstHimAndBookedAllTheSame) {
    changeReader(marta, {{"datasancio", date("20/03/2025")}, {"deshabilit", true}});
    lendLate(novel, marta, 3);
    auto desk = openDesk().shot();
    expectBox("Aquest lector està deshabilitat.");
    expectBox("Aquest lector està sancionat fins el 20/03/2025");
    expectBox("Aquest lector té documents pendents de retornar.");
    desk.row("DBGrid1", "PC 1").scan("Edit1", marta);

    const db::Record pc = service("PC 1");
    EXPECT_EQ(pc["lector"].text(), "Vila Soler, Marta");
    EXPECT_EQ(pc["dni"].text(), marta);
    EXPECT_EQ(pc["hora_final"].time(), QTime(11, 30));
    EXPECT_EQ(desk.column("DBGrid1", "Queda"), QStringList({"90", "0", "0"}));
    EXPECT_TRUE(desk.text("Edit1").isEmpty() && desk.text("Edit2").isEmpty());

    setClock("10/03/2025 10:00:30");
    wait(30'000);
    EXPECT_EQ(service("PC 1")["queda"].integer(), 89);

    expectBox("No s'ha trobat el lector");
    desk.scan("Edit1", "9999999999");
    EXPECT_TRUE(desk.text("Edit1").isEmpty());
}

TEST_F(Services, ABookingByNameHasNoCardAndIsFinishedIntoTheHistory) {
    auto desk = openDesk();
    desk.row("DBGrid1", "Sala").type("Edit1", "NOCARNET").scan("Edit2", "Visitant");
    EXPECT_EQ(service("Sala")["lector"].text(), "Visitant");
    EXPECT_TRUE(service("Sala")["dni"].isBlank());
    desk.row("DBGrid1", "Sala");
    EXPECT_FALSE(desk.isEnabled("BtnMenys") || desk.isEnabled("BtnFitxa_lector") ||
                 desk.isEnabled("BtnFitxa_prestecs"));

    expectBox("Cal introduir un nom o un n_carnet vàlid");
    desk.scan("Edit2", "");
    desk.click("BtnVist");
    EXPECT_EQ(service("Sala")["hora_inici"].time(), QTime(0, 0));
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history()[0]["nomservei"].text(), "Sala");
    EXPECT_TRUE(history()[0]["dni"].isBlank());
}

TEST_F(Services, ReplacingAsksFirstAndLogsTheBookingItReplaces) {
    auto desk = openDesk();
    desk.row("DBGrid1", "PC 2").scan("Edit1", marta);
    desk.row("DBGrid1", "PC 2");
    expectBox("Aquest servei ja està assignat. El voleu substituir?", No);
    desk.type("Edit2", "Pere").press("Enter");
    EXPECT_EQ(desk.text("Edit2"), "Pere");
    EXPECT_EQ(service("PC 2")["dni"].text(), marta);

    expectBox("Aquest servei ja està assignat. El voleu substituir?", Yes);
    desk.scan("Edit1", pere);
    EXPECT_EQ(service("PC 2")["dni"].text(), pere);
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history()[0]["dni"].text(), marta);

    expectBox("Segur que voleu eliminar aquest servei?", Yes);
    desk.row("DBGrid1", "PC 2").press("Ctrl+Del");
    EXPECT_TRUE(service("PC 2")["dni"].isBlank());
    EXPECT_EQ(history().size(), 1);
}

TEST_F(Services, TheTimeLeftIsCountedToTheDayAndEndOfTheBookingAndColoured) {
    book("PC 1", {{"hora_inici", "8:30"}, {"hora_final", "9:54:40"}, {"lector", "A"}});
    book("PC 2", {{"hora_inici", "9:35"}, {"hora_final", "10:05:00"}, {"lector", "B"}});
    book("Sala", {{"hora_inici", "9:06"}, {"hora_final", "10:06:00"}, {"lector", "C"}});
    auto desk = openDesk();
    EXPECT_EQ(desk.column("DBGrid1", "Queda"), QStringList({"-5", "5", "6"}));
    EXPECT_EQ(colourOf(desk, 0), theme::red);
    EXPECT_EQ(colourOf(desk, 1), theme::fuchsia);
    EXPECT_FALSE(colourOf(desk, 2).isValid());

    desk.row("DBGrid1", "PC 2").click("BtnVist");
    EXPECT_EQ(colourOf(desk, 1), theme::green);
}

TEST_F(Services, ABookingNearMidnightEndsAtTheEndOfTheDay) {
    setClock("10/03/2025 23:40");
    openDesk().row("DBGrid1", "PC 2").scan("Edit2", "Nit");
    EXPECT_EQ(service("PC 2")["hora_final"].time(), QTime(23, 59, 59));
    EXPECT_EQ(service("PC 2")["queda"].integer(), 19);
}

TEST_F(Services, YesterdaysBookingsAreFreedOnceOrKeptAndCountedToTheirOwnDay) {
    const QDate yesterday = today().addDays(-1);
    book("PC 1",
         {{"data", yesterday}, {"hora_inici", "18:00"}, {"hora_final", "19:30"}, {"lector", "A"}, {"dni", marta}});
    book("Sala", {{"data", yesterday}});
    const QString question = "S'han trobat serveis activats del dia anterior. Voleu inicialitzar-los?";

    expectBox(question, No);
    auto desk = openDesk();
    EXPECT_EQ(service("PC 1")["queda"].integer(), -(14 * 60 + 30));
    desk.click("BntSortir");

    expectBox(question, Yes);
    desk = openDesk();
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(service("PC 1")["dni"].isBlank());
    EXPECT_EQ(service("Sala")["data"].date(), today());
    desk.click("BntSortir");
    openDesk();
    EXPECT_EQ(history().size(), 1);
}

TEST_F(Services, AnotherDesksChangesAreReadBeforeEachAction) {
    auto desk = openDesk();
    desk.row("DBGrid1", "PC 1");
    book("PC 1", {{"hora_inici", "9:50"}, {"hora_final", "11:20"}, {"lector", "Altre"}});
    expectBox("Aquest servei ja està assignat. El voleu substituir?", No);
    desk.scan("Edit2", "Nou");
    EXPECT_EQ(service("PC 1")["lector"].text(), "Altre");

    desk.row("DBGrid1", "PC 2");
    db::execute("DELETE FROM 'Serveis.db' WHERE nomservei='PC 2'");
    expectBox("No hi han serveis donats d'alta");
    desk.scan("Edit2", "Nou");
    EXPECT_EQ(db::texts("SELECT lector FROM 'Serveis.db' WHERE NOT lector IS NULL"), QStringList{"Altre"});
    EXPECT_TRUE(desk.isOpen());
    // The main window's warnings went on after the action that failed.
    EXPECT_TRUE(isWatching(Watcher::EndingServices));
}

TEST_F(Services, TheJumpsOpenTheHoldersCardsAndCloseTheDesk) {
    auto desk = openDesk();
    desk.row("DBGrid1", "PC 1").scan("Edit1", laia);
    desk.row("DBGrid1", "PC 1").click("BtnFitxa_prestecs");
    EXPECT_FALSE(desk.isOpen());
    EXPECT_TRUE(window("form_prestec2").isOpen());
    EXPECT_TRUE(isWatching(Watcher::EndingServices));
}

}  // namespace
}  // namespace kelpo::test
