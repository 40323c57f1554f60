#include "library/readers_due.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class DailyChecks : public ProgramTest {
protected:
    DailyChecks() { db::insert("Festius.db", {{"data", date("10/04/2025")}}); }

    QStringList run() {
        open("Comprovacionsinicial1");
        wait(23 * 250);
        return form_caratula->tasks();
    }
    static QDate ago(int days) { return today().addDays(-days); }
    static void addRows(const QString& table, int count, const db::Params& row) {
        db::transaction([&] {
            for (int added = 0; added < count; ++added) db::insert(table, row);
        });
    }

    const QString novel = library.addDocument("Solitud", {{"signatura", "N CAT"}});
    const QString marta = library.addReader("Puig", "Marta"), joan = library.addReader("Abad", "Joan");
};

TEST_F(DailyChecks, EachTaskComesJustPastItsLimitAndNeedsItsSwitchAndRights) {
    saveSettings({{"avis_carnet_caducat", true}});
    library.update("Categories.db", {{"enviar_felicitacio", true}}, "categoria='Adult'");
    struct Case {
        QString task, setting;
        QStringList rights;
        Handler atTheLimit, pastIt;
    };
    const auto sets = [this](const QString& table, const db::Params& columns, const QString& condition = "true") {
        return [=, this] { library.update(table, columns, condition); };
    };
    const auto adds = [](const QString& table, int count, const db::Params& row) {
        return [=] { addRows(table, count, row); };
    };
    const QString her = "dni=" + db::quoted(marta);
    // clang-format off
    const Case cases[] = {
        {tasks::notifyReservations, "autocontr1", {"controlreserves"},
         [&] { library.lend(novel, marta); library.reserve(novel, joan); },
         sets("Prestecs.db", {{"retornat", "Si"}}, her)},
        {tasks::purgeStatistics, "autocont12", {"actualitzacions", "eliminacions"},
         adds("Estadistiques.db", 1, {{"data", ago(3650)}}), adds("Estadistiques.db", 1, {{"data", ago(3651)}})},
        {tasks::claimOverdueLoans, "autocontr2", {"control_de_no_devolucions"},
         [&] { library.lend(novel, marta, {{"dataretorn", ago(7)}}); }, sets("Prestecs.db", {{"dataretorn", ago(10)}})},
        {tasks::claimOverdueLoans, "autocontr2", {},
         [&] { library.lend(novel, marta, {{"dataretorn", ago(40)}, {"n_avis", "2"}, {"data_darrer_avis", ago(15)}}); },
         sets("Prestecs.db", {{"data_darrer_avis", ago(16)}})},
        {tasks::notifyExpiringCards, "autocontr3", {"cartes"},
         sets("Lectors.db", {{"datarenova", ago(-15)}}, her), sets("Lectors.db", {{"datarenova", ago(-14)}}, her)},
        {tasks::purgeLoanHistory, "autocontr4", {"eliminacions"},
         adds("Prestecs.db", 50'000, {{"retornat", "Si"}}), adds("Prestecs.db", 1, {{"retornat", "Si"}})},
        {tasks::purgeExpiredReaders, "autocontr5", {"eliminacions"},
         [&] { sets("Lectors.db", {{"datarenova", ago(1826)}, {"avisrenova", true}}, "dni<>" + db::quoted(joan))();
               library.lend(novel, marta); },
         sets("Prestecs.db", {{"retornat", "Si"}})},
        {tasks::listExcessiveDelays, "autocontr6", {"llistats"},
         [&] { library.lend(novel, marta, {{"n_avis", "3"}, {"data_darrer_avis", ago(60)}}); },
         sets("Prestecs.db", {{"data_darrer_avis", ago(61)}})},
        {tasks::greetBirthdays, "autocontr7", {"cartes"},
         sets("Lectors.db", {{"dnaixement", date("13/03/1980")}}, her),
         sets("Lectors.db", {{"dnaixement", date("12/03/1980")}}, her)},
        {tasks::addHolidays, "autocontr8", {"configuracio"}, [] {}, sets("Festius.db", {{"data", ago(-30)}})},
        {tasks::changeCategories, "autocontr9", {"actualitzacions"},
         sets("Lectors.db", {{"categoria", "Infantil"}, {"dnaixement", date("11/03/2011")}}, her),
         sets("Lectors.db", {{"dnaixement", date("10/03/2011")}}, her)},
        {tasks::purgeAgenda, "autocont10", {"agenda", "eliminacions"},
         adds("Agenda.db", 10'000, {{"fet", "Si"}}), adds("Agenda.db", 1, {{"fet", "Si"}})},
        {tasks::purgeLetterCopies, "autocont11", {"eliminacions"},
         adds("Duplicats.db", 40, {{"dni", marta}}), adds("Duplicats.db", 1, {{"dni", marta}})},
        {tasks::readDirectorsMail, "autocont13", {"bustiacartesaldirector"},
         adds("Cartesdirector.db", 1, {{"llegida", true}}), adds("Cartesdirector.db", 1, {{"llegida", false}})},
        {tasks::claimPeriodicals, "autocontrol17", {"publicacionsperiodiques"},
         adds("Publicacions_periodiques.db", 1, {{"isbn", "1"}, {"data_prevista", ago(5)}, {"marge_dies", 5}}),
         sets("Publicacions_periodiques.db", {{"marge_dies", 4}})},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.task.toStdString());
        const db::Transaction undone;
        each.atTheLimit();
        EXPECT_THAT(run(), IsEmpty());
        each.pastIt();
        EXPECT_THAT(run(), ElementsAre(each.task));
        for (const QString& right : each.rights) {
            library.update("Seguretat.db", {{right, false}});
            EXPECT_THAT(run(), IsEmpty()) << right.toStdString();
            library.update("Seguretat.db", {{right, true}});
        }
        saveSettings({{each.setting, false}});
        EXPECT_THAT(run(), IsEmpty());
        saveSettings({{each.setting, true}});
    }
}

TEST_F(DailyChecks, TasksMakeTheNextLoginCheckAgainUntilARunFindsNone) {
    db::insert("Cartesdirector.db", {{"llegida", false}});
    db::execute("DELETE FROM 'Festius.db'");
    EXPECT_THAT(run(), ElementsAre(tasks::addHolidays, tasks::readDirectorsMail));
    EXPECT_EQ(preferences::data_comp_ini(), ago(1));
    EXPECT_TRUE(isWatching(Watcher::PendingTasks));

    logInAgain();
    EXPECT_FALSE(isWatching(Watcher::EndingServices));
    wait(19 * 250);
    auto cover = window("form_caratula").shot("checking");
    EXPECT_EQ(cover.text("Label6"), "Cartes al director");
    wait(4 * 250);
    EXPECT_TRUE(isWatching(Watcher::EndingServices));

    cover.shot("tasks").choose("ListBox1", tasks::addHolidays);
    EXPECT_EQ(window("form_configuracio").text("Notebook1"), "Festius");
    window("form_configuracio")
        .press("Ctrl+Ins")
        .type("DateTimePicker2", "24/06/2025")
        .press("Ctrl+G")
        .press("Ctrl+F4");
    library.update("Cartesdirector.db", {{"llegida", true}});
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(preferences::data_comp_ini(), today());
    EXPECT_FALSE(isWatching(Watcher::PendingTasks));
}

TEST_F(DailyChecks, ADeskOpenedWhileTheyRunKeepsTheKeyboardWhenTheyFindTasks) {
    db::insert("Cartesdirector.db", {{"llegida", false}});
    open("Comprovacionsinicial1");
    wait(5 * 250);
    open("menu_prestec2");
    wait(20 * 250);
    EXPECT_THAT(form_caratula->tasks(), ElementsAre(tasks::readDirectorsMail));
    EXPECT_EQ(activeWindow().form().objectName(), "form_prestec2");
}

TEST_F(DailyChecks, EveryTaskFoundIsInSightWhileTheyRun) {
    // Found one step after another, early in the run.
    saveSettings({{"avis_carnet_caducat", true}});
    db::insert("Reservesanulades.db", {{"nregistre", novel}});
    library.reserve(library.addDocument("Poemes"), joan);
    library.lend(novel, marta, {{"dataretorn", ago(10)}});
    library.update("Lectors.db", {{"datarenova", ago(-14)}}, "dni=" + db::quoted(joan));
    open("Comprovacionsinicial1");
    wait(16 * 250);

    auto cover = window("form_caratula").shot("four tasks");
    const auto& list = cover.control<QListView>("ListBox1");
    const QWidget& gauge = cover.control("CGauge1");
    const QRect aboveGauge(0, 0, cover.form().width(), gauge.mapTo(&cover.form(), QPoint()).y());
    ASSERT_EQ(list.model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const QRect line = list.visualRect(list.model()->index(row, 0));
        EXPECT_TRUE(aboveGauge.contains(QRect(list.viewport()->mapTo(&cover.form(), line.topLeft()), line.size())))
            << row;
    }
}

TEST_F(DailyChecks, AStepThatFailsDoesNotStopTheOthers) {
    db::execute("DROP TABLE 'Estadistiques.db'");
    db::insert("Cartesdirector.db", {{"llegida", false}});
    expectBox("stadistiques");
    EXPECT_THAT(run(), ElementsAre(tasks::readDirectorsMail));
}

TEST_F(DailyChecks, TheMasterLooksForReservationsEvenWithTheirSwitchOff) {
    saveSettings({{"autocontr1", false}});
    library.reserve(novel, joan);
    logInAsMaster();
    wait(23 * 250);
    EXPECT_THAT(form_caratula->tasks(), ElementsAre(tasks::notifyReservations));
}

TEST_F(DailyChecks, LapsedReservationsEndAndTheirDocumentsGoToTheNextReaderOrTheShelf) {
    const QString poems = library.addDocument("Poemes"), atlas = library.addDocument("Atles");
    const int lapsed = library.reserve(novel, marta, {{"dataavisre", ago(1)}});
    library.reserve(poems, marta, {{"dataavisre", ago(1)}});
    library.reserve(poems, joan);
    const int waiting = library.reserve(atlas, marta, {{"dataavisre", today()}});

    EXPECT_THAT(run(), ElementsAre(tasks::manageLapsedReservations, tasks::notifyReservations));
    EXPECT_THAT(db::texts("SELECT nregistre FROM 'Reservesanulades.db'"), ElementsAre(novel));
    EXPECT_EQ(library.loan(lapsed)["d_retornat"], today());
    EXPECT_EQ(library.loan(waiting)["retornat"], "No");

    saveSettings({{"autocontr1", false}});
    EXPECT_THAT(run(), ElementsAre(tasks::manageLapsedReservations));
}

TEST_F(DailyChecks, HolidaysMoveDueDatesThenRollOnOrGo) {
    db::execute("DELETE FROM 'Festius_anuals.db'");
    for (const char* day : {"06/01/2023", "01/01/2025", "01/01/2026", "29/02/2024", "10/03/2025"})
        db::insert("Festius_anuals.db", {{"data", date(day)}});
    for (const char* day : {"09/03/2025", "17/03/2025"}) db::insert("Festius.db", {{"data", date(day)}});
    const int loan = library.lend(novel, marta, {{"dataretorn", date("16/03/2025")}});

    run();
    EXPECT_EQ(library.loan(loan)["dataretorn"], date("18/03/2025"));
    EXPECT_THAT(db::texts("SELECT data FROM 'Festius_anuals.db' ORDER BY data"),
                ElementsAre("10/03/2025", "01/01/2026", "06/01/2026", "29/02/2028"));
    EXPECT_THAT(db::texts("SELECT data FROM 'Festius.db' ORDER BY data"), ElementsAre("17/03/2025", "10/04/2025"));
}

TEST_F(DailyChecks, YesterdaysAgendaServicesAndUnsentCardNoticesAreTidied) {
    const QString tooLong(245, 'x');
    for (const QString& text : QStringList{"Trucar", "01/03/2025 Comprar", tooLong})
        db::insert("Agenda.db", {{"data", ago(3)}, {"fet", "No"}, {"activitat", text}, {"codi", "PERE"}});
    db::insert("Agenda.db", {{"data", ago(3)}, {"fet", "Si"}, {"activitat", "Fet"}});
    for (const auto& [name, day, start] :
         {std::tuple{"PC 1", ago(1), QTime(18, 0)}, {"PC 2", ago(1), QTime(0, 0)}, {"PC 3", today(), QTime(9, 50)}})
        db::insert("Serveis.db",
                   {{"nomservei", name}, {"data", day}, {"hora_inici", start}, {"dni", marta}, {"lector", "Marta"}});
    library.update("Lectors.db", {{"datarenova", today()}}, "dni=" + db::quoted(marta));

    EXPECT_THAT(run(), IsEmpty());
    EXPECT_THAT(db::texts("SELECT activitat FROM 'Agenda.db' WHERE data=:day ORDER BY autoindex", {{"day", today()}}),
                ElementsAre("07/03/2025 Trucar", "01/03/2025 Comprar", tooLong));
    const db::Records history = db::all("SELECT * FROM 'Historial_serveis.db'");
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0]["dni"], marta);
    EXPECT_EQ(history[0]["data"], ago(1));
    EXPECT_THAT(
        db::texts("SELECT nomservei FROM 'Serveis.db' WHERE dni IS NULL AND lector IS NULL AND hora_inici='0:00:00'"),
        ElementsAre("PC 1", "PC 2"));
    EXPECT_EQ(library.reader(marta)["avisrenova"], true);
    EXPECT_EQ(library.reader(joan)["avisrenova"], false);
}

TEST_F(DailyChecks, OnlyThoseWhoOutgrowTheirBandForAnotherChangeCategoryInTheCardsOrder) {
    library.update("Categories.db", {{"edad_inferior", 20}, {"categoria", "Sènior"}}, "categoria='Adult'");
    const auto add = [&](const char* category, const char* birth, db::Params more = {}) {
        more.insert(more.end(), {{"categoria", category}, {"dnaixement", date(birth)}});
        return library.addReader("Vila", "Pau", more);
    };
    const QString child = add("Infantil", "01/01/2010");
    add("Infantil", "01/01/2010", {{"deshabilit", true}});
    add("Infantil", "");
    add("Juvenil", "01/01/2006");
    add("Sènior", "01/01/2015");
    add("Entitat", "01/01/2015");
    // Added last, and first in the cards' order.
    const QString teenager = add("Juvenil", "01/01/2000", {{"dni", "0"}});

    const std::vector<CategoryChange> changes = dueCategoryChanges();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].card, teenager);
    EXPECT_EQ(changes[0].newCategory, "Sènior");
    EXPECT_EQ(changes[1].card, child);
    EXPECT_EQ(changes[1].newCategory, "Juvenil");
}

