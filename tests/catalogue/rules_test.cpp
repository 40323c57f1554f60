#include "catalogue/authorities.h"
#include "catalogue/documents.h"
#include "catalogue/numbering.h"
#include "catalogue/pictograms.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

using CatalogueRules = ProgramTest;

TEST_F(CatalogueRules, AutomaticNumberFollowsTheHighestOrFillsTheLowestGap) {
    const struct {
        QStringList stored;
        int next, recovered;
    } cases[] = {
        {{}, 1, 1},
        {{"000001", "000002", "000003"}, 4, 4},
        {{"000001", "000002", "000003", "000005", "000006", "000010"}, 11, 4},
        {{"000005", "000006", "000007"}, 8, 1},
        {{"000000", "000001"}, 2, 2},
        {{"-5"}, 1, 1},
        {{"000001", "000013", "12"}, 14, 2},
        {{"000001", "1", "000003", "000004"}, 5, 2},
    };
    library.addDocument("D'una altra sèrie", {{"nregistre", "XYZ000099"}});
    for (const auto& [stored, next, recovered] : cases) {
        SCOPED_TRACE(stored.join(' ').toStdString());
        db::execute("DELETE FROM 'Documents.db' WHERE serie='ABC'");
        for (const QString& digits : stored) library.addDocument("Títol", {{"nregistre", "ABC" + digits}});
        EXPECT_EQ(NumeracioAutomatica("ABC", false), next);
        EXPECT_EQ(NumeracioAutomatica("ABC", true), recovered);
    }
}

// Each step writes the documents once or more after the number before was given, and then asks for the next one.
TEST_F(CatalogueRules, EachRecoveredNumberTakesInWhatWasWrittenSinceTheLast) {
    const auto add = [&](int number) {
        return [=, this] { library.addDocument("Títol", {{"nregistre", QString::asprintf("ABC%06d", number)}}); };
    };
    const auto drop = [](int number) {
        return [=] {
            db::execute("DELETE FROM 'Documents.db' WHERE nregistre=:nregistre",
                        {{"nregistre", QString::asprintf("ABC%06d", number)}});
        };
    };
    for (const int number : {1, 2, 3, 5, 7}) add(number)();
    const struct {
        const char* write;
        std::vector<Handler> writes;
        int next;
    } steps[] = {
        {"nothing", {}, 4},
        {"the number given", {add(4)}, 6},
        {"the number given and a deletion", {add(6), drop(2)}, 2},
        {"a deletion alone", {drop(1)}, 1},
        {"the number given", {add(1)}, 2},
        {"another number typed", {add(9)}, 2},
        {"the number given and a deletion below it", {add(2), drop(1)}, 1},
    };
    for (const auto& [write, writes, next] : steps) {
        for (const Handler& each : writes) each();
        EXPECT_EQ(NumeracioAutomatica("ABC", true), next) << write;
    }
}

TEST_F(CatalogueRules, AutomaticNumberSkipsAKeyThatIsTakenAndStopsAtSixDigits) {
    library.addDocument("Sense número", {{"nregistre", "ABC000001"}, {"numero", {}}});
    for (const bool recovers : {false, true}) EXPECT_EQ(NumeracioAutomatica("ABC", recovers), 2);
    library.addDocument("L'últim", {{"nregistre", "ABC999999"}});
    EXPECT_THROW(NumeracioAutomatica("ABC", false), Error);
    EXPECT_EQ(NumeracioAutomatica("ABC", true), 2);
}

TEST_F(CatalogueRules, TypedNumbersAreRefusedUnlessTheCardKeepsItsOwn) {
    library.addDocument("Solitud", {{"nregistre", "ABC000007"}});
    const struct {
        QString series, digits, former, refusal;
    } cases[] = {
        {"ABC", "8", "", ""},
        {"ABC", "7", "ABC000007", ""},
        {"", "7", "000007", ""},
        {"ABC", "07", "", takenRegisterNumber},
        {"ABC", "00", "", invalidRegisterNumber},
        {"ABC", "", "ABC000007", invalidRegisterNumber},
        {"", "7", "", invalidRegisterNumber},
        {"ABC", "-5", "", invalidRegisterNumber},
        {"ABC", "+5", "", invalidRegisterNumber},
    };
    for (const auto& [series, digits, former, refusal] : cases)
        EXPECT_EQ(registerNumberRefusal(series, digits, former), refusal) << (series + digits).toStdString();
}

