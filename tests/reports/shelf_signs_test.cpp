#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/program_test.h"

namespace kelpo::test {
namespace {

class ShelfSigns : public ProgramTest {
protected:
    Window editor = open("menu_editor_titols_prestatges");

    /// The word's top edges on each page, in millimetres, and each page's size.
    struct Placed {
        std::vector<QSizeF> pages;
        std::vector<std::pair<int, QRectF>> words;  ///< Page and box.
    };
    static Placed placed(const QString& pdf, const QString& word) {
        constexpr double mm = 25.4 / 72;
        const QString html = runTool("pdftotext", {"-bbox", pdf, "-"}).output;
        static const QRegularExpression tag(
            R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        Placed result;
        for (const auto& match : tag.globalMatch(html)) {
            const auto number = [&](int index) { return match.captured(index).toDouble() * mm; };
            if (!match.captured(1).isEmpty()) {
                result.pages.emplace_back(number(1), number(2));
            } else if (match.captured(7) == word) {
                result.words.emplace_back(int(result.pages.size()) - 1,
                                          QRectF(QPointF(number(3), number(4)), QPointF(number(5), number(6))));
            }
        }
        return result;
    }
    /// The share of the first page's pixels that are strongly red.
    static double redShare(const QString& pdf) {
        const QTemporaryDir folder;
        runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, folder.filePath("page")});
        const QImage page(folder.filePath("page.png"));
        int red = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                red += pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90;
            }
        return double(red) / (page.width() * page.height());
    }
};

TEST_F(ShelfSigns, TheKindDecidesTheTextTheCopiesAndWhetherItCanPrint) {
    EXPECT_FALSE(editor.isEnabled("BtnImprimir"));
    editor.type("Edit1", "N");
    EXPECT_TRUE(editor.isEnabled("BtnImprimir"));
    editor.type("Edit1", "");
    EXPECT_FALSE(editor.isEnabled("BtnImprimir"));

    editor.choose("RadioGroup1", "Subdivisions de prestatges").type("CSpinEdit1", "8");
    EXPECT_EQ(editor.text("CSpinEdit1"), "8");
    editor.choose("RadioGroup1", "Capçaleres de prestatgeries");
    EXPECT_EQ(editor.text("CSpinEdit1"), "5");
    editor.choose("RadioGroup1", "Subdivisions de prestatges").type("CSpinEdit1", "9");
    EXPECT_EQ(editor.text("CSpinEdit1"), "9");

    editor.choose("RadioGroup1", "Abecedari");
    EXPECT_TRUE(editor.isEnabled("BtnImprimir"));
    EXPECT_FALSE(editor.isEnabled("Edit1"));
    EXPECT_EQ(editor.text("CSpinEdit1"), "1");
    editor.shot().press("Ctrl+I");
    const QString page = lastPrint();
    EXPECT_EQ(pdfPageCount(printed.last()), 1);
    EXPECT_EQ(page.count("CH"), 2);
    EXPECT_EQ(page.count("Ñ"), 1);
    EXPECT_EQ(page.count(QRegularExpression("\\bA\\b")), 2);
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(ShelfSigns, CopiesStandFiveUnitsApartInFramesAndNothingIsCut) {
    editor.type("Edit1", "NOVEL·LA").type("CSpinEdit1", "3").press("Ctrl+I");
    lastPrint();
    Placed signs = placed(printed.last(), "NOVEL·LA");
    ASSERT_EQ(signs.pages.size(), 1u);
    EXPECT_NEAR(signs.pages[0].width(), 297, 1);
    EXPECT_NEAR(signs.pages[0].height(), 210, 1);
    ASSERT_EQ(signs.words.size(), 3u);
    const double step = signs.words[1].second.top() - signs.words[0].second.top();
    // A 90 point text, 30 units of frame and 5 of gap.
    EXPECT_NEAR(step, signs.words[0].second.height() + (30 + 5) * 25.4 / 96, 3.5);
    EXPECT_NEAR(signs.words[2].second.top() - signs.words[1].second.top(), step, 0.1);
    EXPECT_NEAR(signs.words[0].second.left(), 10 + 10 * 25.4 / 96, 1.5);

    editor.choose("RadioGroup1", "Subdivisions de prestatges").type("CSpinEdit1", "9");
    editor.choose("ComboBox1", "A3").press("Ctrl+I");
    lastPrint();
    signs = placed(printed.last(), "NOVEL·LA");
    EXPECT_NEAR(signs.pages[0].width(), 420, 1);
    ASSERT_EQ(signs.words.size(), 9u);

    editor.type("Edit1", "LITERATURA CATALANA CONTEMPORÀNIA: NOVEL·LA, POESIA I TEATRE").type("ComboBox1", "A4");
    editor.press("Ctrl+I");
    lastPrint();
    signs = placed(printed.last(), "TEATRE");
    ASSERT_EQ(signs.words.size(), 9u);
    for (const auto& [page, box] : signs.words) {
        EXPECT_LT(box.right(), signs.pages[page].width() - 10);
        EXPECT_LT(box.bottom(), signs.pages[page].height() - 10);
    }
}

TEST_F(ShelfSigns, TheColourIsTheConfigurationsAndAnEmptyOneIsBlack) {
    saveSettings({{"titolcolor", 255}});
    editor.type("Edit1", "POESIA").press("Ctrl+I");
    lastPrint();
    EXPECT_GT(redShare(printed.last()), 0.005);

    saveSettings({{"titolcolor", {}}, {"titolgran", {}}});
    editor.press("Ctrl+I");
    lastPrint();
    EXPECT_EQ(redShare(printed.last()), 0);
    const Placed signs = placed(printed.last(), "POESIA");
    ASSERT_EQ(signs.words.size(), 1u);
    EXPECT_GT(signs.words[0].second.height(), 20);
}

}  // namespace
}  // namespace kelpo::test
