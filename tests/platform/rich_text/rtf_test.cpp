#include "platform/rich_text/rtf.h"

#include <random>

#include "platform/system/files.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

QTextCursor at(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    return found;
}

TEST(Rtf, ReadsEscapesAndSkipsWhatIsNotText) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"(Pr\'e9stec \'80 \{a\}\\)", "Préstec € {a}\\"},
        {R"(\u321?\uc2\u8364\'80\'80!\uc0\u-10179\u-8704 .)", "Ł€!😀."},
        {R"(\ansicpg1250 \'e8\'b9\'80)", "čą€"},
        {R"(a{\*\unknown b{c}}{\info{\title d}}{\header e}{\v f}g\other12 h)", "agh"},
        {R"(un\par dos\line tres\tab quatre\par\par)", "un\ndos\ntres\tquatre\n"},
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt web}})", "web"},
        {R"({\pict\wmetafile8\bin3 }{}}fi)", "fi"},
    };
    for (const auto& [body, text] : cases) EXPECT_EQ(plainText(*readRtf("{\\rtf1\\ansi " + body + '}')), text);
}

TEST(Rtf, ADamagedFileIsAnErrorWhereverItIsDamaged) {
    for (const QByteArray& rtf : {QByteArray(), QByteArray("text"), QByteArray(R"({\rtf1 \'zz})"),
                                  QByteArray(R"({\rtf1\bin99 x})"), "{\\rtf1" + QByteArray(100'000, '{')})
        EXPECT_THROW(readRtf(rtf), Error);

    const QByteArray sound = readFile(installationFolder() + "/Documents/Catala/Retorn de prestecs.rtf").trimmed();
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) EXPECT_THROW(readRtf(sound.left(random() % sound.size())), Error);

    // Stray marks and control words anywhere give a document or an Error, and what is read can be written again.
    const QByteArrayList marks = QByteArray("{ } \\ \\' \\* 9 - \xff \\bin \\u- \\uc9 {\\pict \\par \\tx").split(' ');
    for (int round = 0; round < 400; ++round) {
        QByteArray rtf = sound;
        for (int change = 0; change < 8; ++change) rtf.insert(random() % rtf.size(), marks[random() % marks.size()]);
        try {
            readRtf(writeRtf(*readRtf(rtf)));
        } catch (const Error&) {
        }
    }
}

TEST(Rtf, FormatsSurviveATripThroughAWordProcessor) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer png;
    picture.save(&png, "PNG");
    const RichText ours = readRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red200\green0\blue0;})"
        R"(\qc{\b\fs32 T\'edtol}\par\pard\li720\fi-360\tqr\tx3000 {\f1\i\ul\cf1 col\'b7lecci\'f3}\tab \{\u321?\}\\\par\pard)"
        R"({\pict\pngblip\picwgoal600\pichgoal300 )" +
        png.data().toHex() + "}fi\\par}");

    const QTemporaryDir folder;
    writeFile(folder.filePath("ours.rtf"), writeRtf(*ours));
    runTool("soffice",
            {"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toEncoded(), "--headless",
             "--convert-to", "rtf", "--outdir", folder.filePath("out"), folder.filePath("ours.rtf")});
    const QByteArray rewritten = readFile(folder.filePath("out/ours.rtf"));
    ASSERT_TRUE(rewritten.contains("LibreOffice"));
    const RichText theirs = readRtf(rewritten);

    EXPECT_EQ(plainText(*theirs), "Títol\ncol·lecció\t{Ł}\\\nfi");
    const QTextCursor title = at(*theirs, "Títol"), word = at(*theirs, "col·lecció");
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(title.charFormat().fontPointSize(), 16);
    EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(word.charFormat().fontItalic() && word.charFormat().fontUnderline());
    EXPECT_EQ(word.charFormat().foreground().color(), QColor(200, 0, 0));
    EXPECT_THAT(word.charFormat().fontFamilies().toStringList(), ElementsAre("Courier New"));
    EXPECT_EQ(word.blockFormat().leftMargin(), 48);
    EXPECT_EQ(word.blockFormat().textIndent(), -24);
    EXPECT_THAT(word.blockFormat().tabPositions(), testing::Contains(QTextOption::Tab(200, QTextOption::RightTab)));
    EXPECT_NEAR(at(*theirs, QChar(QChar::ObjectReplacementCharacter)).charFormat().toImageFormat().width(), 40, 1);
}

TEST(Rtf, AReplacementIsPlainTextInTheFormatOfItsFirstLetter) {
    const RichText letter = readRtf(R"({\rtf1 a{\b <N}om>b <nom>\par <NOM>})");
    replaceAll(*letter, "<nom>", R"({\i <nom>})");
    const RichText stored = readRtf(writeRtf(*letter));
    EXPECT_EQ(plainText(*stored), "a{\\i <nom>}b {\\i <nom>}\n{\\i <nom>}");
    EXPECT_EQ(at(*stored, "}").charFormat().fontWeight(), QFont::Bold);
}

}  // namespace
}  // namespace kelpo::test
