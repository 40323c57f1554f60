#include <QRegularExpression>

#include "platform/printing/printer.h"
#include "reports/mailings/envelopes.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

struct Word {
    QString text;
    QPointF topLeft, bottomRight;  ///< In millimetres from the paper's corner.
};

struct PdfPage {
    QSizeF size;  ///< In millimetres.
    std::vector<Word> words;
};

/// Each page of a PDF with where its words stand.
std::vector<PdfPage> pagesOf(const QString& pdf) {
    constexpr double mmPerPoint = 25.4 / 72;
    const QString html = runTool("pdftotext", {"-bbox", pdf, "-"}).output;
    std::vector<PdfPage> pages;
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (const auto& match : tag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            pages.push_back({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * mmPerPoint, {}});
        } else {
            const auto point = [&](int x) {
                return QPointF(match.captured(x).toDouble(), match.captured(x + 1).toDouble()) * mmPerPoint;
            };
            pages.back().words.push_back({match.captured(7), point(3), point(5)});
        }
    }
    return pages;
}

class Envelopes : public ProgramTest {
protected:
    Envelopes() {
        library.addReader("Vila", "Pau", {{"adreça2", "2n 1a"}, {"adreça12", "Carrer Nou, 2"}, {"segonadres", true}});
        library.addReader("Abad", "Joan", {{"deshabilit", true}, {"categoria", "Infantil"}});
        library.addReader("Puig", "Marta", {{"publicitat", true}});
    }
    ~Envelopes() override { Printer::instance().pdfPaper = QPageSize::A4; }

    /// The pages that the chooser previews and then prints.
    std::vector<PdfPage> print(Window& chooser) {
        expectWindow("form_vista_previa", [](Window preview) { preview.shot().press("Ctrl+I").press("Esc"); });
        chooser.press("Ctrl+I");
        lastPrint();
        return pagesOf(printed.last());
    }
    static QStringList names(const std::vector<PdfPage>& pages) {
        QStringList names;
        for (const PdfPage& page : pages)
            if (!page.words.empty()) names << page.words[0].text + ' ' + page.words[1].text;
        return names;
    }
};

TEST_F(Envelopes, TheAddressStandsWhereTheOffsetsPutItOnAnyPaper) {
    const struct {
        QPageSize::PageSizeId paper;
        int across, down;
        QSizeF size;
    } cases[] = {
        {QPageSize::A4, 0, 0, {297, 210}},
        {QPageSize::A3, 40, 40, {420, 297}},
        {QPageSize::EnvelopeDL, 30, 15, {220, 110}},
        // Offsets beyond the envelope bring the address back to its edges.
        {QPageSize::EnvelopeDL, 200, 200, {220, 110}},
    };
    auto chooser = open("menu_impressio_de_sobres");
    chooser.shot();
    for (const auto& [paper, across, down, size] : cases) {
        SCOPED_TRACE(QPageSize(paper).name().toStdString());
        Printer::instance().pdfPaper = paper;
        saveSettings({{"sobres_a", across}, {"sobres_b", down}});
        chooser.click("CheckBox1");
        const std::vector<PdfPage> pages = print(chooser);
        chooser.click("CheckBox1");
        ASSERT_EQ(pages.size(), 3u);
        const PdfPage& first = pages[0];
        EXPECT_NEAR(first.size.width(), size.width(), 1);
        EXPECT_NEAR(first.size.height(), size.height(), 1);

        const QPointF name = QPointF(10, 10) + addressOffset(across, down);
        ASSERT_GE(first.words.size(), 8u);
        EXPECT_EQ(first.words[0].text, "Abad,");
        if (across <= 150) {
            EXPECT_NEAR(first.words[0].topLeft.x(), name.x(), 0.8);
            EXPECT_NEAR(first.words[0].topLeft.y(), name.y(), 1.2);
        }
        // The three address lines, 24 of the settings' units apart.
        const auto line = [&](const QString& word) {
            return std::ranges::find(first.words, word, &Word::text)->topLeft.y();
        };
        EXPECT_NEAR(line("Carrer") - first.words[0].topLeft.y(), 6.35, 0.5);
        EXPECT_NEAR(line("08500") - line("Carrer"), 2 * 6.35, 0.5);
        for (const PdfPage& page : pages)
            for (const Word& word : page.words) {
                EXPECT_LT(word.bottomRight.x(), size.width() - 9.5);
                EXPECT_LT(word.bottomRight.y(), size.height() - 9.5);
            }
    }
}

TEST_F(Envelopes, TheChooserOffersTheSurnamesInTheDictionaryOrder) {
    library.addReader("vidal", "Anna");
    library.addReader("Àlvarez", "Pere");
    auto chooser = open("menu_impressio_de_sobres");
    for (const char* box : {"ComboBox3", "ComboBox4"}) {
        const auto& surnames = chooser.control<QComboBox>(box);
        QStringList offered;
        for (int item = 0; item < surnames.count(); ++item) offered << surnames.itemText(item);
        EXPECT_EQ(offered, QStringList({"Abad", "Àlvarez", "Puig", "vidal", "Vila"}));
    }
}

