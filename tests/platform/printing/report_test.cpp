#include <sys/stat.h>

#include <QProgressBar>
#include <QStatusBar>

#include "platform/forms/desktop.h"
#include "platform/printing/printer.h"
#include "platform/rich_text/rtf.h"
#include "platform/system/files.h"
#include "reports/output.h"
#include "shell/Unit_kelpo.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Reports : public ProgramTest {
protected:
    static db::Records readers(int count) {
        db::Records rows;
        for (int n = 1; n <= count; ++n)
            rows.push_back(db::Record::of({{"dni", QString::asprintf("%010d", n)},
                                           {"nom", QString("Lectora número %1").arg(n)},
                                           {"grup", (n + 69) / 70},
                                           {"desena", (n + 9) / 10},
                                           {"n", n}}));
        return rows;
    }

    static Report listing(int count) {
        Report report{"Llistat de lectors", readers(count)};
        report.columns({{"Carnet", "dni", 25_mm},
                        {"", "dni", 50_mm, Barcode},
                        {"Nom", "nom"},
                        {"Préstecs", "n", 20_mm, RightAligned}});
        report.total("Total lectors: ");
        return report;
    }
};

TEST_F(Reports, AListingHasItsHeadingPagesTotalAndBarcodesThatScan) {
    Report report = listing(40);
    EXPECT_TRUE(previewOrPrint(report, preferences::pre_caducats));

    const QString text = lastPrint();
    for (const char* part :
         {"Llistat de lectors", "10/03/2025", "Lectora número 40", "Total lectors: 40", "Pàgina 2 de 2"})
        EXPECT_THAT(text, Has(part));
    EXPECT_EQ(text.count("Carnet"), 2);
    EXPECT_THAT(barcodesIn(printed.last()).mid(0, 3), ElementsAre("0000000001", "0000000002", "0000000003"));
}

TEST_F(Reports, TheTotalTakesTheLastLinesAlongRatherThanStandAloneOnAPage) {
    // Around the number of rows that fill the first page to its foot, in one column and in two.
    for (int count : {37, 38, 39, 40, 41, 42, 43, 77, 78, 79, 80, 81, 82, 83}) {
        Report report{"Llistat de lectors", readers(count)};
        report.pageColumns = count > 60 ? 2 : 1;
        report.columns({{"Carnet", "dni", 25_mm}, {"Nom", "nom"}});
        report.total("Total lectors: ");
        previewOrPrint(report, false);
        const QString file = printed.last(), last = QString::number(pdfPageCount(file));
        const QString lastPage = runTool("pdftotext", {"-f", last, "-l", last, "-layout", file, "-"}).output;
        EXPECT_THAT(lastPage, Has("Total lectors: " + QString::number(count)));
        EXPECT_THAT(lastPage, Has(QString("Lectora número %1").arg(count))) << count << " rows";
        EXPECT_EQ(pdfText(file).count("Lectora número"), count);
    }
}

TEST_F(Reports, GroupsFlowThroughColumnsWithTheirSumsAndNoRowIsLost) {
    Report report{"Grups", readers(200)};
    report.pageColumns = 2;
    report.columns({{"Nom", "nom"}});
    report.groups = {{"grup",
                      {6,
                       [](Canvas& canvas, const At& at) {
                           canvas.text({0, 0, 50, 6}, "Grup " + at["grup"].text());
                       }},
                      {6,
                       [](Canvas& canvas, const At& at) {
                           canvas.text({0, 0, 50, 6}, "Suma " + numberText(at.sum("n")));
                       }},
                      true}};
    previewOrPrint(report, false);

    const QString text = lastPrint();
    EXPECT_EQ(text.count("Lectora número"), 200);
    EXPECT_GT(text.count("Grup 1"), 1);
    for (const char* sum : {"Suma 2485", "Suma 7385", "Suma 10230"}) EXPECT_THAT(text, Has(sum));
}

TEST_F(Reports, NestedGroupsFillThreeColumnsOfALandscapeA3Sheet) {
    const auto sheets = [&](int columns) {
        Report report{"Grups i subgrups", readers(420)};
        report.paper = QPageSize::A3;
        report.orientation = QPageLayout::Landscape;
        report.pageColumns = columns;
        report.columns({{"Nom", "nom"}});
        const auto line = [](const QString& prefix, const char* column) {
            return Band{6, [prefix, column](Canvas& canvas, const At& at) {
                            canvas.text({0, 0, canvas.width(), 6}, prefix + at[column].text());
                        }};
        };
        const auto sum = [](const QString& prefix) {
            return Band{6, [prefix](Canvas& canvas, const At& at) {
                            canvas.text({0, 0, canvas.width(), 6}, prefix + numberText(at.sum("n")));
                        }};
        };
        report.groups = {{"grup", line("Grup ", "grup"), sum("Suma del grup "), true},
                         {"desena", line("Desena ", "desena"), sum("Suma de la desena ")}};
        previewOrPrint(report, false);
        return printed.last();
    };

    const QString three = sheets(3);
    EXPECT_THAT(runTool("pdfinfo", {three}).output, Has("1191 x 842 pts (A3)"));
    const QString text = lastPrint();
    EXPECT_EQ(text.count("Lectora número"), 420);
    EXPECT_EQ(text.count("Suma de la desena "), 42);
    for (const char* sum :
         {"Suma de la desena 55 ", "Suma de la desena 4155", "Suma del grup 2485", "Suma del grup 26985"})
        EXPECT_THAT(text, Has(sum));
    EXPECT_LT(2 * pdfPageCount(three), pdfPageCount(sheets(1)));
}

