#include <QTest>

#include "catalogue/authorities.h"
#include "catalogue/register_fixture.h"
#include "platform/system/files.h"

namespace kelpo::test {
namespace {

/// Chooses from the menu that an unknown name opens.
void chooseOffer(const QString& caption) {
    auto& menu = Window(Desktop::instance()->find("form_registre_de_documents")).control<QMenu>("PopupMenu1");
    ASSERT_TRUE(menu.isVisible());
    const QList<QAction*> offers = menu.actions();
    const auto offer = std::ranges::find(offers, caption, &QAction::text);
    ASSERT_NE(offer, offers.end());
    menu.setActiveAction(*offer);
    QTest::keyClick(&menu, Qt::Key_Return);
    settle();
}

/// Leaves a combo that gathers several names with a name that no list holds.
void leaveWithAnUnknownName(Window& card, const char* combo, const char* next) {
    card.type(combo, "Desconegut").press("Tab");
    ASSERT_TRUE(card.control<QMenu>("PopupMenu1").isVisible()) << combo;
    EXPECT_EQ(card.text(combo), "") << combo;
    EXPECT_EQ(card.control<Combo>(combo).lineEdit()->placeholderText(), "Afegir un nom") << combo;
    EXPECT_EQ(card.focused(), next) << combo;
    chooseOffer("Cancel·lar");
}

class CardFields : public Register {
protected:
    const QString novel = library.addDocument("Solitud");
    Window card = open("menu_registre");
};

TEST_F(CardFields, KnownNamesAddUpAndOneStillInItsComboIsSavedToo) {
    for (const char* name : {"Català, Víctor", "Riba, Carles"}) authorities::writers.add(name);
    card.type("ComboBox1", "Català, Víctor").press("Tab");
    EXPECT_EQ(card.focused(), "ComboBox6");
    EXPECT_EQ(card.text("ComboBox1"), "");
    card.focus("ComboBox1").choose("ComboBox1", "Riba, Carles").press("Ctrl+G");
    EXPECT_EQ(library.document(novel)["autor"], "Català, Víctor; Riba, Carles");
    EXPECT_FALSE(card.isEnabled("BtnVist"));

    setClock("11/03/2025 10:00");
    card.focus("ComboBox1").press("Tab").press("Ctrl+G");
    EXPECT_EQ(library.document(novel)["bibliotecari"], "ANNA (11/03/2025)");
}

TEST_F(CardFields, AnUnknownNameReachesItsListOnlyWhenTheUserSaysSo) {
    authorities::writers.add("Català, Víctor");
    card.type("ComboBox1", "català, víctor").press("Tab");
    chooseOffer("Català, Víctor");
    card.type("ComboBox1", "Pla").press("Tab");
    chooseOffer("Aceptar");
    card.type("ComboBox1", "Foix").press("Ctrl+G");
    chooseOffer("Aceptar i afegir a la llista");
    card.type("ComboBox1", "Oller ").press("Tab");
    expectBox("Aquesta selecció no existeix a la llista d'autoritats. El voleu afegir?", Yes);
    chooseOffer("Oller");

    EXPECT_EQ(card.text("Biblioteca_autor"), "Català, Víctor; Pla; Foix; Oller");
    EXPECT_THAT(card.focus("ComboBox1").control<Combo>("ComboBox1").items(),
                ElementsAre("Català, Víctor", "Foix", "Oller"));

    card.type("DBComboBox6", "Katalà").press("Tab");
    chooseOffer("Aquest idioma no existeix...");
    EXPECT_EQ(card.text("DBComboBox6"), "");
    EXPECT_EQ(card.focused(), "DBComboBox6");
}

TEST_F(CardFields, AnUnknownNameEmptiesTheWritersAndPublishersBoxesAndMovesOn) {
    leaveWithAnUnknownName(card, "ComboBox1", "ComboBox6");
    leaveWithAnUnknownName(card, "ComboBox6", "Biblioteca_anys");
}

TEST_F(Register, AnUnknownNameEmptiesThePhotographersBoxAndMovesOn) {
    library.addDocument("La plaça", {{"nregistre", "AAA000001"}, {"suport", "Fotografia"}});
    Window card = open("menu_registre");
    leaveWithAnUnknownName(card, "ComboBox2", "DBComboBox4");
}

TEST_F(CardFields, SubtitlesAreSavedOrCancelledWithTheCard) {
    for (const char* key : {"Esc", "Ctrl+G"}) {
        EXPECT_TRUE(library.document(novel)["sub_titol2"].isBlank());
        card.click("BtnSubtitols");
        window("form_registre_de_documents_subtitols").type("DBMemo1", "Novel·la").shot().press("Ctrl+F4");
        card.press(key);
    }
    EXPECT_EQ(library.document(novel)["sub_titol2"], "Novel·la");
}

TEST_F(CardFields, TheCduTreeGivesTheCodeOfTheWholePath) {
    card.click("BtnCdu");
    auto picker = window("form_seleccio_cdu");
    for (const char* key : {"Down", "Down", "Down", "Right", "Down", "Down"}) picker.press(key);
    picker.shot().press("Enter");
    EXPECT_EQ(card.text("Biblioteca_cdu"), "22") << "its caption has an apostrophe";

    QFile::remove(inApplicationFolder("/Dades/Arbrecdu2.txt"));
    expectBox("No s'han trobat l'arxiu de CDU");
    card.click("BtnCdu");
    window("form_seleccio_cdu").press("Down").press("Esc");
    EXPECT_EQ(card.text("Biblioteca_cdu"), "22");
}

TEST_F(CardFields, DescriptorsNameEachPrincipalOnceInEitherView) {
    card.click("BtnDescriptors");
    auto empty = window("form_seleccio_descriptors").focus("DBGrid2").press("Enter");
    EXPECT_EQ(empty.text("Edit1"), "");
    empty.press("Esc");
    EXPECT_FALSE(card.isEnabled("BtnVist"));

    for (const auto& [module, principal, detail] : {std::tuple{"Biblioteca", "Art", "Pintura"},
                                                    {"Biblioteca", "Natura", "Ocells"},
                                                    {"Filmoteca", "Natura", "Documental"},
                                                    {"Filmoteca", "Gènere", "Comèdia"}})
        db::insert("Descriptors.db", {{"modul", module}, {"principal", principal}, {"detall", detail}});
    card.click("BtnDescriptors");
    auto picker = window("form_seleccio_descriptors").row("DBGrid1", "Natura");
    EXPECT_THAT(picker.column("DBGrid1", "Principal"), ElementsAre("Art", "Natura"));
    picker.row("DBGrid2", "Documental").press("Enter").shot().click("Label2");
    EXPECT_THAT(picker.column("DBGrid2", "Detall alfabètic"), ElementsAre("Ocells   (Natura)", "Pintura   (Art)"));
    picker.row("DBGrid2", "Pintura   (Art)")
        .press("Enter")
        .press("Up")
        .press("Enter")
        .shot("alphabetical")
        .press("Ctrl+G");

    EXPECT_EQ(card.text("Biblioteca_descriptors"), "Natura; Documental; Art; Pintura; Ocells");
    EXPECT_EQ(card.focused(), "Biblioteca_donacio");
}

TEST_F(CardFields, PictogramRulesApplyOnceAndEachSlotShowsItsOwnPicture) {
    library.update("Personalitzacio.db", {{"pictogrames_automatics", true}});
    for (const char* path : {"\\Pictogrames\\Amor.bmp", "\\Pictogrames\\Perdut.bmp"})
        db::insert("Pictogrames.db", {{"signatura", "N"}, {"exacta", false}, {"path", path}});
    expectBox("La imatge segona no s'ha localitzat");
    startCard(card, "Llibre", "LLI").type("DBEdit6", "2").type("Biblioteca_signatura", "N").click("BtnPictograma");
    auto picker = window("form_seleccio_teixell").click("BtnIntercanviV");
    EXPECT_TRUE(picker.control<Picture>("Image1").image().isNull());
    EXPECT_FALSE(picker.control<Picture>("Image2").image().isNull());

    willChoose(installationFolder() + "/Pictogrames/Natura.bmp");
    expectBox("La imatge ha de ser dins la carpeta del programa.");
    picker.click("BtnOpen2");
    willChoose(applicationFolder() + "/Pictogrames/Natura.bmp");
    picker.click("BtnOpen3").click("BtnMenys").shot().press("Ctrl+F4");
    expectBox("LLI000002");
    card.click("BtnPictograma").press("Ctrl+F4").press("Ctrl+G");

    const db::Record saved = library.document("LLI000002");
    EXPECT_TRUE(saved["p_teixell"].isBlank());
    EXPECT_EQ(saved["p_teixell2"], "\\Pictogrames\\Amor.bmp");
    EXPECT_EQ(saved["p_teixell3"], "\\Pictogrames\\Natura.bmp");
}

}  // namespace
}  // namespace kelpo::test
