#include <QTest>

#include "platform/system/files.h"
#include "schema/schema.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/backup.h"
#include "shell/frame/menus.h"
#include "support/sample_test.h"

namespace kelpo::test {
namespace {

class MainWindow : public ProgramTest {
protected:
    bool backupArrivesIn(const QString& set) const {
        const QString log = applicationFolder() + "/Copies/" + set + "/copies.log";
        return QTest::qWaitFor([&] { return QFileInfo(log).size() > 0; }, 120'000) &&
               readTextFile(log).contains("Còpia feta");
    }
};

QStringList commandsOf(const std::vector<MenuEntry>& menu) {
    QStringList names;
    for (const MenuEntry& entry : menu)
        names += entry.submenu.empty() ? QStringList{entry.name} : commandsOf(entry.submenu);
    return names.filter(QRegularExpression("."));
}

TEST_F(SampleTest, EveryMenuItemOpensAWindowThatFitsTheScreenHasHelpAndCloses) {
    // These start other programs, or end the visit.
    const QStringList leftOut{"Comprovacionsinicial1",
                              "menu_copies_de_seguretat",
                              "menu_canvi_usuari",
                              "menu_sortir",
                              "menu2_sortir",
                              "menu_diari",
                              "menu_cascada",
                              "menu_mosaic",
                              "menu_tanca_tot",
                              "menu_index_ajuda",
                              "menu_ajuda_pantalla",
                              "Llegiumetxt1",
                              "menu_ajuda_on_line",
                              "menu_webdelprograma",
                              "Historialinstallacions1",
                              "ltimesnovetatstxt1"};
    const QStringList withoutHelp{"form_no_disponible", "form_sobre_el_programa", "form_sollicitud_d_adquisicio"};
    const auto visit = [&](const std::vector<MenuEntry>& menu) {
        const QList<Form*> before = Desktop::instance()->forms();
        for (const QString& item : commandsOf(menu)) {
            if (leftOut.contains(item) || hiddenItems.contains(item) || !menuEnabled(item)) continue;
            SCOPED_TRACE(item.toStdString());
            Window opened = open(item);
            wait(1000);
            ASSERT_EQ(Desktop::instance()->forms().size(), before.size() + 1);
            const QString name = opened.form().objectName();
            EXPECT_TRUE(withoutHelp.contains(name) || library.count("Ajuda.db", "form=" + db::quoted(name)));
            // A window with Sortir is left with Esc, but for the configuration, whose Sortir saves what is edited.
            const auto* exit = opened.form().findChild<QAbstractButton*>("BtnSortir");
            const bool leftByEsc = exit && exit->isEnabled() && name != "form_configuracio";
            EXPECT_FALSE(opened.shotEachPage().press(leftByEsc ? "Esc" : "Ctrl+F4").isOpen());
            EXPECT_TRUE(menuEnabled(item));
        }
    };
    visit(staffMenu);
    enterReaderMode();
    visit(readerMenu);
}

TEST_F(MainWindow, ALibraryMadeBeforeAnIndexWasDeclaredGetsItAtOpening) {
    const QStringList covering{"autoindex", "data", "dni", "text", "reclamat"};
    db::execute("DROP TABLE 'Duplicats.db'");
    createTable(*std::ranges::find(schema(), "Duplicats.db", &TableDefinition::name));
    ASSERT_FALSE(db::hasIndex("Duplicats.db", covering));
    EXPECT_TRUE(db::hasIndex("Prestecs.db", {"nregistre", "retornat"}));

    stop();
    start(aliasFile());
    EXPECT_TRUE(db::hasIndex("Duplicats.db", covering));
    EXPECT_TRUE(db::hasIndex("Duplicats.db", {"dni"}));
}

TEST_F(MainWindow, ClosingAllSparesTheCoverWhereverItIsAndSecurityWantsToBeAlone) {
    open("menu_sobre_el_programa");
    expectBox("Cal tancar totes les finestres obertes abans d'entrar a Seguretat");
    open("menu_seguretat");
    open("menu_personalitzacio");
    open("menu_mosaic").shot("tiled");
    window("form_caratula").press("Ctrl+F4");
    open("menu_tanca_tot");
    EXPECT_THAT(Desktop::instance()->forms(), ElementsAre(form_caratula.data()));
}

TEST_F(MainWindow, AHiddenItemKeepsItsOwnStateAndSharesItsWindowWithTheReadersItem) {
    auto placeholder = open("menu_sollicitud_d_adquisicio");
    EXPECT_EQ(placeholder.form().windowTitle(), "Sol·licitut d'adquisició");
    EXPECT_FALSE(menuEnabled("menu_sollicitud_d_adquisicio"));
    placeholder.press("Ctrl+F4");

    saveSettings({{"m2_sollicitud", true}});
    enterReaderMode();
    placeholder = open("menu2_sollicitud");
    EXPECT_FALSE(menuEnabled("menu2_sollicitud") || menuEnabled("menu_sollicitud_d_adquisicio"));
    placeholder.press("Ctrl+F4");
    EXPECT_TRUE(menuEnabled("menu2_sollicitud") && menuEnabled("menu_sollicitud_d_adquisicio"));
}

TEST_F(MainWindow, PendingTasksRemindUntilTheLastIsClicked) {
    library.update("Personalitzacio.db", {{"data_comp_ini", today().addDays(-1)}});
    for (const QString& task :
         {tasks::purgeAgenda, tasks::readDirectorsMail, tasks::purgeAgenda, tasks::purgeLetterCopies})
        AfegirTascaPendent(task);
    EXPECT_EQ(form_caratula->tasks().size(), 3);
    wait(5 * 60'000);

    auto cover = window("form_caratula").shot("tasks").choose("ListBox1", tasks::purgeAgenda);
    EXPECT_FALSE(menuEnabled("menu_eliminacio_agenda"));
    expectBox("Hi han tasques de gestió pendents de realitzar.");
    wait(5 * 60'000);

    // An arrow key that moves to another line runs its task too.
    cover.focus("ListBox1").press("Down");
    EXPECT_THAT(form_caratula->tasks(), ElementsAre(tasks::readDirectorsMail));
    cover.choose("ListBox1", tasks::readDirectorsMail);
    EXPECT_FALSE(isWatching(Watcher::PendingTasks));
    EXPECT_EQ(preferences::data_comp_ini(), today());
}

TEST_F(MainWindow, ABookingIsWarnedOfOnceBeforeItsEndAndOnceAtIt) {
    db::insert(
        "Serveis.db",
        {{"nomservei", "PC"}, {"lector", "Marta"}, {"data", today()}, {"hora_inici", "9:30"}, {"hora_final", "10:30"}});
    db::insert("Serveis.db",
               {{"nomservei", "Lliure"}, {"data", today()}, {"hora_inici", "0:00"}, {"hora_final", "0:00"}});
    for (const auto& [time, box] : std::vector<std::pair<QString, QString>>{
             {"9:20", ""},
             {"10:25", "El servei:  'PC'  del lector:  'Marta',  està apunt de finalitzar."},
             {"10:29:30", "ha finalitzat."}}) {
        setClock("10/03/2025 " + time);
        if (!box.isEmpty()) expectBox(box);
        wait(60'000);
    }

    // The public must not be told who is using a service: the warning waits for the staff.
    db::execute("UPDATE 'Serveis.db' SET avis2=false");
    enterReaderMode();
    wait(60'000);
    EXPECT_FALSE(db::exists("SELECT avis2 FROM 'Serveis.db' WHERE avis2=true"));
}

TEST_F(MainWindow, AnAlarmRingsAgainAfterASnoozeButNeverOverTheLogin) {
    db::insert("Agenda.db", {{"codi", "ANNA"},
                             {"data", today()},
                             {"hora", "10:15"},
                             {"fet", "No"},
                             {"alarma_activa", true},
                             {"hora_alarma", "10:00"},
                             {"activitat", "Hora del conte"}});
    wait(30'000);
    window("form_agenda_alarma").shot().press("Ctrl+T");
    wait(30'000);
    EXPECT_FALSE(window("form_agenda_alarma").isOpen());

    setClock("10/03/2025 10:05");
    wait(30'000);
    EXPECT_TRUE(window("form_agenda_alarma").isOpen());
    press("F12");
    wait(60'000);
    EXPECT_FALSE(window("form_agenda_alarma").isOpen());

    logInAgain();
    wait(30'000);
    window("form_agenda_alarma").press("Ctrl+G");
    EXPECT_EQ(library.count("Agenda.db", "fet='Si'"), 1);
}

TEST(BackupSets, Rotate) {
    const int cases[][3] = {{1, 1, 1}, {1, 3, 1}, {2, 1, 2}, {2, 2, 1}, {2, 3, 1}, {3, 2, 3}, {3, 3, 1}, {3, 0, 1}};
    for (const auto& [sets, last, next] : cases) EXPECT_EQ(nextBackupSet(sets, last), next) << sets << ' ' << last;
}

TEST_F(MainWindow, ABackupRotatesOnceADayAndNotWhenItsScriptIsMissing) {
    saveSettings(
        {{"copia_seguretat2", 3}, {"copia_seguretat_alter", 2}, {"copia_seguretat_data", today().addDays(-1)}});
    const QString script = applicationFolder() + "/Auxiliar/copiadeseguretat3.sh";
    QFile::rename(script, script + ".away");
    expectBox("No s'ha pogut iniciar la còpia de seguretat.");
    open("menu_copies_de_seguretat");
    EXPECT_EQ(settings::copia_seguretat_alter(), 2);

    QFile::rename(script + ".away", script);
    for (int time = 0; time < 2; ++time) {
        open("menu_copies_de_seguretat");
        EXPECT_THAT(form_kelpo->statusBar()->currentMessage(), Has("número 3. El resultat quedarà a copies.log"));
        EXPECT_TRUE(backupArrivesIn("3"));
        QDir(applicationFolder() + "/Copies").removeRecursively();
    }
}

TEST_F(MainWindow, QuittingAsksForABackupAndCancelStays) {
    saveSettings({{"copia_seguretat", 1}});
    expectBox("Voleu realitzar una copia de seguretat abans de tancar el programa?", Cancel);
    EXPECT_FALSE(form_kelpo->close());
    EXPECT_TRUE(form_caratula);
    expectBox("Voleu realitzar una copia", Yes);
    EXPECT_TRUE(form_kelpo->close());
    EXPECT_TRUE(backupArrivesIn("1"));
}

TEST_F(MainWindow, WindowsStayPutWhileTheStatusLineSaysWhereAPrintWentAndAfterwards) {
    auto ranking = open("menu_ranquing");
    const QRect work = Desktop::instance()->geometry(), place = ranking.form().geometry();
    ranking.click("BtnImprimir");
    const auto status = [] { return form_kelpo->statusBar()->currentMessage(); };
    EXPECT_THAT(status(), Has("No hi ha cap impressora. El document s'ha desat a"));
    EXPECT_EQ(Desktop::instance()->geometry(), work);
    EXPECT_EQ(ranking.form().geometry(), place);
    wait(14'000);
    EXPECT_THAT(status(), Has("No hi ha cap impressora"));
    wait(1'000);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(Desktop::instance()->geometry(), work);
    EXPECT_EQ(ranking.form().geometry(), place);
}

TEST_F(MainWindow, F1ShowsTheActiveWindowsTopicAndEveryHelpLinkLeadsSomewhere) {
    open("menu_seguretat").press("Ctrl+A");
    press("F1");
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto help = std::ranges::find(windows, "ajuda", &QWidget::objectName);
    ASSERT_NE(help, windows.end());
    EXPECT_THAT((*help)->findChild<QTextBrowser*>()->toPlainText(), Has("Donar d'alta un usuari"));

    const QDir pages(applicationFolder() + "/Ajuda html");
    for (const QFileInfo& page : pages.entryInfoList({"*.html"}))
        for (const auto& link : QRegularExpression("href=\"([^\"#]+)").globalMatch(readTextFile(page.filePath())))
            EXPECT_TRUE(pages.exists(link.captured(1))) << link.captured(1).toStdString();
}

}  // namespace
}  // namespace kelpo::test
