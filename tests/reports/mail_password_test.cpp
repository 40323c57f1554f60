#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "reports/letters/mail.h"
#include "schema/new_library.h"
#include "schema/sealed_settings.h"
#include "support/database_place.h"
#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

/// A mail server that takes only the library's account, which the settings window was given.
class MailPassword : public ProgramTest {
protected:
    MailPassword() {
        server.becomeTheLibrarysServer();
        saveSettings({{"e_correu_autentificacio", true}, {"e_correu_id_usuari", "biblioteca"}});
        open("menu_configuracio")
            .choose("ListBox1", "Correu electrònic")
            .type("e_correu_password", password)
            .press("Ctrl+F4");
    }

    static QString stored() { return db::scalar("SELECT e_correu_password FROM 'Configuracio.db'").text(); }
    QString key() const { return Alias::read(aliasFile())[sealingKeyLine]; }
    bool sends() {
        return MailRun::perform("Avís", MailRun::NoReceipt, nullptr,
                                [](MailRun& run) { run.sendOrThrow("marta@vila.example", "text"); });
    }
    /// Opens the library again, as the next morning, with the alias file's key replaced meanwhile.
    void reopen(const std::optional<QString>& newKey = {}, const Handler& meanwhile = {}) {
        stop();
        if (newKey) {
            Alias alias = Alias::read(aliasFile());
            alias.set(sealingKeyLine, *newKey);
            alias.replace(aliasFile());
        }
        if (meanwhile) meanwhile();
        start(aliasFile());
        logInAgain();
    }

    const QString password = "Pr€stec s3cret";
    const MailServer server{{"--login", "biblioteca:" + password}};
};

TEST_F(MailPassword, TheRowKeepsItSealedAndTheMailRunStillLogsInWithIt) {
    EXPECT_TRUE(isSealed(stored()));
    // Also as another program reads the table, the server's own client or the file's shell.
    const QString raw =
        runElsewhere(libraryPlace(Alias::read(aliasFile())), "SELECT e_correu_password FROM configuracio;").output;
    EXPECT_THAT(raw, Has("segellat1:"));
    EXPECT_THAT(raw, Not(Has("s3cret")));
    EXPECT_EQ(unseal(stored(), key(), "e_correu_password"), password);

    EXPECT_TRUE(sends());
    EXPECT_THAT(server.received("recipients"), ElementsAre("marta@vila.example"));
}

TEST_F(MailPassword, AKeyThatDidNotSealItAsksToTypeItAgainAndSendsNothing) {
    // As after a backup restored under another alias file.
    reopen(newSealingKey());
    expectBox("Torneu a escriure la contrasenya a Configuració, Correu electrònic");
    EXPECT_FALSE(sends());
    EXPECT_EQ(server.connections(), 0);

    open("menu_configuracio")
        .choose("ListBox1", "Correu electrònic")
        .type("e_correu_password", password)
        .press("Ctrl+F4");
    EXPECT_TRUE(sends());
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(MailPassword, AClearOneFromBeforeWorksAndIsSealedOnceAtOpeningUnderAKeyWrittenThen) {
    saveSettings({{"e_correu_password", password}});
    EXPECT_TRUE(sends());

    reopen(QString());
    ASSERT_FALSE(key().isEmpty());
    EXPECT_TRUE(isSealed(stored()));
    EXPECT_EQ(unseal(stored(), key(), "e_correu_password"), password);
    const QString sealed = stored();
    reopen();
    EXPECT_EQ(stored(), sealed);
    EXPECT_TRUE(sends());
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(MailPassword, AnAliasFileThatCannotTakeTheKeyIsToldAndTheClearPasswordWorksMeanwhile) {
    saveSettings({{"e_correu_password", password}});
    expectBox("No s'ha pogut escriure a l'arxiu d'àlies");
    // Where the new alias file would go, so that it cannot be written, even by root.
    reopen(QString(), [this] { makeFolder(aliasFile() + ".nou"); });
    EXPECT_TRUE(key().isEmpty());
    EXPECT_EQ(stored(), password);
    EXPECT_TRUE(sends());

    auto config = open("menu_configuracio").choose("ListBox1", "Correu electrònic").type("e_correu_password", "nova");
    expectBox("no se'n pot desar cap");
    EXPECT_TRUE(config.press("Ctrl+F4").isOpen());
    EXPECT_EQ(stored(), password);
}

}  // namespace
}  // namespace kelpo::test
