#include "platform/network/smtp.h"

#include "support/mail_server.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

MailMessage messageTo(const QString& recipients) {
    return {"Biblioteca de l'Àngel", "biblioteca@vila.example", recipients, "Avís", "Hola"};
}

TEST(Smtp, AnyTextArrivesWholeAndCannotAddAHeader) {
    const MailServer server;
    MailMessage message = messageTo(R"("Puig, Marta" <marta@a.example>, pere@b.example)");
    message.subject = "Reclamació de documents en préstec: un títol ben llarg, amb ç i €\r\nBcc: espia@c.example";
    message.body = "Línia amb blanc final \n.\n.. punts = igual\n" + QString("ç").repeated(1200);
    message.asksForReceipt = true;
    SmtpClient({"127.0.0.1", server.port()}).send(message);

    const MailServer::Mail mail = server.received().at(0);
    EXPECT_EQ(mail["recipients"], "marta@a.example, pere@b.example");
    EXPECT_EQ(mail["subject"], message.subject.simplified());
    EXPECT_FALSE(mail.contains("bcc"));
    EXPECT_EQ(mail["body"].trimmed(), message.body);
    EXPECT_EQ(mail["from"], "Biblioteca de l'Àngel <biblioteca@vila.example>");
    EXPECT_EQ(mail["disposition-notification-to"], "biblioteca@vila.example");
}

TEST(Smtp, ABadOrRefusedAddressFailsOnlyItsOwnMessage) {
    const MailServer server;
    SmtpClient client({"127.0.0.1", server.port()});
    EXPECT_THAT([&] { client.send(messageTo("refused@a.example")); },
                testing::ThrowsMessage<Error>(HasSubstr("el servidor ha respost amb el codi 550")));
    for (const char* address : {"a@a.example\r\nRCPT TO:<b@b.example>", "a@a.example\n", "sense arrova", ""})
        EXPECT_THROW(client.send(messageTo(address)), Error) << address;
    client.send(messageTo("marta@a.example"));
    EXPECT_THAT([&] { client.send(messageTo("pere@a.example, refused@a.example")); }, testing::Throws<Error>());
    client.send(messageTo("pere@a.example"));
    EXPECT_TRUE(client.isConnected());
    EXPECT_THAT(server.received("recipients"), ElementsAre("marta@a.example", "pere@a.example"));
    EXPECT_EQ(server.connections(), 1);
}

TEST(Smtp, LogsInOverTlsOnlyToAServerItTrustsAndNeverShowsThePassword) {
    const QTemporaryDir folder;
    const QString pem = folder.filePath("server.pem");
    runTool("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                        "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem});
    const MailServer server({"--tls", pem, "--login", "anna:s3cret"}),
        fromStart({"--implicit-tls", pem, "--login", "anna:s3cret"});
    SmtpAccount account{"127.0.0.1", server.port(), true, "anna", "s3cret"},
        direct{"127.0.0.1", fromStart.port(), true, "anna", "s3cret"};
    direct.implicitTls = true;
    EXPECT_TRUE((SmtpAccount{"smtp.vila.example", 465}.implicitTls));
    EXPECT_THAT([&] { SmtpClient{account}; }, testing::ThrowsMessage<Error>(HasSubstr("el certificat del servidor")));
    EXPECT_THROW(SmtpClient{direct}, Error);

    qputenv("SSL_CERT_FILE", pem.toUtf8());
    SmtpClient(account).send(messageTo("marta@a.example"));
    SmtpClient(direct).send(messageTo("pere@a.example"));
    EXPECT_THAT(server.received("encrypted"), ElementsAre("yes"));
    EXPECT_THAT(fromStart.received("encrypted"), ElementsAre("yes"));

    account.password = "wr0ng";
    EXPECT_THAT([&] { SmtpClient{account}; },
                testing::ThrowsMessage<Error>(
                    AllOf(HasSubstr("no ha acceptat l'usuari o la contrasenya"), Not(HasSubstr("wr0ng")))));
    account.logsIn = false;
    EXPECT_THROW(SmtpClient(account).send(messageTo("marta@a.example")), Error);
    qunsetenv("SSL_CERT_FILE");
}

TEST(Smtp, AServerThatDropsOrNeverAnswersIsAnError) {
    const MailServer dying({"--die-after", "1"});
    SmtpClient client({"127.0.0.1", dying.port()});
    client.send(messageTo("marta@a.example"));
    EXPECT_THROW(client.send(messageTo("pere@a.example")), Error);
    EXPECT_FALSE(client.isConnected());

    const MailServer silent({"--silent"});
    EXPECT_THAT([&] { SmtpClient({.host = "127.0.0.1", .port = silent.port(), .timeoutSeconds = 1}); },
                testing::ThrowsMessage<Error>(HasSubstr("el servidor no ha respost a temps")));
}

}  // namespace
}  // namespace kelpo::test