TEST_F(DailyChecks, BirthdaysStartTodayWithoutADateAndCrossTheNewYear) {
    library.update("Categories.db", {{"enviar_felicitacio", true}}, "categoria='Adult'");
    const QString ona = library.addReader("Vila", "Ona", {{"dnaixement", date("01/01/1990")}});
    const QString pau = library.addReader("Vila", "Pau", {{"dnaixement", date("30/12/1990")}});
    library.addReader("Vila", "Nil", {{"dnaixement", date("01/01/2020")}, {"categoria", "Infantil"}});
    setClock("31/12/2025 10:00");

    const auto greeted = [] {
        QStringList cards;
        for (const PendingBirthday& each : pendingBirthdays()) cards << each.card;
        return cards;
    };
    saveSettings({{"felicitats", {}}});
    EXPECT_THAT(greeted(), ElementsAre(ona));
    saveSettings({{"felicitats", ago(1)}});
    EXPECT_THAT(greeted(), ElementsAre(pau, ona));
    // Over a year back, each birthday is met twice, and greeted once.
    saveSettings({{"felicitats", ago(400)}});
    EXPECT_THAT(greeted(), ElementsAre(pau, ona, marta, joan));
}

TEST_F(DailyChecks, ExcessiveDelaysAreListedByReaderAndThenMarked) {
    expectBox("No hi ha retards excesius");
    runTask(tasks::listExcessiveDelays);

    const db::Params late{{"n_avis", "3"}, {"data_darrer_avis", ago(61)}, {"dataretorn", date("02/12/2024")}};
    library.lend(novel, marta, late);
    library.lend(library.addDocument("La plaça del Diamant"), marta, late);
    library.lend(library.addDocument("Incerta glòria"), joan, late);
    library.lend(library.addDocument("Recent"), joan, {{"n_avis", "3"}});
    run();
    window("form_caratula").choose("ListBox1", tasks::listExcessiveDelays);

    const QString page = lastPrint();
    EXPECT_THAT(page, Has("Puig, Marta " + marta + ' ' + novel + " N CAT 02/12/2024 Solitud"));
    EXPECT_LT(page.indexOf("Abad, Joan"), page.indexOf("Puig, Marta"));
    EXPECT_THAT(page, Has("Total documents: 3"));
    EXPECT_EQ(library.count("Prestecs.db", "avismoros=true"), 3);
    EXPECT_THAT(run(), IsEmpty());

    runTask(tasks::listExcessiveDelays);
    EXPECT_EQ(printed.size(), 2);
}

}  // namespace
}  // namespace kelpo::test