TEST_F(Reports, ANoteTallerThanAPageGoesOnInTheNext) {
    Report report{"Notes",
                  db::Records{db::Record::of({{"notes", QString("una línia\n").repeated(100) + "la darrera"}})}};
    report.columns({{"Notes", "notes", Stretch, Wraps}});
    previewOrPrint(report, false);
    EXPECT_EQ(pdfPageCount(printed.last()), 2);
    EXPECT_THAT(lastPrint(), Has("la darrera"));
}

TEST_F(Reports, TextInTheBarcodeFontScansAndALetterKeepsToOnePage) {
    const RichText letter = readRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 3 of 9 Barcode;}}\qc Carnet {\f1\fs48 *00000}{\f1\fs48\b 00042*}\par )" +
        QByteArray("Text\\par ").repeated(90) + "Final}");
    Report report{"Carta"};
    report.sheet([&](Canvas& canvas) { canvas.richText({{}, report.printableSize()}, *letter); }).copies = 2;
    previewOrPrint(report, false);

    EXPECT_THAT(barcodesIn(printed.last()), ElementsAre("0000000042"));
    EXPECT_EQ(pdfPageCount(printed.last()), 2);
    EXPECT_THAT(lastPrint(), Not(Has("Final")));
}

TEST_F(Reports, APrintNeverReplacesAnotherAndOneThatFailsThrows) {
    Report report = listing(1);
    previewOrPrint(report, false);
    previewOrPrint(report, false);
    EXPECT_EQ(QDir(applicationFolder() + "/Impressions").entryList(QDir::Files).size(), 2);
    EXPECT_EQ(form_kelpo->statusBar()->currentMessage(),
              "No hi ha cap impressora. El document s'ha desat a " + printed.last());

    QDir(applicationFolder() + "/Impressions").removeRecursively();
    writeFile(applicationFolder() + "/Impressions", "a file in the folder's place");
    EXPECT_THROW(previewOrPrint(report, false), Error);
}

TEST_F(Reports, APrintLeftAsAPdfIsItsOwnersAloneAsIsTheFolderMadeForIt) {
    // As permissive a mask as a desk's account usually has: the modes are the program's doing, not the mask's.
    const mode_t mask = ::umask(022);
    const auto restoreMask = qScopeGuard([mask] { ::umask(mask); });
    const QString folder = applicationFolder() + "/Impressions";
    QDir(folder).removeRecursively();
    Report report = listing(1);
    previewOrPrint(report, false);
    previewOrPrint(report, false);

    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    EXPECT_EQ(QFileInfo(folder).permissions(), ownerOnly | QFile::ExeOwner | QFile::ExeUser);
    ASSERT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    for (const QFileInfo& pdf : QDir(folder).entryInfoList(QDir::Files))
        EXPECT_EQ(pdf.permissions(), ownerOnly) << pdf.fileName().toStdString();
}

TEST_F(Reports, ALongPrintShowsHowFarItHasGot) {
    Report report = listing(1);
    report.copies = 150;
    QList<int> sheetsDone;
    report.summary.draw = [&, draw = report.summary.draw](Canvas& canvas, const At& at) {
        draw(canvas, at);
        if (const Form* progress = Desktop::instance()->find("form_impressio_en_curs")) {
            sheetsDone << progress->findChild<QProgressBar*>("Gauge1")->value();
            if (sheetsDone.size() == 50 && !qEnvironmentVariableIsEmpty("KELPO_SHOTS"))
                progress->window()->grab().save(qEnvironmentVariable("KELPO_SHOTS") + "/form_impressio_en_curs.png");
        }
    };
    previewOrPrint(report, false);

    EXPECT_EQ(pdfPageCount(printed.last()), 150);
    ASSERT_EQ(sheetsDone.size(), 150);
    EXPECT_EQ(sheetsDone.first(), 0);
    EXPECT_EQ(sheetsDone.last(), 149);
    EXPECT_FALSE(Desktop::instance()->find("form_impressio_en_curs"));
}

TEST_F(Reports, ThePreviewHoldsItsWindowPagesAndPrintsOnRequest) {
    auto users = open("menu_seguretat");
    Report report = listing(100);
    expectWindow("form_vista_previa", [&](Window preview) {
        EXPECT_FALSE(users.isEnabled("BtnSortir"));
        EXPECT_EQ(preview.shot().click("BtnUltim").text("Label1"), "Pàgina 4 de 4");
        EXPECT_THAT(printed, IsEmpty());
        preview.press("Ctrl+I").press("Esc");
    });
    guarded([&] { EXPECT_TRUE(previewOrPrint(report, true)); });
    EXPECT_EQ(printed.size(), 1);
    EXPECT_TRUE(users.isEnabled("BtnSortir"));
}

TEST_F(Reports, ChangingUserEndsAPreviewAndTheTaskThatWaitsForIt) {
    Report report = listing(1);
    expectWindow("form_vista_previa", [](Window preview) { preview.press("F12"); });
    bool wentOn = false;
    guarded([&] {
        previewOrPrint(report, true);
        wentOn = true;
    });
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(window("form_paraula_acces").isOpen());
}

}  // namespace
}  // namespace kelpo::test
