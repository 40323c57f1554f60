#include <random>

#include "fuzz/targets.h"
#include "platform/system/files.h"
#include "support/program_test.h"
#include "system/soak.h"

namespace kelpo::test {
namespace {

/// Cuts pieces out of a seed, and pastes pieces of the others into it.
void mutate(const QByteArrayList& seeds, void (*target)(const QByteArray&)) {
    std::mt19937 random(seed());
    for (int round = rounds(2000, 200'000); round > 0; --round) {
        QByteArray input = seeds[random() % seeds.size()];
        for (int changes = 1 + random() % 3; changes > 0; --changes) {
            const QByteArray& donor = seeds[random() % seeds.size()];
            const QByteArray piece = donor.mid(random() % donor.size(), random() % 12);
            input.replace(random() % input.size(), random() % 6, piece);
        }
        ASSERT_NO_THROW(target(input)) << input.toStdString();
    }
}

TEST(Mutations, NoStatementBreaksTheParser) {
    mutate(readFile(TESTS_FOLDER "/fuzz/statements.txt").trimmed().split('\n'), fuzzStatement);
    fuzzStatement("SELECT a FROM T WHERE " + QByteArray(60, '(') + 'a' + QByteArray(" BETWEEN a AND a)").repeated(60));
}

TEST(Mutations, NoFileBreaksTheReadersOfOldTables) {
    mutate({readFile(TESTS_FOLDER "/fuzz/old_tables/Documents.db")}, fuzzParadox);
    mutate({readFile(TESTS_FOLDER "/fuzz/old_tables/Llibres.dbf")}, fuzzDbase);
}

TEST(Mutations, NoFileBreaksTheRichTextReader) {
    mutate({readFile(installationFolder() + "/Documents/Catala/Paraula_clau.rtf")}, fuzzRichText);
}

TEST(Mutations, NoFileBreaksTheClassificationTreeReader) {
    mutate({readFile(installationFolder() + "/Dades/Arbrecdu2.txt")}, fuzzClassificationTree);
}

/// What fuzzing has found, each file named for the fault that it showed.
TEST(Mutations, NoInputThatOnceBrokeAReaderBreaksItAgain) {
    const QMap<QString, void (*)(const QByteArray&)> readers{
        {"db", fuzzParadox}, {"dbf", fuzzDbase}, {"rtf", fuzzRichText}, {"txt", fuzzClassificationTree}};
    for (const QFileInfo& found : QDir(TESTS_FOLDER "/fuzz/found").entryInfoList(QDir::Files)) {
        SCOPED_TRACE(found.fileName().toStdString());
        ASSERT_TRUE(readers.contains(found.suffix()));
        EXPECT_NO_THROW(readers[found.suffix()](readFile(found.filePath())));
    }
}

}  // namespace
}  // namespace kelpo::test
