#include <QTest>

#include "library/Unit_modul_dades.h"
#include "platform/system/files.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/cover/pending_tasks.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class VersionCheck : public ProgramTest {
protected:
    VersionCheck() {
        makeFolder(site.filePath("html/versio"));
        Alias alias = modul_dades->alias;
        server.emplace("ftp_server.py", QStringList{site.path(), alias["ftp_user"], alias["ftp_password"]});
        alias.set("ftp_host", "127.0.0.1");
        alias.set("ftp_port", QString::number(server->port()));
        QFile::remove(aliasFile());
        alias.writeNew(aliasFile());
        saveSettings({{"autocontrol15", true}, {"data_versio", lastCheck}, {"dies_versio", 15}});
        start(aliasFile());
        logInAgain();
    }
    ~VersionCheck() override { qputenv("PATH", path); }

    void publish(const QByteArray& file) { writeFile(site.filePath("html/versio/versio.txt"), file); }

    QStringList dailyTasks() {
        open("Comprovacionsinicial1");
        wait(6000);
        return form_caratula->tasks().filter("vers");
    }

    /// Puts a desktop in the way that only writes down the address that it is given.
    QString recordOpenedAddress() {
        for (const auto& [name, line] : {std::pair<QString, QString>{"xdg-mime", "echo browser.desktop"},
                                         {"xdg-open", R"(echo "$1" > "$0.new"; mv "$0.new" "$0.opened")"}}) {
            writeFile(site.filePath(name), ("#!/bin/sh\n" + line + '\n').toUtf8());
            QFile::setPermissions(site.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", site.path().toUtf8() + ':' + path);
        return site.filePath("xdg-open.opened");
    }

    const QDate lastCheck = date("23/02/2025");
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir site;
    std::optional<Server> server;
};

TEST_F(VersionCheck, TheWindowTellsEachOutcome) {
    auto check = open("menu_cerca_de_noves_versions");
    expectBox("No s'ha pogut contactar");
    check.press("Ctrl+G");
    EXPECT_EQ(check.text("Label4"), "Versió instal·lada: 3692 del 13/01/2008");
    EXPECT_EQ(check.text("Label5"), "Versió disponible: -- -- del -- --");

    publish("<html>\r\n");
    expectBox("No s'ha pogut contactar");
    check.press("Ctrl+G");
    EXPECT_FALSE(check.isVisible("Label2"));
    EXPECT_EQ(settings::data_versio(), lastCheck);

    publish("3692\r\n13/01/2008\r\n");
    check.press("Ctrl+G");
    EXPECT_EQ(check.text("Label2"), "Teniu instal·lada la darrera versió existent.");
    EXPECT_FALSE(check.isVisible("Label3"));
    EXPECT_EQ(settings::data_versio(), today());

    publish("3700\r\n1 de març\r\n");
    check.press("Ctrl+G").shot();
    EXPECT_EQ(check.text("Label2"), "Hi ha una nova versió disponible");
    EXPECT_EQ(check.text("Label5"), "Versió disponible: 3700 del 1 de març");
    EXPECT_TRUE(check.isVisible("Label3"));
    EXPECT_THAT(readTextFile(applicationFolder() + "/Dades/versio.txt"), Has("3700"));
}

TEST_F(VersionCheck, TheDailyCheckInsistsUntilNothingIsNewer) {
    publish("3700\n");
    EXPECT_THAT(dailyTasks(), ElementsAre(tasks::downloadVersion));
    publish("\n3700\n");
    EXPECT_THAT(dailyTasks(), ElementsAre(tasks::retryVersionCheck));
    EXPECT_EQ(settings::data_versio(), lastCheck);

    publish("3600\n");
    EXPECT_THAT(dailyTasks(), IsEmpty());
    EXPECT_EQ(settings::data_versio(), today());

    server.reset();
    setClock("24/03/2025 10:00");
    EXPECT_THAT(dailyTasks(), IsEmpty());
    setClock("25/03/2025 10:00");
    EXPECT_THAT(dailyTasks(), ElementsAre(tasks::retryVersionCheck));
}

TEST_F(VersionCheck, UpdatingWarnsOfAMissingBackupRightThenOpensTheDownloadAndQuits) {
    const QString opened = recordOpenedAddress();
    library.update("Seguretat.db", {{"copiesdeseguretat", false}});
    logInAgain();
    publish("3700\n");
    auto check = open("menu_cerca_de_noves_versions").press("Ctrl+G");

    expectBox("Abans d'actualitzar", Yes);
    expectBox("No teniu permís per fer còpies de seguretat.");
    expectBox("Per continuar amb l'actualització", No);
    check.click("Label3");
    EXPECT_EQ(settings::data_versio(), lastCheck);

    expectBox("Abans d'actualitzar", No);
    expectBox("Per continuar amb l'actualització", Yes);
    check.click("Label3");
    EXPECT_EQ(settings::data_versio(), today());
    EXPECT_FALSE(form_kelpo->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opened); }, 30'000));
    EXPECT_EQ(readTextFile(opened), "https://www.kelpo.example/actualitzacio/Actualitzador_Setup_Kelpo.exe\n");
}

}  // namespace
}  // namespace kelpo::test
