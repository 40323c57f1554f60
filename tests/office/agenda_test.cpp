#include "office/agenda/agenda.h"
#include "library/session.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Agenda : public ProgramTest {
protected:
    /// ANNA's, pending, today, once; the columns given replace those.
    static int entry(const QString& activity, const db::Params& columns = {}) {
        db::Params row{{"data", today()}, {"activitat", activity}, {"fet", "No"},
                       {"codi", "ANNA"},  {"programacio", 0},      {"cada", 1}};
        for (const auto& [column, value] : columns) {
            const auto same = std::ranges::find(row, column, &std::pair<QString, db::Value>::first);
            same == row.end() ? void(row.emplace_back(column, value)) : void(same->second = value);
        }
        return db::insert("Agenda.db", row);
    }

    static QStringList days(const QString& activity) {
        QStringList found;
        for (const db::Record& row :
             db::all("SELECT data FROM 'Agenda.db' WHERE activitat=:a ORDER BY data", {{"a", activity}}))
            found << dateText(row["data"].date());
        return found;
    }

    static db::Record stored(const QString& activity) {
        return db::first("SELECT * FROM 'Agenda.db' WHERE activitat=:a", {{"a", activity}});
    }
};

TEST_F(Agenda, MarkingDoneWritesTheNextOccurrenceByTheRuleOfEachKind) {
    struct Case {
        AgendaSchedule kind;
        int every;
        QString day;
        std::vector<int> ticked;
        QString next;  ///< Empty for none.
    };
    for (const Case& each : std::vector<Case>{{Daily, 3, "10/03/2025", {}, "13/03/2025"},
                                              {Weekly, 1, "10/03/2025", {1, 4}, "13/03/2025"},
                                              {Weekly, 1, "13/03/2025", {1, 4}, "17/03/2025"},
                                              {Weekly, 1, "16/03/2025", {1, 4}, "17/03/2025"},
                                              {Weekly, 2, "01/03/2025", {}, "15/03/2025"},
                                              {Monthly, 1, "15/01/2025", {1, 7}, "15/07/2025"},
                                              {Monthly, 1, "15/07/2025", {1, 7}, "15/01/2026"},
                                              {Monthly, 1, "31/01/2025", {3}, "28/03/2025"},
                                              {Monthly, 1, "31/01/2024", {3}, "29/03/2024"},
                                              {Weekly, 1, "10/03/2025", {}, ""},
                                              {Monthly, 1, "10/03/2025", {}, ""},
                                              {Once, 1, "10/03/2025", {1}, ""}}) {
        const QString activity = QString("%1 cada %2 des del %3, %4 marcats")
                                     .arg(each.kind)
                                     .arg(each.every)
                                     .arg(each.day)
                                     .arg(each.ticked.size());
        SCOPED_TRACE(activity.toStdString());
        db::Params columns{{"programacio", int(each.kind)}, {"cada", each.every}, {"data", date(each.day)}};
        for (int flag : each.ticked) columns.emplace_back("d" + QString::number(flag), true);
        const int id = entry(activity, columns);
        EXPECT_TRUE(markDone(id));
        const QStringList expected = each.next.isEmpty() ? QStringList{each.day} : QStringList{each.day, each.next};
        EXPECT_EQ(days(activity), expected);
        // Done once, it is not done again.
        EXPECT_FALSE(markDone(id));
    }
}

TEST(AgendaAlarm, ASnoozeNeverGoesPastTheEndOfTheDay) {
    EXPECT_EQ(snoozedUntil(QTime(10, 0)), QTime(10, 5));
    EXPECT_EQ(snoozedUntil(QTime(23, 56, 30)), QTime(23, 59, 59));
    EXPECT_EQ(snoozedUntil(QTime(23, 59, 59)), QTime(23, 59, 59));
}

