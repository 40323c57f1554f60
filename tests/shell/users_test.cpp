#include "library/passwords.h"
#include "platform/system/secrets.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

using Users = ProgramTest;

TEST(NombreAleatori, DrawsEveryNumberBelowItsBoundAndNoOther) {
    EXPECT_EQ(NombreAleatori(0), 0);
    EXPECT_EQ(NombreAleatori(1), 0);
    QSet<int> drawn;
    for (int draw = 0; draw < 2000; ++draw) drawn << NombreAleatori(74);
    EXPECT_EQ(drawn.size(), 74);
    EXPECT_TRUE(std::ranges::all_of(drawn, [](int n) { return n >= 0 && n < 74; }));
}

TEST_F(Users, NewUserGetsAHashNoRightsButThoseTickedAndPreferences) {
    auto users = open("menu_seguretat");
    users.press("Ctrl+Ins").type("DBEdit1", "Pere Soler").type("DBEdit2", "PERE");
    expectBox("Dades insuficients per realitzar l'alta");
    users.press("Ctrl+G");

    users.type("Edit1", "0123456789").choose("PageControl1", "Aplicacions").click("prestecs").shot("editing");
    EXPECT_FALSE(users.isEnabled("BtnSortir"));
    users.press("Ctrl+F4").press("Ctrl+G");

    EXPECT_EQ(users.text("Edit1"), "");
    EXPECT_TRUE(authenticate("PERE", "012345678"));
    EXPECT_EQ(library.count("Seguretat.db",
                            "codi='PERE' AND password2 LIKE '$argon2id$%' AND prestecs=true AND seguretat=false"),
              1);
    EXPECT_EQ(
        library.count(
            "Personalitzacio.db",
            "codi='PERE' AND temporitzador=30 AND temp_reserva=5 AND signatura_automatica=true AND pre_carnet=false"),
        1);
}

TEST_F(Users, AnEmptyPasswordBoxKeepsThePasswordAndCancelForgetsATypedOne) {
    auto users = open("menu_seguretat");
    users.type("Edit1", "una altra").press("Esc").type("DBEdit1", "Anna Vila").press("Ctrl+G");
    EXPECT_EQ(library.count("Seguretat.db", "nom='Anna Vila'"), 1);
    EXPECT_TRUE(authenticate("ANNA", "clau"));
}

TEST_F(Users, ChangingOnesCodeCarriesPreferencesAgendaAndLogin) {
    db::insert("Agenda.db", {{"codi", "ANNA"}, {"activitat", "Club de lectura"}});
    auto users = open("menu_seguretat");
    users.type("DBEdit2", "AVILA").press("Ctrl+G");

    EXPECT_THAT(db::texts("SELECT codi FROM 'Personalitzacio.db'"), ElementsAre("AVILA"));
    EXPECT_THAT(db::texts("SELECT codi FROM 'Agenda.db'"), ElementsAre("AVILA"));
    EXPECT_EQ(menus().item("menu_canvi_usuari").text(), "Canvi usuari [AVILA]");
    expectBox("Aquesta fitxa no es pot eliminar per que és la fitxa actual");
    users.press("Ctrl+Del");
}

TEST_F(Users, ACodeOfAnotherUserOrOfTheMasterIsRefused) {
    library.addUser("PERE", "x");
    auto users = open("menu_seguretat");
    for (const char* code : {"PERE", "UXEL"}) {
        expectBox("Aquest codi d'usuari ja existeix.");
        users.type("DBEdit2", code).press("Ctrl+G");
        EXPECT_EQ(users.text("DBEdit2"), code);
        EXPECT_TRUE(users.isEnabled("BtnVist"));
    }
    EXPECT_THAT(db::texts("SELECT codi FROM 'Personalitzacio.db'"), ElementsAre("ANNA", "PERE"));
}

TEST_F(Users, ThePickerMovesTheCardAndDeletingTakesThePreferencesAlong) {
    library.addUser("PERE", "x");
    auto users = open("menu_seguretat").press("Ctrl+A");
    EXPECT_FALSE(users.isEnabled("DBEdit1"));
    auto picker = window("form_cerca_seguretat");
    // The stored passwords stay out of sight, even as hashes.
    const auto& model = *picker.control<Grid>("DBGrid1").model();
    for (int column = 0; column < model.columnCount(); ++column)
        for (const QString& cell : picker.column("DBGrid1", model.headerData(column, Qt::Horizontal).toString()))
            EXPECT_FALSE(cell.contains("$argon2id$"));
    picker.row("DBGrid1", "PERE").shot().press("Enter");
    EXPECT_EQ(users.text("DBEdit2"), "PERE");

    expectBox("Segur que voleu eliminar aquesta fitxa de seguretat?", Yes);
    users.press("Ctrl+Del");
    EXPECT_EQ(lastBox().preset, No);
    EXPECT_EQ(users.text("DBEdit2"), "ANNA");
    EXPECT_THAT(db::texts("SELECT codi FROM 'Personalitzacio.db'"), ElementsAre("ANNA"));
}

}  // namespace
}  // namespace kelpo::test
