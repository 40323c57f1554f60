#include "library/rights.h"
#include "shell/cover/Unit_caratula.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Login : public ProgramTest {
protected:
    static QString stored(const QString& code) {
        return db::scalar("SELECT password2 FROM 'Seguretat.db' WHERE codi=:codi", {{"codi", code}}).text();
    }
    static bool showsStaffMenu() { return form_kelpo->menuBar()->actions() == menus().MainMenu1(); }
};

TEST_F(Login, WrongCodesAndPasswordsAreRefusedAndAnOldPasswordBecomesAHash) {
    library.addUser("PERE", "Secret");
    const QString hash = stored("ANNA");
    for (const auto& [code, password] : std::vector<std::pair<QString, QString>>{{"PERE", "secret"},
                                                                                 {"pere", "Secret"},
                                                                                 {"", ""},
                                                                                 {"NINGU", ""},
                                                                                 {"UXEL", "clau"},
                                                                                 {"ANNA", hash},
                                                                                 {"' OR ''='", ""}}) {
        expectBox("Codi o clau incorrectes");
        logIn(code, password);
        EXPECT_EQ(activeWindow().focused(), "Edit1");
        EXPECT_FALSE(showsStaffMenu());
    }
    EXPECT_TRUE(activeWindow().shot().press("Ctrl+F4").isOpen());
    EXPECT_FALSE(stored("PERE").startsWith('$'));

    logIn("PERE", "Secret");
    EXPECT_TRUE(stored("PERE").startsWith("$argon2id$"));
    logIn("PERE", "Secret");
    EXPECT_TRUE(showsStaffMenu());
}

TEST_F(Login, EachRightGovernsItsOwnItemAndNoOther) {
    library.addUser("PERE", "");
    for (int index = 0; const RightDescription& each : allRights())
        library.update("Seguretat.db", {{each.right.column, ++index % 2 == 0}}, "codi='PERE'");
    logIn("PERE", "");
    for (int index = 0; const RightDescription& each : allRights()) {
        const bool held = ++index % 2 == 0;
        if (each.menuItem.isEmpty() || !menus().item(each.menuItem).isVisible()) continue;
        EXPECT_EQ(menuEnabled(each.menuItem), held) << each.right.column;
    }
    EXPECT_FALSE(menuEnabled("menu_series") || menuEnabled("menu_finalitzaruninventari"));

    // The submenu "Documents / Cartes" is off, which keeps the user out but not a click from code.
    EXPECT_FALSE(menuEnabled("menu_cartes"));
    EXPECT_TRUE(clickMenu("menu_punt_de_llibre"));
}

TEST_F(Login, TheMasterGetsTheMenusButNoRightsAndAlwaysTheChecks) {
    start(aliasFile());
    logInAsMaster();
    EXPECT_TRUE(menuEnabled("menu_seguretat") && menuEnabled("menu_prestec2"));
    EXPECT_FALSE(menuEnabled("menu_consultes_sala") || rights::eliminar_lectors());
    EXPECT_EQ(menus().item("menu_canvi_usuari").text(), "Canvi usuari [Master]");
    EXPECT_TRUE(window("form_caratula").isVisible("CGauge1"));

    open("menu_personalitzacio").shot("master").press("Ctrl+F4");
    EXPECT_EQ(library.count("Personalitzacio.db"), 1);
}

TEST_F(Login, PreferencesAreSavedOnClosingAndOpenOnlyPermittedWindows) {
    auto mine = open("menu_personalitzacio");
    EXPECT_FALSE(mine.isEnabled("iniciar_agenda_amb_notes"));
    mine.click("iniciar prestecs")
        .click("iniciar registre lectors")
        .click("iniciar agenda")
        .click("iniciar_agenda_amb_notes")
        .type("CSpinEdit1", "7");
    mine.choose("ListBox1", "Registre de documents").shot("documents").choose("suport", "DVD").press("Ctrl+F4");
    EXPECT_EQ(preferences::suport(), "DVD");
    EXPECT_EQ(pendingTasksReminderMinutes(), 7);

    library.update("Seguretat.db", {{"prestecs", false}});
    logInAgain();
    EXPECT_EQ(Desktop::instance()->forms().size(), 2);
    EXPECT_TRUE(window("form_registre_de_lectors").isOpen());

    db::insert("Agenda.db", {{"codi", "ANNA"}, {"data", today()}, {"fet", "No"}});
    logInAgain();
    EXPECT_EQ(Desktop::instance()->forms().size(), 3);
}

TEST_F(Login, TheReaderModeOffersWhatIsSetAndAKioskCannotBeClosed) {
    saveSettings({{"m2_sortir", false}, {"m2_cartes", false}});
    enterReaderMode();
    EXPECT_TRUE(menuEnabled("menu2_consultes"));
    EXPECT_FALSE(menuEnabled("menu2_cartes") || showsStaffMenu() || form_caratula);
    for (const char* key : {"F3", "F7", "F8", "F9"}) press(key);
    EXPECT_THAT(Desktop::instance()->forms(), IsEmpty());

    EXPECT_FALSE(form_kelpo->close());
    EXPECT_TRUE(window("form_paraula_acces").isOpen());
    EXPECT_FALSE(menuEnabled("menu2_consultes"));
    saveSettings({{"m2_sortir", true}});
    EXPECT_TRUE(form_kelpo->close());
}

}  // namespace
}  // namespace kelpo::test