TEST_F(Agenda, TheDayShowsOnesOwnAndOwnerlessEntriesAndMarksClosedDays) {
    entry("Reunió", {{"hora", QTime(12, 0)}, {"hora_activa", true}, {"hora_alarma", QTime(11, 0)}});
    entry("Inventari", {{"codi", ""}, {"hora", QTime(9, 0)}, {"hora_activa", true}, {"hora_alarma", QTime(11, 50)}});
    entry("Privat", {{"codi", "PERE"}});
    entry("Demà", {{"data", date("11/03/2025")}});
    db::insert("Festius.db", {{"data", date("19/03/2025")}});
    db::insert("Festius_anuals.db", {{"data", date("18/03/2024")}});
    saveSettings({{"fdiumenge", true}});

    auto agenda = open("menu_agenda").shot();
    EXPECT_FALSE(menuEnabled("menu_agenda"));
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Inventari", "Reunió"));
    EXPECT_EQ(agenda.text("Label3"), "Dilluns 10/03/2025");
    EXPECT_EQ(agenda.text("Label4"), "Total activitats: 2");
    EXPECT_FALSE(agenda.isEnabled("BtnAvui"));
    EXPECT_FALSE(agenda.isVisible("Label6"));
    agenda.clickTitle("DBGrid1", "Hora avís");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Reunió", "Inventari"));

    agenda.click("BtnSeguent");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Demà"));
    EXPECT_EQ(agenda.text("Label3"), "Dimarts 11/03/2025");
    EXPECT_TRUE(agenda.isEnabled("BtnAvui"));

    // Sunday is closed, the 19th a holiday, and the yearly holiday stands on last year's date.
    agenda.click("BtnUltim");
    EXPECT_EQ(agenda.text("Label3"), "Dimarts 18/03/2025");
    EXPECT_FALSE(agenda.isVisible("Label6"));
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), IsEmpty());
    EXPECT_EQ(agenda.text("Label4"), "Total activitats: 0");
    for (const char* button : {"BtnMenys", "BtnImprimir", "BtnVist"}) EXPECT_FALSE(agenda.isEnabled(button)) << button;
    EXPECT_TRUE(agenda.isEnabled("BtnMes"));
    agenda.click("BtnSeguent");
    EXPECT_TRUE(agenda.isVisible("Label6"));
    agenda.click("BtnPrimer").click("BtnUltim").click("BtnAnterior").click("BtnAnterior").click("BtnAnterior");
    EXPECT_EQ(agenda.text("Label3"), "Diumenge 16/03/2025");
    EXPECT_TRUE(agenda.isVisible("Label6"));

    agenda.click("BtnAvui");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Reunió", "Inventari"));
    agenda.click("BtnSortir");
    EXPECT_TRUE(menuEnabled("menu_agenda"));
}

TEST_F(Agenda, DoneRecurringEntriesGoOnToTheirNextDayAndCanBePendingAgain) {
    entry("Club de lectura", {{"programacio", Weekly},
                              {"d1", true},
                              {"d4", true},
                              {"hora", QTime(18, 0)},
                              {"hora_activa", true},
                              {"hora_alarma", QTime(17, 30)},
                              {"alarma_activa", true}});
    entry("Trucar a la impremta");
    auto agenda = open("menu_agenda");

    expectBox("Voleu donar per feta l'activitat senyalada?", No);
    agenda.row("DBGrid1", "Trucar a la impremta").press("Ctrl+G");
    expectBox("Voleu donar per feta l'activitat senyalada?", Yes);
    agenda.press("Ctrl+G");
    expectBox("Voleu donar per feta l'activitat senyalada?", Yes);
    agenda.row("DBGrid1", "Club de lectura").press("Ctrl+G");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), IsEmpty());
    EXPECT_THAT(days("Trucar a la impremta"), ElementsAre("10/03/2025"));
    EXPECT_THAT(days("Club de lectura"), ElementsAre("10/03/2025", "13/03/2025"));
    const db::Record next = db::first("SELECT * FROM 'Agenda.db' WHERE data=:d", {{"d", date("13/03/2025")}});
    EXPECT_EQ(next["fet"], "No");
    EXPECT_EQ(next["hora_alarma"].time(), QTime(17, 30));
    EXPECT_EQ(next["codi"], "ANNA");

    // All of the day, done ones too; the view stays so on other days.
    agenda.press("Ctrl+H");
    EXPECT_THAT(agenda.column("DBGrid1", "Fet"), ElementsAre("Si", "Si"));
    agenda.click("BtnSeguent").click("BtnAnterior");
    EXPECT_EQ(agenda.text("Label4"), "Total activitats: 2");
    expectBox("Voleu marcar l'activitat senyalada com a pendent de fer?", Yes);
    agenda.row("DBGrid1", "Club de lectura").press("Ctrl+G");
    EXPECT_THAT(days("Club de lectura"), ElementsAre("10/03/2025", "13/03/2025"));
    EXPECT_EQ(library.count("Agenda.db", "fet='No'"), 2);

    expectBox("Segur que voleu eliminar l'activitat senyalada sense deixar rastre?", Yes);
    agenda.row("DBGrid1", "Trucar a la impremta").press("Ctrl+Del");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Club de lectura"));
    agenda.press("Ctrl+H");
    expectWindow("form_vista_previa", [](Window preview) { preview.shot().press("Ctrl+I").press("Esc"); });
    agenda.press("Ctrl+I");
    EXPECT_THAT(lastPrint(), Has("Agenda del dia"));
    EXPECT_THAT(lastPrint(), Has("Activitats previstes pel dia: 10/03/2025"));
    EXPECT_THAT(lastPrint(), Has("18:00:00 Club de lectura"));
    EXPECT_THAT(lastPrint(), Has("Total activitats: 1"));
}