TEST_F(Envelopes, TheyComeInTheDictionaryOrderOfTheNameThenOfTheCardFromTheFirstChosenSurnameToTheLast) {
    library.addReader("vila", "Bernat");
    library.addReader("Vila", "àlex");
    library.addReader("Vila-Rovira", "Carme");
    library.addReader("Vila Puig", "Dolors");
    library.addReader("Col·lell", "Pere");
    library.addReader("Collell", "Anna");
    library.addReader("Roca", "Anna", {{"dni", "0000000020"}, {"adreça1", "Carrer Nou, 20"}});
    library.addReader("Roca", "Anna", {{"dni", "0000000011"}, {"adreça1", "Carrer Nou, 11"}});
    library.addReader({}, "Sense");
    // The first two lines of each envelope.
    const auto envelopes = [](const std::vector<PdfPage>& pages) {
        QStringList lines;
        for (const PdfPage& page : pages) {
            if (page.words.empty()) continue;
            QStringList words[2];
            for (const Word& word : page.words) {
                const double line = (word.topLeft.y() - page.words[0].topLeft.y()) / 6.35;
                if (line < 1.5) words[line < 0.5 ? 0 : 1] << word.text;
            }
            lines << words[0].join(' ') + " / " + words[1].join(' ');
        }
        return lines;
    };
    const struct {
        QString from, to;
        QStringList expected;
    } cases[] = {
        {"Abad",
         "Vila-Rovira",
         {"Abad, Joan / Carrer Major, 1", "Collell, Anna / Carrer Major, 1", "Col·lell, Pere / Carrer Major, 1",
          "Roca, Anna / Carrer Nou, 11", "Roca, Anna / Carrer Nou, 20", "Vila Puig, Dolors / Carrer Major, 1",
          "Vila, àlex / Carrer Major, 1", "vila, Bernat / Carrer Major, 1", "Vila, Pau / Carrer Major, 1",
          "Vila-Rovira, Carme / Carrer Major, 1"}},
        // Signs come before letters, a space before a comma; case and the middle dot only break ties, so that
        // "Collell" comes before "Col·lell" and "Vila" before "vila".
        {"Col·lell",
         "Vila",
         {"Col·lell, Pere / Carrer Major, 1", "Roca, Anna / Carrer Nou, 11", "Roca, Anna / Carrer Nou, 20",
          "Vila, àlex / Carrer Major, 1", "Vila, Pau / Carrer Major, 1"}},
        {"Vila-Rovira", "Abad", {}},
    };
    auto chooser = open("menu_impressio_de_sobres");
    for (const auto& [from, to, expected] : cases) {
        SCOPED_TRACE((from + " - " + to).toStdString());
        chooser.choose("ComboBox3", from).choose("ComboBox4", to);
        EXPECT_EQ(envelopes(print(chooser)), expected);
    }
}

TEST_F(Envelopes, TheChosenReadersGetOneEnvelopeEachAtTheirFirstAddress) {
    auto chooser = open("menu_impressio_de_sobres");
    EXPECT_EQ(chooser.text("ComboBox3"), "Abad");
    EXPECT_EQ(chooser.text("ComboBox4"), "Vila");
    EXPECT_EQ(chooser.text("Label8"), "A = 40");

    EXPECT_THAT(names(print(chooser)), ElementsAre("Abad, Joan", "Vila, Pau"));
    EXPECT_THAT(lastPrint(), Has("Vila, Pau Carrer Major, 1 2n 1a 08500 - Vic"));

    chooser.click("CheckBox1");
    EXPECT_THAT(names(print(chooser)), ElementsAre("Abad, Joan", "Puig, Marta", "Vila, Pau"));
    chooser.type("ComboBox2", "habilitats");
    EXPECT_EQ(names(print(chooser)).size(), 3);
    chooser.type("ComboBox2", "Habilitats");
    EXPECT_THAT(names(print(chooser)), ElementsAre("Puig, Marta", "Vila, Pau"));
    chooser.type("ComboBox2", "Indiferent").choose("ComboBox3", "Puig").choose("ComboBox4", "Puig");
    EXPECT_THAT(names(print(chooser)), ElementsAre("Puig, Marta"));

    chooser.choose("ComboBox3", "Abad").choose("ComboBox4", "Vila").type("ComboBox1", "Infantil");
    EXPECT_THAT(names(print(chooser)), ElementsAre("Abad, Joan"));
    chooser.type("ComboBox1", "Sènior");
    const std::vector<PdfPage> empty = print(chooser);
    EXPECT_EQ(empty.size(), 1u);
    EXPECT_THAT(empty[0].words, IsEmpty());
}

}  // namespace
}  // namespace kelpo::test
