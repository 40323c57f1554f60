#include "reports/letters/mail.h"

#include <QScopeGuard>

#include "library/settings.h"
#include "platform/forms/actions.h"
#include "platform/forms/dialogs.h"
#include "shell/frame/foot_line.h"

namespace kelpo {

bool MailRun::perform(const QString& subject, Receipt receipt, QLabel* status,
                      const std::function<void(MailRun&)>& batch) {
    MailRun run(status);
    const auto announce = qScopeGuard([&run] { run.announceSent(); });
    try {
        const auto disconnect = qScopeGuard([&run] { run.DesconnectarCorreu(); });
        run.ConfigurarCorreu(subject, receipt);
        batch(run);
        return true;
    } catch (const UnreadablePassword& error) {
        showError(error.message());
        return false;
    } catch (const Error& error) {
        showError("No hi ha connexió. Comproveu la connexió de la xarxa\n\n" + error.message());
        return false;
    }
}

void MailRun::ConfigurarCorreu(const QString& subject, Receipt receipt) {
    using namespace settings;
    tell("Carregant configuració...");
    // Before connecting, so that a password that cannot be read stops the run with its own message.
    if (e_correu_autentificacio()) password_ = mailPassword();
    message_ = {.senderName = e_correu_nom_remitent(),
                .senderAddress = e_correu_adreca_remitent(),
                .subject = subject,
                .asksForReceipt = receipt == AskForReceipt};
    connect();
}

void MailRun::preparing() {
    if (!client_) connect();
    tell("Carregant missatge...");
}

void MailRun::connect() {
    using namespace settings;
    tell("Connectant...");
    client_.emplace(
        SmtpAccount{e_correu_host(), e_correu_port(), e_correu_autentificacio(), e_correu_id_usuari(), password_});
    tell("Connectat.");
}

void MailRun::sendOrThrow(const QString& recipients, const QString& body) {
    if (!client_) connect();
    tell("Enviant el missatge...");
    message_.recipients = recipients;
    message_.body = body;
    client_->send(message_);
    ++sent_;
    tell("Missatge enviat.");
}

bool MailRun::EnviarMissatge(const QString& recipients, const QString& body) {
    try {
        sendOrThrow(recipients, body);
        return true;
    } catch (const Error& error) {
        if (!client_->isConnected()) client_.reset();
        showError("No s'ha pogut enviar el missatge. Comproveu la connexió de la xarxa\n\n" + recipients.simplified() +
                  ": " + error.message());
        return false;
    }
}

void MailRun::DesconnectarCorreu() {
    tell("Desconnectant...");
    client_.reset();
    tell("Desconnectat.");
}

void MailRun::announceSent() const {
    if (!sent_) return;
    announce(sent_ == 1 ? "S'ha enviat 1 missatge de correu electrònic."
                        : QString("S'han enviat %1 missatges de correu electrònic.").arg(sent_));
}

void MailRun::tell(const QString& step) {
    if (!status_) return;
    status_->setText(step);
    keepPainting();
}

}  // namespace kelpo