TEST_F(Agenda, TheEditorWritesForOneselfForAnotherUserOrForEveryone) {
    library.addUser("PERE", "x");
    auto agenda = open("menu_agenda").press("Ctrl+Ins");
    auto editor = window("form_agenda_altes");
    EXPECT_TRUE(agenda.form().isHeld());
    EXPECT_FALSE(isWatching(Watcher::AgendaAlarms));
    EXPECT_EQ(editor.text("DateTimePicker1"), "10/03/2025");
    EXPECT_FALSE(editor.isEnabled("DateTimePicker2"));

    editor.type("Edit1", "Visita de l'escola").click("CheckBox1").type("DateTimePicker2", "11:30:00");
    editor.choose("RadioGroup1", "Setmanal").click("CheckBox13").shot();
    EXPECT_EQ(editor.text("Notebook1"), "Setmanal");
    EXPECT_TRUE(editor.isChecked("CheckBox20"));
    for (const char* owner : {"ZZZ", "anna"}) {
        expectBox("Aquest codi d'usuari no existeix.");
        editor.type("ComboBox1", owner).press("Ctrl+G");
        EXPECT_TRUE(editor.isOpen());
    }
    editor.type("ComboBox1", "PERE").press("Ctrl+G");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_TRUE(isWatching(Watcher::AgendaAlarms));
    EXPECT_FALSE(agenda.form().isHeld());
    const db::Record pere = stored("Visita de l'escola");
    EXPECT_EQ(pere["codi"], "PERE");
    EXPECT_EQ(pere["hora"].time(), QTime(11, 30));
    EXPECT_TRUE(pere["hora_activa"].flag() && pere["d5"].flag());
    EXPECT_FALSE(pere["alarma_activa"].flag() || pere["d1"].flag());
    EXPECT_EQ(pere["programacio"].integer(), Weekly);
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), IsEmpty());

    agenda.press("Ctrl+Ins");
    window("form_agenda_altes").choose("ComboBox1", "Totes les agendes").type("Edit1", "Claustre").press("Enter");
    EXPECT_THAT(db::texts("SELECT codi FROM 'Agenda.db' WHERE activitat='Claustre' ORDER BY codi"),
                ElementsAre("ANNA", "PERE"));

    // Editing puts new rows in place of the old one, for the owner chosen now; the visible box is the one that counts.
    entry("Revista", {{"programacio", Monthly}, {"d5", true}, {"d8", true}, {"codi", ""}});
    const int before = stored("Revista")["autoindex"].integer();
    agenda.click("BtnSeguent").click("BtnAnterior").row("DBGrid1", "Revista").press("Enter");
    editor = window("form_agenda_altes");
    EXPECT_EQ(editor.text("Notebook1"), "Mensual");
    EXPECT_TRUE(editor.isChecked("CheckBox20") && editor.isChecked("CheckBox13") && editor.isChecked("CheckBox23"));
    editor.click("CheckBox20");
    EXPECT_FALSE(editor.isChecked("CheckBox13"));
    editor.press("Ctrl+G");
    const db::Record revista = stored("Revista");
    EXPECT_NE(revista["autoindex"].integer(), before);
    EXPECT_EQ(revista["codi"], "ANNA");
    EXPECT_FALSE(revista["d5"].flag());
    EXPECT_TRUE(revista["d8"].flag());
    EXPECT_EQ(library.count("Agenda.db", "activitat='Revista'"), 1);
}

