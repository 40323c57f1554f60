#include <QDir>

#include "library/settings.h"
#include "platform/system/files.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class CduUpkeep : public ProgramTest {
protected:
    CduUpkeep() {
        writeTree("A\r\n\tBcd\r\n\tB\r\n\t\tC\r\nZ\r\n");
        for (const auto& [path, code] : {std::pair{"A", "1"}, {"A/B", "11"}, {"A/B/C", "111"}, {"A/Bcd", "12"}})
            db::insert("Cdu.dbf", {{"path", path}, {"cdu", code}});
    }
    QString treeFile() const { return resolvePath(inApplicationFolder("/Dades/Arbrecdu2.txt")); }
    void writeTree(const QByteArray& text) const { writeFile(treeFile(), text); }
    QString tree() const { return QString::fromUtf8(readFile(treeFile())); }
    QStringList codes() const {
        return db::texts("SELECT path + '=' + cdu FROM 'Cdu.dbf' WHERE path LIKE 'A%' OR path LIKE 'M%' ORDER BY path");
    }
};

TEST_F(CduUpkeep, ARenameTakesTheWholeBranchAndNothingElse) {
    auto cdu = open("menu_cdu").shot();
    EXPECT_EQ(cdu.text("Label6"), "A");
    EXPECT_EQ(cdu.text("Label5"), "1");
    cdu.focus("TreeView1").press("Right").press("Down");
    EXPECT_EQ(cdu.text("Label6"), "A/B");
    cdu.type("Edit1", "Bxyz");
    EXPECT_FALSE(cdu.isEnabled("TreeView1"));
    EXPECT_FALSE(cdu.isEnabled("BtnSortir"));
    cdu.press("Ctrl+G");
    EXPECT_THAT(codes(), ElementsAre("A=1", "A/Bcd=12", "A/Bxyz=11", "A/Bxyz/C=111"));
    EXPECT_EQ(tree(), "A\r\n\tBcd\r\n\tBxyz\r\n\t\tC\r\nZ\r\n");
    EXPECT_EQ(cdu.text("Label6"), "A/Bxyz");

    cdu.type("DBEdit1", "11x").press("Ctrl+G");
    EXPECT_THAT(codes(), ElementsAre("A=1", "A/Bcd=12", "A/Bxyz=11X", "A/Bxyz/C=111"));
    EXPECT_EQ(cdu.text("Label5"), "11X");
}

TEST_F(CduUpkeep, InsertedBranchesGetTheirRowsAndADeletionTakesThemAll) {
    auto cdu = open("menu_cdu");
    cdu.focus("TreeView1").press("Down").press("Ctrl+Ins").type("Edit1", "  M").type("DBEdit1", "5");
    EXPECT_FALSE(cdu.isEnabled("BtnMenys"));
    cdu.press("Ctrl+Del").press("Ctrl+G");
    EXPECT_EQ(cdu.text("Label6"), "M");
    cdu.press("Shift+Ins").type("Edit1", "N").press("Ctrl+G");
    EXPECT_EQ(cdu.text("Label6"), "M/N");
    EXPECT_THAT(codes(), ElementsAre("A=1", "A/B=11", "A/B/C=111", "A/Bcd=12", "M=5", "M/N="));

    cdu.press("Left").press("Ctrl+Ins").type("Edit1", "A");
    expectBox("Ja existeix una branca amb aquest nom");
    cdu.press("Ctrl+G").press("Esc");
    EXPECT_EQ(cdu.text("Label6"), "M");

    expectBox("Segur que vol borrar aquesta branca", Cancel);
    cdu.press("Ctrl+Del");
    expectBox("Segur que vol borrar aquesta branca", Ok);
    cdu.press("Ctrl+Del");
    EXPECT_THAT(codes(), ElementsAre("A=1", "A/B=11", "A/B/C=111", "A/Bcd=12"));
    EXPECT_EQ(tree(), "A\r\n\tB\r\n\t\tC\r\n\tBcd\r\nZ\r\n");
    EXPECT_EQ(cdu.text("Label6"), "Z");
}

TEST_F(CduUpkeep, AFailedWriteLeavesTreeFileAndCodesAsTheyWere) {
    auto cdu = open("menu_cdu");
    QFile::remove(treeFile());
    QDir().mkdir(treeFile());
    cdu.type("Edit1", "Art");
    expectBox("No es pot escriure l'arxiu");
    cdu.press("Ctrl+G").press("Esc");
    EXPECT_EQ(cdu.text("Label6"), "A");
    EXPECT_THAT(codes(), ElementsAre("A=1", "A/B=11", "A/B/C=111", "A/Bcd=12"));
}

TEST_F(CduUpkeep, AMissingTreeCanBeStartedAndAnUnreadableOneIsNeverWritten) {
    QFile::remove(treeFile());
    expectBox("No es troba l'arxiu de CDU");
    auto cdu = open("menu_cdu");
    EXPECT_FALSE(cdu.isEnabled("BtnMenys"));
    cdu.press("Shift+Ins").type("Edit1", "Art").press("Ctrl+G").press("Ctrl+F4");
    EXPECT_EQ(tree(), "Art\r\n");

    writeTree("A\n\t\tB\n");
    expectBox("se salta un nivell");
    auto broken = open("menu_cdu");
    EXPECT_FALSE(broken.isEnabled("BtnInsertar"));
    EXPECT_FALSE(broken.isEnabled("Edit1"));
    broken.press("Ctrl+Ins").press("Ctrl+F4");
    EXPECT_EQ(tree(), "A\n\t\tB\n");
}

}  // namespace
}  // namespace kelpo::test
