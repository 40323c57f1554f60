#include "readers/batches/reader_batch.h"

#include "shell/settings.h"

namespace kelpo {
namespace {

/// The mail server is gone: the batch ends, and only this is told as a lost connection.
struct ConnectionLost : Error {
    using Error::Error;
};

void stayConnected(MailRun& run) {
    try {
        run.preparing();
    } catch (const Error& error) {
        throw ConnectionLost(error.message());
    }
}

}  // namespace

ReaderBatch::ReaderBatch(const QString& name, const QString& caption, Member member)
    : Form(name, caption), member_(std::move(member)) {
    const Condition anyone = [this] { return count_ > 0; };
    const Condition mails = [anyone] { return anyone() && settings::e_correu_activat(); };
    BtnVist->icon("view-refresh").hint("Actualitzar les categories").enabledWhen(anyone).onClick([this] {
        carryOut(Action::OnlyUpdate);
    });
    BtnImprimir->icon("document-print").hint("Imprimir carta a tothom").enabledWhen(anyone).onClick([this] {
        carryOut(Action::LetterToAll);
    });
    BtnEnviar_molts_Imprimir->icon("mail-send").hint("Enviar correu electrònic o imprimir carta").enabledWhen(mails);
    BtnEnviar_molts_Imprimir->onClick([this] { carryOut(Action::MailElseLetter); });
    BtnEnviar_molts_Vist->icon("mail-message").hint("Enviar correu electrònic o només actualitzar").enabledWhen(mails);
    BtnEnviar_molts_Vist->onClick([this] { carryOut(Action::MailElseNothing); });
    BtnSortir->hint("Sortir [Ctrl+F4]");
    Label10->look(Look::Caption).align(Qt::AlignRight);
    CGauge1->visibleWhen([this] { return isHeld() && CGauge1->maximum() > 1; }).setMaximum(1);
}

Item ReaderBatch::actions() {
    const auto action = [](Button* button, const QString& label) { return Row{button, label}; };
    return Column{
        action(BtnVist, "Només actualitzar, sense imprimir carta ni enviar correu electrònic"),
        action(BtnImprimir, "Imprimir carta a tothom"),
        action(BtnEnviar_molts_Imprimir, "Enviar correu electrònic. Si no en tenen imprimir carta"),
        action(BtnEnviar_molts_Vist, "Enviar correu electrònic. Si no en tenen només actualitzar"),
        CGauge1,
        Row{Spacer, Label10},
    };
}

db::Record ReaderBatch::readerRow(const BatchReader& reader) const {
    return readerWithCategory(reader.card);
}

void ReaderBatch::recount() {
    count_ = int(select().size());
}

void ReaderBatch::carryOut(Action action) {
    bool done = false;
    {
        const Hold hold(this);
        guarded([&] {
            const std::vector<BatchReader> due = select();
            CGauge1->start(int(due.size()));
            // Only a lost connection ends a mailing as such; any other failure is told for what it is.
            std::exception_ptr failure;
            const auto handleAll = [&](MailRun* run) {
                try {
                    for (const BatchReader& reader : due) {
                        handle(reader, action, run);
                        CGauge1->advance();
                    }
                    finish();
                } catch (const ConnectionLost&) {
                    throw;
                } catch (const Error&) {
                    failure = std::current_exception();
                }
            };
            if (action == Action::MailElseLetter || action == Action::MailElseNothing) {
                if (!MailRun::perform(member_.subject, MailRun::NoReceipt, Label10,
                                      [&](MailRun& run) { handleAll(&run); }))
                    return;
            } else {
                handleAll(nullptr);
            }
            if (failure) std::rethrow_exception(failure);
            done = true;
        });
    }
    if (isClosed()) return;
    if (done) return close();
    CGauge1->setMaximum(1);
    guarded([this] { recount(); });
}

void ReaderBatch::handle(const BatchReader& reader, Action action, MailRun* run) {
    starting(reader);
    if (action == Action::OnlyUpdate) return record(reader, nullptr, {});

    const db::Record row = readerRow(reader);
    const QString address = row["e_correu"].text();
    const bool sends = run && !address.isEmpty();
    const bool byMail = sends || action == Action::MailElseNothing;
    if (sends) stayConnected(*run);
    const MergeValues merged = values(row);
    const Notice notice(member_.kind, row, merged, merged);
    // Nothing goes out, and nothing is kept, in place of a text that could not be read.
    if (!(byMail ? notice.mail : notice.letter)) return;
    if (sends) {
        // A refused address is passed over; a server that has gone ends the batch before this reader is recorded.
        if (!run->EnviarMissatge(address, plainText(*notice.mail))) stayConnected(*run);
    } else if (!byMail) {
        print(*notice.letter);
    }
    record(reader, &notice, byMail ? member_.mailMark : member_.letterMark);
}

void ReaderBatch::record(const BatchReader& reader, const Notice* notice, const QString& mark) {
    db::transaction([&] {
        if (notice) DesarDuplicat(*notice, mark);
        update(reader);
    });
}

}  // namespace kelpo
