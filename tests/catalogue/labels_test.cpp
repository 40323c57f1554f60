#include "catalogue/labels/label_queue.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Labels : public ProgramTest {
protected:
    Window queueWindow() {
        open("menu_registre").press("Ctrl+I");
        return window("form_impressio_etiquetes");
    }
    static QStringList queued() { return db::texts("SELECT nregistre FROM 'Etiquetes.db'"); }

    const QString question = "S'han imprès correctament les etiquetes?";
    const QString novel =
        library.addDocument("Solitud", {{"signatura", "N CAT"}, {"p_teixell", "\\Pictogrames\\Amor.bmp"}});
};

TEST_F(Labels, TheSheetScansAndYesLeavesOnlyWhatWasQueuedSince) {
    const QString atlas = library.addDocument("Atles", {{"signatura", "912(467.1) ATLES DE CATALUNYA"},
                                                        {"disponibilitat", "Consulta"},
                                                        {"p_teixell", "\\Pictogrames\\Natura.bmp"},
                                                        {"p_teixell2", "\\Perdut.bmp"},
                                                        {"p_teixell3", "\\Pictogrames\\Aventures.bmp"}});
    library.addDocument("Escanejat", {{"nregistre", "XYZ12"}, {"signatura", "AMAGADA"}, {"p_teixell", "\\Perdut.bmp"}});
    queueLabels(atlas, false, true);
    queueLabels("XYZ12", true, false);
    queueLabels("DEL000001", true, true);

    expectBox("No s'ha trobat el pictograma");
    expectBox(question, No);
    expectBox(question, Yes, [&] { queueLabels(novel, true, true); });
    EXPECT_FALSE(queueWindow().shot().click("BtnAra").isOpen());

    ASSERT_EQ(printed.size(), 2);
    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre(novel, "XYZ12"));
    EXPECT_THAT(lastPrint(), testing::AllOf(Has("N CAT"), Has("912(467.1) ATLES DE CATALUNYA"), Not(Has("AMAGADA")),
                                            Not(Has("DEL000001"))));
    EXPECT_THAT(queued(), ElementsAre(novel));
}

TEST_F(Labels, TheFirstPageHoldsFifteenAndCancelKeepsThem) {
    for (int label = 0; label < 15; ++label) queueLabels(novel, true, true);
    for (const auto& [button, pages] : {std::pair{"BtnPendents", 1}, {"BtnAra", 2}}) {
        expectBox(question, Cancel);
        queueWindow().click(button);
        EXPECT_EQ(pdfPageCount(printed.last()), pages);
    }
    EXPECT_EQ(queued().size(), 16);
}

TEST_F(Labels, LaterQueuesWhatIsTickedAndSelectedEntriesCanBeDeleted) {
    queueWindow().click("CheckBox1").click("CheckBox2").click("BtnMestart");
    EXPECT_THAT(queued(), IsEmpty());
    queueWindow().press("Enter");
    for (const char* other : {"AAA000001", "AAA000002", "AAA000003"}) queueLabels(other, true, false);

    auto queue = queueWindow();
    EXPECT_FALSE(queue.isEnabled("BtnMenys"));
    expectBox("Segur que vol borrar les etiquetes seleccionades?", Yes);
    queue.row("DBGrid1", "AAA000001").press("Shift+Down").click("BtnMenys");
    EXPECT_THAT(queued(), ElementsAre(novel, "AAA000003"));
    EXPECT_EQ(queue.text("Label4"), "2");
    EXPECT_FALSE(queue.isEnabled("BtnMenys"));
}

}  // namespace
}  // namespace kelpo::test
