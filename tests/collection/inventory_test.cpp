#include "collection/collection_test.h"
#include "shell/frame/menus.h"
#include "shell/frame/watchers.h"

namespace kelpo::test {
namespace {

class Inventory : public CollectionTest {
protected:
    void startInventory(const QString& prefix = {}) {
        auto start = open("menu_iniciaruninventari");
        if (!prefix.isEmpty()) start.choose("RadioGroup1", "Inventariat de les signatures que").type("Edit1", prefix);
        start.click("BtnVist");
        EXPECT_FALSE(start.isOpen());
    }
    Window finish() {
        expectBox("Inventari finalitzat!.");
        open("menu_finalitzaruninventari").click("BtnVist");
        return activeWindow();
    }
    db::Record results() const { return db::first("SELECT * FROM 'Resultats_inventaris.db'"); }
    QStringList incidents(const QString& incident) const {
        return numbers(
            "SELECT nregistre FROM 'Incidencies_inventari.db' WHERE incidencia=:incidencia ORDER BY nregistre",
            {{"incidencia", incident}});
    }
    static bool inInventoryMode() {
        return isWatching(Watcher::InventoryCaption) && menuEnabled("menu_inventariatdedocuments") &&
               menuEnabled("menu_finalitzaruninventari");
    }
};

TEST_F(Inventory, ScansAreKeptAsTheyAreMadeAndTheFinishCountsWhatMovedWentMissingOrRepeated) {
    const QString a = library.addDocument("Solitud"), b = library.addDocument("Mirall trencat");
    const QString lent = library.addDocument("Bearn"), withdrawn = library.addDocument("Incerta glòria");
    const QString unknown = library.addDocument("Canigó", {{"disponibilitat", ""}, {"revisio", true}});
    const QString absent = library.addDocument("El quadern gris");
    library.update("Documents.db", {{"disponibilitat", "Baixa"}}, "nregistre=" + db::quoted(withdrawn));
    EXPECT_FALSE(menuEnabled("menu_inventariatdedocuments"));
    auto first = open("menu_iniciaruninventari");
    EXPECT_EQ(first.shot().text("Label3"), "00/00/0000");
    first.press("Esc");
    startInventory();
    EXPECT_TRUE(inInventoryMode());

    auto desk = open("menu_inventariatdedocuments");
    EXPECT_EQ(desk.text("Label5"), "Inventariat total.");
    EXPECT_FALSE(menuEnabled("menu_resultatsinventaris"));
    desk.scan("Edit1", a).scan("Edit1", a).scan("Edit1", b).scan("Edit1", "");
    for (int twice = 0; twice < 2; ++twice) {
        expectBox("Aquest document està de 'Baixa'. Voleu inventariar-lo", Yes);
        desk.scan("Edit1", withdrawn);
        expectBox("Aquest document no està registrat. Voleu realitzar un 'registre ràpid'", No);
        expectBox("Voleu inventariar-lo tot i no estar registat?", Yes);
        desk.scan("Edit1", "XYZ000001");
    }
    expectBox("Aquest document està en revisió per que te la disponibilitat desconeguda!");
    desk.scan("Edit1", unknown);
    EXPECT_EQ(rows("Inventari.db"), 8) << "each scan is stored as it is made";
    EXPECT_EQ(desk.text("Label3"), "8");
    wait(3000);
    EXPECT_EQ(desk.shot().text("Label3"), "6") << "the list leaves out the unregistered number";
    EXPECT_EQ(desk.column("DBGrid1", "Títol").first(), "Solitud");
    EXPECT_TRUE(library.document(withdrawn)["revisio"].flag());

    desk.press("Ctrl+F4");
    EXPECT_TRUE(inInventoryMode()) << "closing the desk leaves the inventory running";
    library.lend(lent, marta);
    auto shown = finish();
    EXPECT_EQ(shown.form().objectName(), "form_resultats_inventaris");
    EXPECT_FALSE(inInventoryMode());

    const db::Record row = results();
    const std::pair<const char*, int> expected[] = {
        {"documents_inventariats", 8}, {"documents_procedents_pres", 1}, {"total_documents_inventari", 9},
        {"documents_faltes", 1},       {"documents_repetits", 3},        {"documents_no_registrats", 1},
        {"documents_baixa", 2},        {"registres_prestec", 4},         {"registres_baixa", 1},
        {"registres_desconeguda", 1},  {"registres_revisio", 2},         {"registres_consulta", 0}};
    for (const auto& [column, value] : expected) EXPECT_EQ(row[column].integer(), value) << column;
    EXPECT_EQ(row["data"].date(), today());
    EXPECT_THAT(incidents("falta"), ElementsAre(absent));
    EXPECT_THAT(incidents("Repetit"), ElementsAre(a, withdrawn, "XYZ000001"));
    EXPECT_THAT(incidents("No registrat"), ElementsAre("XYZ000001"));
    EXPECT_THAT(incidents("Baixa"), ElementsAre(withdrawn, withdrawn));
    shown.shot();
}

TEST_F(Inventory, AtTheDeskALineGoesByItsKeyAndAScanThatStartsOnTheListIsKept) {
    const QString a = library.addDocument("Solitud"), b = library.addDocument("Mirall trencat");
    startInventory();
    auto desk = open("menu_inventariatdedocuments").scan("Edit1", a).scan("Edit1", b);
    wait(3000);
    expectBox("Segur que voleu eliminar aquest document inventariat?", Yes);
    desk.row("DBGrid1", a).press("Ctrl+Del");
    EXPECT_EQ(rows("Inventari.db"), 1);

    desk.press("Down");
    typeKeys(a + '\n');
    EXPECT_EQ(rows("Inventari.db"), 2);
    EXPECT_EQ(desk.focused(), "Edit1");
}

TEST_F(Inventory, APartialInventoryTakesOnlyItsShelfMarksAndTellsCapitalsApart) {
    const QString inside = library.addDocument("Nadal", {{"signatura", "N Sal"}});
    const QString outside = library.addDocument("Poesia", {{"signatura", "P Fer"}});
    const QString small = library.addDocument("nines", {{"signatura", "n Pla"}});
    const QString missing = library.addDocument("Novel·la", {{"signatura", "N Pi"}});
    library.addDocument("Pintura", {{"signatura", "P Mas"}});
    startInventory("N");
    auto desk = open("menu_inventariatdedocuments");
    EXPECT_EQ(desk.text("Label5"), "Inventariat parcial de les signatures:  N");
    desk.scan("Edit1", inside);
    expectBox("Aquest document està fora dels límis de l'inventari parcial", Yes);
    desk.scan("Edit1", outside);
    expectBox("Aquest document està fora dels límis de l'inventari parcial", No);
    desk.scan("Edit1", small);
    EXPECT_EQ(rows("Inventari.db"), 1);
    EXPECT_TRUE(library.document(outside)["revisio"].flag());
    EXPECT_FALSE(library.document(small)["revisio"].flag());
    desk.press("Ctrl+F4");

    library.lend(outside, marta);
    finish();
    EXPECT_EQ(results()["documents_procedents_pres"].integer(), 0);
    EXPECT_EQ(results()["registres_prestec"].integer(), 2);
    EXPECT_THAT(incidents("falta"), ElementsAre(missing));
}

TEST_F(Inventory, ADeskOpenWhileTheInventoryEndsStoresNothingAndASecondFinishWritesNothing) {
    const QString a = library.addDocument("Solitud");
    startInventory();
    auto desk = open("menu_inventariatdedocuments");
    desk.press("Ctrl+F4");
    auto other = open("menu_finalitzaruninventari");
    desk = open("menu_inventariatdedocuments");

    // As from another desk.
    db::execute("UPDATE 'Configuracio.db' SET inventarian=false");
    expectBox("No hi ha cap inventari iniciat.");
    desk.scan("Edit1", a);
    EXPECT_EQ(rows("Inventari.db"), 0);
    EXPECT_EQ(desk.text("Edit1"), "");
    desk.press("Ctrl+F4");

    expectBox("No hi ha cap inventari iniciat.");
    other.click("BtnVist");
    EXPECT_EQ(rows("Resultats_inventaris.db"), 0);
    EXPECT_TRUE(other.isEnabled("BtnCancellar")) << "the window is usable again";
    other.click("BtnCancellar");
    EXPECT_FALSE(inInventoryMode());
}

TEST_F(Inventory, RestartingAsksWithNoAsDefaultAndTheMasterMayFinishAfterARestart) {
    const QString a = library.addDocument("Solitud");
    startInventory();
    open("menu_inventariatdedocuments").scan("Edit1", a).press("Ctrl+F4");

    auto again = open("menu_iniciaruninventari");
    EXPECT_EQ(again.text("Label2"), "Data inici de l'inventari:");
    EXPECT_TRUE(again.shot("running").isVisible("Label6"));
    expectBox("No es pot iniciar un inventai parcial sense definir la signatura");
    again.choose("RadioGroup1", "Inventariat de les signatures que").click("BtnVist");
    again.choose("RadioGroup1", "Inventariat total");
    expectBox("Segur que voleu iniciar de nou l'inventari??", No);
    again.click("BtnVist");
    EXPECT_EQ(rows("Inventari.db"), 1);
    EXPECT_EQ(lastBox().preset, No);
    again.press("Esc");

    start(aliasFile());
    logInAsMaster();
    EXPECT_TRUE(inInventoryMode());
    finish();
    EXPECT_EQ(results()["documents_inventariats"].integer(), 1);
}

TEST_F(Inventory, TheSummaryAndTheIncidentListsPrintOnlyForTheLastInventory) {
    const QString a = library.addDocument("Solitud", {{"signatura", "N Rod"}});
    library.addDocument("Bearn", {{"signatura", "N Vil"}});
    startInventory("N");
    open("menu_inventariatdedocuments").scan("Edit1", a).press("Ctrl+F4");
    auto list = finish();

    list.click("BtnImprimir");
    auto chooser = activeWindow();
    EXPECT_TRUE(chooser.shot().isEnabled("RadioButton3"));
    chooser.click("BitBtn1");
    EXPECT_THAT(lastPrint(), Has("Parcial per signatura: N"));
    EXPECT_THAT(lastPrint(), Has("Nº de documents que es troben a faltar:"));
    chooser.choose("RadioGroup1", "Documents registrats que es troven a faltar a l'inventari").click("BitBtn1");
    EXPECT_THAT(lastPrint(), Has("Bearn"));
    chooser.click("BtnSortir");
    list.press("Ctrl+F4");

    // Another inventory, whose row is deleted: the first one's row is last again, but its incidents are gone, also
    // when both were finished on the same day.
    for (const char* moment : {"10/03/2025 18:00", "17/03/2025 10:00"}) {
        SCOPED_TRACE(moment);
        setClock(moment);
        startInventory();
        finish();
        auto results = activeWindow();
        expectBox("Segur que voleu ELIMINAR les dades d'aquest inventari?", Yes);
        results.press("Ctrl+Del");
        EXPECT_EQ(rows("Resultats_inventaris.db"), 1);
        results.click("BtnImprimir");
        EXPECT_FALSE(activeWindow().shot().isEnabled("RadioButton3"));
        activeWindow().click("BitBtn1");
        EXPECT_THAT(lastPrint(), Has("Parcial per signatura: N"));
        activeWindow().click("BtnSortir");
        results.press("Ctrl+F4");
    }

    // A new inventory has incidents of its own again.
    startInventory();
    finish().click("BtnImprimir");
    EXPECT_TRUE(activeWindow().isEnabled("RadioButton3"));
}

}  // namespace
}  // namespace kelpo::test