TEST_F(Agenda, APastEntryIsEditedOnItsOwnDayAndANewOneStartsNoEarlierThanToday) {
    entry("Lliurar l'informe", {{"data", date("03/03/2025")}});
    auto agenda = open("menu_agenda").click("BtnPrimer");
    agenda.row("DBGrid1", "Lliurar l'informe").press("Enter");
    auto editor = window("form_agenda_altes");
    EXPECT_EQ(editor.text("DateTimePicker1"), "03/03/2025");
    editor.type("Edit1", "Lliurar l'informe anual").press("Ctrl+G");
    EXPECT_EQ(stored("Lliurar l'informe anual")["data"].date(), date("03/03/2025"));

    agenda.press("Ctrl+Ins");
    EXPECT_EQ(window("form_agenda_altes").text("DateTimePicker1"), "10/03/2025");
    window("form_agenda_altes").press("Esc");
    agenda.click("BtnUltim").click("BtnUltim").press("Ctrl+Ins");
    EXPECT_EQ(window("form_agenda_altes").text("DateTimePicker1"), "17/03/2025");
}

TEST_F(Agenda, WithNoUsersEveryAgendaIsTheMastersOwn) {
    logInAsMaster();
    db::execute("DELETE FROM 'Seguretat.db'");
    open("menu_agenda").press("Ctrl+Ins");
    window("form_agenda_altes")
        .type("Edit1", "Revisar les còpies")
        .choose("ComboBox1", "Totes les agendes")
        .press("Ctrl+G");
    EXPECT_THAT(db::texts("SELECT codi FROM 'Agenda.db'"), ElementsAre(session.codi_usuari));
}

