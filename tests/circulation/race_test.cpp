#include <iostream>

#include "circulation/circulation_test.h"
#include "circulation/rules/lending.h"

namespace kelpo::test {
namespace {

QByteArray tryToLend(const QString& reader, const QString& document) {
    try {
        FerPrestec(reader, document);
        return "lent";
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

/// Lends what it is told to on its input, and answers on its error output.
void beTheOtherDesk(const QString& aliasFile) {
    Desk desk;
    desk.setClock("10/03/2025 10:00");
    desk.start(aliasFile);
    std::cerr << "ready" << std::endl;
    for (std::string reader, document; std::cin >> reader >> document;)
        std::cerr << tryToLend(reader.c_str(), document.c_str()).constData() << std::endl;
}

class FirstDesk : public CirculationTest {
public:
    void TestBody() override {
        library.update("Categories.db", {{"maximvolums", 99}});
        library.update("Prestabilitat.db", {{"n_prestecs", 99}});
        other_.setEnvironment(QProcess::systemEnvironment() << "KELPO_OTHER_DESK=" + aliasFile());
        other_.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LendingRace.*"});
        other_.setReadChannel(QProcess::StandardError);
        for (QByteArray line; (line = nextLine()) != "ready";) ASSERT_EQ(other_.state(), QProcess::Running);

        for (int round = 0; round < 60; ++round) {
            const QString document = library.addDocument("El més buscat");
            other_.write((pere + ' ' + document + '\n').toUtf8());
            other_.waitForBytesWritten();
            // A growing head start moves this desk's checks across the other's write.
            QThread::usleep(round * 25);
            const QByteArrayList outcomes{tryToLend(marta, document), nextLine()};
            EXPECT_THAT(outcomes, testing::UnorderedElementsAre(
                                      "lent", "Aquest document està en préstec o reservat per un altre lector."));
            EXPECT_EQ(rows("nregistre=" + db::quoted(document)), 1);
        }
        other_.closeWriteChannel();
        EXPECT_TRUE(other_.waitForFinished(120'000));
    }

private:
    QByteArray nextLine() {
        while (!other_.canReadLine() && other_.waitForReadyRead(120'000)) {
        }
        return other_.readLine().trimmed();
    }

    QProcess other_;
};

/// The other desk is this same test, started again on the first one's library.
TEST(LendingRace, TwoProgramsNeverLendOneDocumentTwice) {
    const QString aliasFile = qEnvironmentVariable("KELPO_OTHER_DESK");
    aliasFile.isEmpty() ? FirstDesk().TestBody() : beTheOtherDesk(aliasFile);
}

}  // namespace
}  // namespace kelpo::test
