#include "support/sample_test.h"

namespace kelpo::test {
namespace {

using SamplePurges = SampleTest;

int rowsOf(const QString& table) {
    return db::scalar("SELECT COUNT(*) FROM " + db::quoted(table)).integer();
}

TEST_F(SamplePurges, OnTheSampleLibraryEachPurgeDeletesExactlyTheRowsThatItCounted) {
    auto history = open("menu_eliminacio_historials");
    history.type("DateTimePicker1", dateText(today().addDays(-60)));
    const int counted = history.text("Label4").toInt();
    ASSERT_GT(counted, 0);
    const int loans = rowsOf("Prestecs.db"), running = library.count("Prestecs.db", "retornat='No'");
    expectBox("Segur que voleu ELIMINAR", Ok);
    history.click("BtnMenys");
    EXPECT_EQ(rowsOf("Prestecs.db"), loans - counted);
    EXPECT_EQ(library.count("Prestecs.db", "retornat='No'"), running);
    history.press("Ctrl+F4");

    saveSettings({{"mida_lectors_caducats", 1}});
    auto readers = open("menu_eliminacio_lectors");
    const int expired = readers.text("Label3").toInt();
    ASSERT_GT(expired, 0);
    const int before = rowsOf("Lectors.db");
    expectBox("Segur que voleu eliminar aquests lectors", Yes);
    readers.click("BtnMenys");
    EXPECT_EQ(rowsOf("Lectors.db"), before - expired);
    EXPECT_TRUE(library.reader("0000000000"));
    EXPECT_EQ(library.count("Prestecs.db", "NOT dni IN (SELECT dni FROM 'Lectors.db')"), 0);
    EXPECT_EQ(library.count("Duplicats.db", "NOT dni IN (SELECT dni FROM 'Lectors.db')"), 0);
}

}  // namespace
}  // namespace kelpo::test
