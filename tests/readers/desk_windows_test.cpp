#include "readers/Unit_avisos.h"
#include "readers/Unit_cerca_lectors2.h"
#include "readers/Unit_registre_rapid_lectors.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

/// The windows that serve the loan desk; here the cover window opens them.
class DeskWindows : public ProgramTest {
protected:
    Window openPicker() {
        return Window(opener.openSubordinate(form_cerca_lectors2, [this](const QString& card) { tell(card); }));
    }

    Window openQuickRegistration(const QString& card) {
        return Window(opener.openSubordinate(
            form_registre_rapid_lectors, card, [this] { tell("registered"); }, [this] { told << "cancelled"; }));
    }

    void tell(const QString& what) { told << (opener.isHeld() ? "too early" : what); }

    Form& opener = activeWindow().form();
    QStringList told;
};

TEST_F(DeskWindows, TabAndKeyOfALetterListEveryWayOfWritingIt) {
    for (const char* surnames : {"Èlias", "escuder", "ùbeda", "Uriach", "ñúñez", "Ñíguez", "Nadal", "Puig", ""})
        library.addReader(surnames, "Pau");
    auto picker = openPicker().shot();
    EXPECT_EQ(picker.column("DBGrid1", "DNI:").size(), 8) << "neither the anonymous reader nor one without surnames";

    const std::pair<QString, QStringList> cases[] = {
        {"E", {"Èlias", "escuder"}}, {"U", {"ùbeda", "Uriach"}}, {"N", {"Nadal"}}, {"P", {"Puig"}}, {"B", {}}};
    for (const auto& [letter, surnames] : cases) {
        EXPECT_EQ(picker.choose("TabControl1", letter).column("DBGrid1", "Cognoms:"), surnames);
        EXPECT_EQ(picker.choose("TabControl1", "Tots").press(letter).column("DBGrid1", "Cognoms:"), surnames);
        EXPECT_EQ(picker.control<TabStrip>("TabControl1").text(), letter);
        EXPECT_EQ(picker.isEnabled("BtnVist"), !surnames.isEmpty());
    }
    picker.press("Enter").choose("TabControl1", "Ñ");
    EXPECT_THAT(picker.column("DBGrid1", "Cognoms:"), ElementsAre("Ñíguez", "ñúñez"));
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(DeskWindows, ThePickerKeepsFilterAndOrderAndHandsOverTheChosenCard) {
    library.addReader("Puig", "Zoe");
    const QString anna = library.addReader("Pujol", "Anna");
    library.addReader("Vila", "Abel");
    auto picker = openPicker().press("P").clickTitle("DBGrid1", "Nom:");
    EXPECT_THAT(picker.column("DBGrid1", "Nom:"), ElementsAre("Anna", "Zoe"));
    EXPECT_THAT(picker.choose("TabControl1", "Tots").column("DBGrid1", "Nom:"), ElementsAre("Abel", "Anna", "Zoe"));
    picker.press("Down").press("Enter");
    openPicker().press("Esc");
    EXPECT_THAT(told, ElementsAre(anna));
    EXPECT_FALSE(opener.isHeld());
}

TEST_F(DeskWindows, QuickRegistrationRefusesBadDataAndThenWritesAWholeCard) {
    saveSettings({{"carnet_cad", 2}});
    auto quick = openQuickRegistration("40112233K").type("Edit1", "D'Ors").type("Edit2", "Eva");
    expectBox("Falten dades per completar la fitxa");
    quick.click("BtnVist").type("Edit3", "31/02/1980").type("ComboBox1", "Marcià");
    for (const char* button : {"BtnCategoria", "BtnVist"}) {
        expectBox("La data de neixament no és vàlida");
        quick.click(button);
        EXPECT_EQ(lastBox().icon, QMessageBox::Information) << "a slip of the keys, not an error: " << button;
    }
    expectBox("Aquesta categoria no existeix.");
    quick.type("Edit3", "28/02/1980").click("BtnVist");
    EXPECT_FALSE(library.reader("40112233K"));

    quick.click("BtnCategoria").shot().press("Ctrl+G").click("BtnVist");
    EXPECT_THAT(told, ElementsAre("registered"));
    const db::Record eva = library.reader("40112233K");
    EXPECT_EQ(eva["cognoms"], "D'Ors");
    EXPECT_EQ(eva["categoria"], "Adult");
    EXPECT_EQ(eva["datarenova"], date("10/03/2027"));
    EXPECT_EQ(eva["avisos"], "Falta completar les dades personals");
    EXPECT_EQ(
        library.count("Lectors.db",
                      "nom='Eva' AND publicitat=true AND avisrenova=false AND segonnom=false AND segonadres=false"),
        1);
}

TEST_F(DeskWindows, ClosingQuickRegistrationInAnyWayCancels) {
    for (const char* key : {"Esc", "Ctrl+F4"}) openQuickRegistration("1").press(key);
    EXPECT_THAT(told, ElementsAre("cancelled", "cancelled"));
    EXPECT_FALSE(opener.isHeld());
}

TEST_F(DeskWindows, NoticesAreClearedOrChangedOnlyBySaving) {
    const QString card = library.addReader("Puig", "Marta", {{"avisos", "Deu 2 €\rTé una jaqueta aquí"}});
    expectWindow("form_avisos", [&](Window editor) {
        EXPECT_EQ(editor.shot().text("Label2"), "Puig, Marta");
        editor.press("Ctrl+Del").press("Ctrl+F4").press("Esc");
        EXPECT_EQ(editor.text("DBMemo1"), "Deu 2 €\nTé una jaqueta aquí");
        editor.press("Ctrl+Del").press("Ctrl+G");
        EXPECT_TRUE(library.reader(card)["avisos"].isBlank());
        EXPECT_FALSE(editor.isEnabled("BtnMenys"));
        editor.type("DBMemo1", "Truqueu-li").press("Ctrl+G").press("Enter");
    });
    editNotices(card, [&] { told << "saved"; });
    EXPECT_EQ(library.reader(card)["avisos"], "Truqueu-li");
    EXPECT_EQ(told.size(), 2);
}

TEST_F(DeskWindows, NoticesForNobodyAreNotReportedAsSaved) {
    expectWindow("form_avisos", [&](Window editor) {
        expectBox("Aquest lector no existeix.");
        editor.type("DBMemo1", "Resposta").press("Ctrl+G");
        EXPECT_EQ(editor.text("DBMemo1"), "Resposta");
        editor.press("Esc").press("Ctrl+F4");
    });
    editNotices("999", [&] { told << "saved"; });
    EXPECT_THAT(told, IsEmpty());
}

}  // namespace
}  // namespace kelpo::test
