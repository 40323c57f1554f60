#include <QClipboard>

#include "support/program_test.h"

namespace kelpo::test {
namespace {

/// A box where a pasted text is saved, and the row that it goes to.
struct PastedBox {
    QString name;
    std::function<Window(Desk&)> open;
    QString box;
    std::function<void(Desk&, Window&)> save;
    QString table, column;
};

class NulTexts : public ProgramTest {
protected:
    /// As a text copied from another program comes, over what the box held.
    static void paste(Window& window, const QString& box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        window.focus(box);
        QWidget& widget = window.control<QWidget>(box);
        auto* line =
            qobject_cast<QLineEdit*>(&widget) ? qobject_cast<QLineEdit*>(&widget) : widget.findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        line->selectAll();
        window.press("Ctrl+V");
        ASSERT_EQ(line->text(), text);
    }
};

/// A NUL pasted into a box is dropped, on either engine, and what follows it is kept and found.
TEST_F(NulTexts, APastedNulIsDroppedAndWhatFollowsItIsKeptInEveryBox) {
    library.addReader("Puig", "Marta");
    library.addDocument("Solitud");
    const std::vector<PastedBox> boxes{
        {"letter", [](Desk& desk) { return desk.open("menu_cartes_al_director"); }, "Edit1",
         [](Desk& desk, Window& letter) {
             letter.type("Memo1", "Voldria més novel·la negra.");
             if (letter.isChecked("CheckBox1")) letter.click("CheckBox1");
             desk.expectBox("La vostra carta ha estat enviada. Gràcies");
             letter.click("BtnEnviar");
         },
         "Cartesdirector.db", "titol"},
        {"contact", [](Desk& desk) { return desk.open("menu_llibreta").press("Ctrl+Ins"); }, "DBEdit1",
         [](Desk&, Window& book) { book.press("Ctrl+G"); }, "Llibreta adreces.db", "nom"},
        {"surname", [](Desk& desk) { return desk.open("menu_registre_de_lectors"); }, "DBEdit2",
         [](Desk&, Window& card) { card.press("Ctrl+G"); }, "Lectors.db", "cognoms"},
        {"title", [](Desk& desk) { return desk.open("menu_registre"); }, "Biblioteca_titol",
         [](Desk&, Window& card) { card.press("Ctrl+G"); }, "Documents.db", "titol"},
    };
    for (const PastedBox& each : boxes) {
        SCOPED_TRACE(each.name.toStdString());
        Window window = each.open(*this);
        paste(window, each.box, QString("Font") + QChar(0) + "cuberta" + QChar(0));
        each.save(*this, window);
        if (window.isOpen()) window.press("Esc");
        const QString table = db::quoted(each.table), column = db::bracketedName(each.column);
        EXPECT_EQ(db::texts("SELECT " + column + " FROM " + table + " WHERE " + column + " LIKE '%cuberta'"),
                  QStringList{"Fontcuberta"});
    }
}

}  // namespace
}  // namespace kelpo::test
