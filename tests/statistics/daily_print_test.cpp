#include "support/program_test.h"

namespace kelpo::test {
namespace {

class DailyPrint : public ProgramTest {
protected:
    DailyPrint() {
        const QString marta = library.addReader("Puig", "Marta");
        setClock("08/03/2025 10:00");
        library.lend(library.addDocument("Solitud"), marta);
        library.lend(library.addDocument("Bearn"), marta);
        db::execute("DELETE FROM 'Estadistiques.db'");
        open("menu_estadistiques_dades_generals");
        wait(2);
        window("form_estadistiques_dades_generals").press("Ctrl+F4");
        setClock("10/03/2025 10:00");
        statistics = open("menu_estadistiques_dades_generals");
        wait(2);
        statistics.click("BtnImprimir");
        chooser = window("form_impressio_estadistiques");
    }

    Window statistics{nullptr}, chooser{nullptr};
};

TEST_F(DailyPrint, ShowsTheChosenDayInThePreviewAndStaysForAnother) {
    EXPECT_EQ(chooser.shot().text("DateTimePicker1"), "09/03/2025");
    EXPECT_TRUE(statistics.form().isHeld());

    expectWindow("form_vista_previa", [](Window preview) { preview.shot("day").press("Ctrl+I").press("Esc"); });
    chooser.type("DateTimePicker1", "08/03/2025").click("BtnImprimir");
    const QString page = lastPrint();
    EXPECT_THAT(page, Has("Estadístiques del dia: 08/03/2025"));
    EXPECT_THAT(page, Has("Préstecs: 2"));
    EXPECT_THAT(page, Has("Docs. en préstec: 2"));
    EXPECT_THAT(page, Has("Préstec reduit: 0"));
    EXPECT_THAT(page, Has("Lectors registrats: 1"));

    // Today's row prints too; a day that was never counted says so.
    expectWindow("form_vista_previa", [](Window preview) { preview.press("Esc"); });
    chooser.type("DateTimePicker1", "10/03/2025").click("BtnImprimir");
    expectBox("No hi ha estadístiques per la data seleccionada");
    chooser.type("DateTimePicker1", "07/03/2025").click("BtnImprimir");

    EXPECT_TRUE(chooser.isOpen());
    chooser.press("Esc");
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_FALSE(statistics.form().isHeld());
    EXPECT_FALSE(statistics.click("BtnSortir").isOpen());
}

}  // namespace
}  // namespace kelpo::test