TEST_F(Agenda, TheEditorClosesWithItsAgendaAndThePollWaitsForTheEditorAndTheAlarm) {
    open("menu_agenda").press("Ctrl+Ins");
    press("F12");
    EXPECT_FALSE(window("form_agenda_altes").isOpen());
    logInAgain();
    auto agenda = open("menu_agenda").press("Ctrl+Ins");
    open("menu_tanca_tot");
    EXPECT_FALSE(window("form_agenda_altes").isOpen() || agenda.isOpen());
    EXPECT_TRUE(isWatching(Watcher::AgendaAlarms));

    entry("Hora del conte", {{"alarma_activa", true}, {"hora_alarma", QTime(10, 0)}});
    wait(30'000);
    auto alarm = window("form_agenda_alarma");
    ASSERT_TRUE(alarm.isOpen());
    open("menu_agenda").press("Ctrl+Ins");
    window("form_agenda_altes").press("Esc");
    EXPECT_FALSE(isWatching(Watcher::AgendaAlarms));
    window("form_agenda").press("Ctrl+Ins");
    alarm.press("Ctrl+T");
    EXPECT_FALSE(isWatching(Watcher::AgendaAlarms));
    window("form_agenda_altes").press("Esc");
    EXPECT_TRUE(isWatching(Watcher::AgendaAlarms));
}

TEST_F(Agenda, AnAlarmRingsUpToTheEndOfItsDayAndDoneGoesOnToTheNextMonth) {
    entry("Tancar la sala", {{"data", date("31/01/2025")},
                             {"programacio", Monthly},
                             {"d2", true},
                             {"d3", true},
                             {"alarma_activa", true},
                             {"hora_alarma", QTime(23, 57)}});
    setClock("31/01/2025 23:57:30");
    wait(30'000);
    window("form_agenda_alarma").shot().press("Ctrl+T");
    EXPECT_EQ(stored("Tancar la sala")["hora_alarma"].time(), QTime(23, 57)) << "its own time stays";
    wait(60'000);
    EXPECT_FALSE(window("form_agenda_alarma").isOpen());

    setClock("31/01/2025 23:59:59");
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+G");
    EXPECT_THAT(days("Tancar la sala"), ElementsAre("31/01/2025", "28/02/2025"));
    setClock("01/02/2025 00:00:20");
    wait(60'000);
    EXPECT_FALSE(window("form_agenda_alarma").isOpen());

    setClock("28/02/2025 23:59:59");
    wait(30'000);
    window("form_agenda_alarma").press("Esc");
    const db::Record next = db::first("SELECT * FROM 'Agenda.db' WHERE data=:d", {{"d", date("28/02/2025")}});
    EXPECT_FALSE(next["alarma_activa"].flag());
    EXPECT_TRUE(next["hora_alarma"].isBlank());
    EXPECT_EQ(next["fet"], "No");
}

TEST_F(Agenda, AnAlarmPutOffRingsAgainWithoutHoldingBackOthersAndNextWeekAtItsOwnTime) {
    entry("Reunió", {{"programacio", Weekly},
                     {"d1", true},
                     {"hora", QTime(10, 0)},
                     {"hora_activa", true},
                     {"alarma_activa", true},
                     {"hora_alarma", QTime(10, 0)}});
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+T");
    entry("Trucar a la impremta", {{"alarma_activa", true}, {"hora_alarma", QTime(10, 1)}});
    setClock("10/03/2025 10:01");
    wait(30'000);
    auto other = window("form_agenda_alarma");
    ASSERT_TRUE(other.isOpen());
    EXPECT_EQ(other.text("DBMemo1"), "Trucar a la impremta");
    other.press("Esc");
    wait(60'000);
    EXPECT_FALSE(window("form_agenda_alarma").isOpen()) << "put off until 10:05";

    setClock("10/03/2025 10:05:30");
    wait(30'000);
    auto again = window("form_agenda_alarma");
    EXPECT_EQ(again.text("DBMemo1"), "Reunió");
    again.press("Ctrl+T");
    setClock("10/03/2025 10:11");
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+G");
    const db::Record next = db::first("SELECT * FROM 'Agenda.db' WHERE data=:d", {{"d", date("17/03/2025")}});
    EXPECT_EQ(next["hora_alarma"].time(), QTime(10, 0));
    EXPECT_EQ(next["hora"].time(), QTime(10, 0));
    EXPECT_TRUE(next["alarma_activa"].flag() && next["hora_activa"].flag());

    setClock("17/03/2025 10:00");
    wait(30'000);
    EXPECT_EQ(window("form_agenda_alarma").text("DBMemo1"), "Reunió");
}

TEST_F(Agenda, TheDayViewFollowsWhatItsAlarmDid) {
    entry("Hora del conte", {{"programacio", Daily}, {"alarma_activa", true}, {"hora_alarma", QTime(10, 0)}});
    auto agenda = open("menu_agenda");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), ElementsAre("Hora del conte"));
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+T");
    EXPECT_THAT(agenda.column("DBGrid1", "Hora avís"), ElementsAre("10:00:00"));

    agenda.click("BtnSeguent");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), IsEmpty());
    setClock("10/03/2025 10:05");
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+G");
    EXPECT_THAT(agenda.shot().column("DBGrid1", "Activitat"), ElementsAre("Hora del conte")) << "its next day";
    agenda.click("BtnAvui");
    EXPECT_THAT(agenda.column("DBGrid1", "Activitat"), IsEmpty()) << "done";
}

TEST_F(Agenda, WhenItsEntryIsGoneOrDoneMeanwhileTheAlarmOnlyCloses) {
    for (const QString change : {"DELETE FROM 'Agenda.db'", "UPDATE 'Agenda.db' SET fet='Si'"}) {
        for (const char* key : {"Esc", "Ctrl+T", "Ctrl+G"}) {
            SCOPED_TRACE(change.toStdString() + " " + key);
            db::execute("DELETE FROM 'Agenda.db'");
            entry("Cada dia", {{"programacio", Daily}, {"alarma_activa", true}, {"hora_alarma", QTime(9, 0)}});
            wait(30'000);
            auto alarm = window("form_agenda_alarma");
            ASSERT_TRUE(alarm.isOpen());
            db::execute(change);
            alarm.press(key);
            EXPECT_FALSE(alarm.isOpen());
            EXPECT_EQ(library.count("Agenda.db"), change.startsWith("DELETE") ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace kelpo::test
