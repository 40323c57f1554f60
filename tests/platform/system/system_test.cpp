#include <sys/stat.h>
#include <unistd.h>

#include <QTest>

#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "platform/system/launcher.h"
#include "platform/system/secrets.h"
#include "platform/system/single_instance.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

TEST(StoredPaths, IgnoreCaseAndEitherSlashAndTextsMayBeWindows1252) {
    const QTemporaryDir folder;
    makeFolder(folder.filePath("Documents/Català"));
    writeFile(folder.path() + "\\DOCUMENTS\\\\català//Nova.txt", "Pr\xe9stec \x80");
    EXPECT_TRUE(QFile::exists(folder.filePath("Documents/Català/Nova.txt")));
    EXPECT_EQ(readTextFile(folder.path() + "/documents\\CATALÀ\\nova.TXT"), "Préstec €");

    EXPECT_EQ(relativePath(folder.path(), folder.filePath("Documents/Català/Nova.txt")),
              "\\Documents\\Català\\Nova.txt");
    EXPECT_FALSE(relativePath(folder.path(), folder.path() + "2/Nova.txt"));
    EXPECT_FALSE(relativePath(folder.path(), folder.filePath("Documents/../../Nova.txt")));
}

/// An alias file that cannot be read says which it is and what is wrong with it; the one of another account too.
TEST(AliasFile, OneThatCannotBeReadIsNamedWithWhatIsWrong) {
    const QTemporaryDir folder;
    const auto everybody = QFile::Permissions(0x7755);
    QFile::setPermissions(folder.path(), everybody);
    const QString missing = folder.filePath("cap.conf"), aFolder = folder.filePath("carpeta.conf"),
                  pipe = folder.filePath("canonada.conf"), closed = folder.filePath("tancat.conf"),
                  good = folder.filePath("alias.conf");
    makeFolder(aFolder);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    writeFile(closed, "data_folder = /tmp\n");
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner);
    writeFile(good, "data_folder = /tmp\n");
    QFile::setPermissions(good, QFile::Permissions(0x6644));

    // Permissions do not bind root.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    const auto restore = qScopeGuard([user] { EXPECT_EQ(seteuid(user), 0); });
    for (const auto& [file, said] : std::vector<std::pair<QString, QString>>{
             {missing, "No es troba l'arxiu " + missing + ", que diu on són les dades de la biblioteca"},
             {aFolder, aFolder + " és una carpeta, i hauria de ser l'arxiu"},
             {pipe, pipe + " no és un arxiu normal"},
             {closed, "No es pot llegir l'arxiu " + closed +
                          ", que diu on són les dades de la biblioteca: aquest "
                          "usuari no té permís per llegir-lo."}})
        EXPECT_THAT([&] { Alias::read(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr(said.toStdString())))
            << file.toStdString();
    EXPECT_EQ(Alias::read(good)["data_folder"], "/tmp");
}

TEST(Launcher, HandsTheFileOverAsOneArgumentOrSaysThatNothingOpensIt) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a b; $(touch x).txt"), opened = folder.filePath("opened");
    writeFile(file, "text");
    const auto tool = [&](const QString& name, const QString& body) {
        writeFile(folder.filePath(name), "#!/bin/sh\n" + body.toUtf8());
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    tool("xdg-mime", "[ \"$3\" = text/plain ] && echo editor.desktop");
    tool("xdg-open", "printf '%s|' \"$@\" > " + QString("'%1'").arg(opened));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8());

    EXPECT_THROW(openAddress(QUrl("https://kelpo.example")), Error);
    EXPECT_THROW(openDocument(folder.filePath("cap.txt")), Error);
    openDocument(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(opened).size() > 0; }, 30'000));
    EXPECT_EQ(readTextFile(opened), file + '|');
    qputenv("PATH", path);
}

TEST(SealedSecrets, OpenOnlyUnderTheirKeyAndPurposeAndHideTheSecretAndItsLength) {
    const QString key = newSealingKey(), secret = "Pr€stec s3cret", sealed = seal(secret, key, "e_correu_password");
    EXPECT_TRUE(isSealed(sealed));
    EXPECT_FALSE(isSealed(secret));
    EXPECT_THAT(sealed, Not(Has("s3cret")));
    EXPECT_NE(seal(secret, key, "e_correu_password"), sealed);
    EXPECT_EQ(unseal(sealed, key, "e_correu_password"), secret);

    QString altered = sealed;
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    for (const auto& [text, withKey, purpose] : {std::tuple{sealed, newSealingKey(), "e_correu_password"},
                                                 {sealed, key, "ftp_password"},
                                                 {altered, key, "e_correu_password"},
                                                 {sealed.chopped(4), key, "e_correu_password"},
                                                 {secret, key, "e_correu_password"},
                                                 {sealed, "no és una clau", "e_correu_password"}})
        EXPECT_EQ(unseal(text, withKey, purpose), std::nullopt) << text.toStdString() << ' ' << purpose;

    // Padded to whole blocks, up to the longest secret, which still fits its column.
    EXPECT_EQ(seal("a", key, "p").size(), seal(QString(15, 'a'), key, "p").size());
    const QString longest = seal(QString(largestSealedSecret, 'a'), key, "p");
    EXPECT_EQ(longest.size(), longestSealedText);
    EXPECT_EQ(unseal(longest, key, "p"), QString(largestSealedSecret, 'a'));
    EXPECT_EQ(unseal(seal({}, key, "p"), key, "p"), "");
    EXPECT_THROW(seal(QString(largestSealedSecret / 2 + 1, QChar(0xE0)), key, "p"), Error);
    EXPECT_THROW(seal(secret, "no és una clau", "p"), Error);
}

TEST(SingleInstance, ALaterCopySummonsTheFirstAndTakesOverOnceItEnds) {
    const QString name = QUuid::createUuid().toString();
    std::optional<SingleInstance> first(name);
    bool summoned = false;
    first->onSummons([&] { summoned = true; });

    const SingleInstance second(name);
    EXPECT_TRUE(first->isFirst() && !second.isFirst());
    second.summonFirst();
    EXPECT_TRUE(QTest::qWaitFor([&] { return summoned; }, 30'000));
    first.reset();
    EXPECT_TRUE(SingleInstance(name).isFirst());
}

}  // namespace
}  // namespace kelpo::test