TEST(Signature, IsFilledOrQuestioned) {
    const struct {
        QString signature, cdu, author, outcome;
    } cases[] = {
        {"", "821", "Pérez", "821 PÉR"},         {"", "821", "", "821 "},     {"821 PÉR", "821", "Pérez", "kept"},
        {"821 PER", "821", "Pérez", "821 PÉR?"}, {"821 ", "821", "", "821?"}, {"821", "821", "", "kept"},
        {"N PER", "", "Pérez", "kept"},
    };
    for (const auto& [signature, cdu, author, outcome] : cases) {
        const auto made =
            signatureCorrection(db::Record::of({{"signatura", signature}, {"cdu", cdu}, {"autor", author}}));
        EXPECT_EQ(!made ? "kept" : made->signature + (made->question.isEmpty() ? "" : "?"), outcome);
    }
}

TEST_F(CatalogueRules, SuggestionsComeClosestFirstOnceEachAndAtMostTen) {
    for (const char* name :
         {"Col·lectiu 2000", "RODOREDA, MERCÈ", "Rodoreda, Joan", "Roig, Montserrat", "Ibarz, Mercè", "Rodons, Pau"})
        authorities::writers.add(name);
    EXPECT_THAT(authorities::writers.suggestions("Rodoreda, Mercè"), ElementsAre("RODOREDA, MERCÈ", "Rodoreda, Joan"));
    EXPECT_THAT(authorities::writers.suggestions("Rodoxxxxxxxx"),
                ElementsAre("Rodons, Pau", "Rodoreda, Joan", "RODOREDA, MERCÈ"));
    EXPECT_THAT(authorities::writers.suggestions("d'Quexalt "), ElementsAre("d'Quexalt"));

    for (int extra = 0; extra < 12; ++extra) authorities::writers.add(QString("Anònim %1").arg(extra));
    const QStringList offered = authorities::writers.suggestions("Ib");
    EXPECT_EQ(offered.size(), 10);
    EXPECT_EQ(offered.first(), "Ibarz, Mercè");

    // Many names close only by a third come first in order; the closest still lead.
    for (int extra = 1; extra <= 35; ++extra) authorities::writers.add(QString("Azz %1").arg(extra, 2, 10, QChar('0')));
    authorities::writers.add("Zzzz Abc, Maria");
    authorities::writers.add("Zzzz Xyz");
    EXPECT_THAT(authorities::writers.suggestions("Zzzz Abc"),
                ElementsAre("Zzzz Abc, Maria", "Zzzz Xyz", "Azz 01", "Azz 02", "Azz 03", "Azz 04", "Azz 05", "Azz 06",
                            "Azz 07", "Azz 08"));
}

TEST_F(CatalogueRules, AFourthMatchingPictogramReplacesTheThird) {
    for (const auto& [signature, exact] :
         {std::pair{"N", false}, {"N CA", true}, {"N CAM", true}, {"n", false}, {"", false}, {"N C", false}})
        db::insert("Pictogrames.db",
                   {{"signatura", signature}, {"exacta", exact}, {"path", QString("\\") + signature}});
    EXPECT_THAT(automaticPictograms(db::Record::of({{"signatura", {}}, {"cdu", "N"}, {"autor", "camus"}})),
                ElementsAre("\\N", "\\N CAM", "\\N C"));
}

TEST_F(CatalogueRules, OnlyAnAsymmetricBitmapIsTurnedForItsLabel) {
    const auto printed = [this](QSize size, QPoint mark, const char* format) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixelColor(mark, Qt::black);
        picture.save(applicationFolder() + "/pictograma", format);
        const QImage turned = pictogramForLabel("\\pictograma");
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                if (turned.pixelColor(x, y) == Qt::black) return QPoint(x, y);
        return QPoint(-1, -1);
    };
    EXPECT_EQ(printed({9, 9}, {4, 0}, "BMP"), QPoint(8, 4));
    EXPECT_EQ(printed({9, 9}, {1, 2}, "BMP"), QPoint(1, 2)) << "no sample falls on the mark";
    EXPECT_EQ(printed({9, 4}, {8, 1}, "BMP"), QPoint(2, 8));
    EXPECT_EQ(printed({9, 9}, {4, 0}, "PNG"), QPoint(4, 0));
}

}  // namespace
}  // namespace kelpo::test
