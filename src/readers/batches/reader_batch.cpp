#include "readers/batches/reader_batch.h"

#include "library/settings.h"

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
}

Item ReaderBatch::actions() {
    const auto action = [](Button* button, const QString& label) { return Row{button, label}; };
    return Column{
        action(BtnVist, "Només actualitzar, sense imprimir carta ni enviar correu electrònic"),
        action(BtnImprimir, "Imprimir carta a tothom"),
        action(BtnEnviar_molts_Imprimir, "Enviar correu electrònic. Si no en tenen imprimir carta"),
        action(BtnEnviar_molts_Vist, "Enviar correu electrònic. Si no en tenen només actualitzar"),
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
            const std::unique_ptr<LetterBatch> batch = letters(int(due.size()));
            // Only a lost connection ends a mailing as such; any other failure is told for what it is.
            std::exception_ptr failure;
            const auto handleAll = [&](MailRun* run) {
                try {
                    for (const BatchReader& reader : due) {
                        // Stopped before him: all that comes before him is done.
                        if (!batch->goesOn()) return batch->then([this, reader] { starting(reader); });
                        handle(reader, action, run, *batch);
                        batch->advance();
                    }
                    batch->then([this] { finish(); });
                } catch (const ConnectionLost&) {
                    throw;
                } catch (const Error&) {
                    failure = std::current_exception();
                }
            };
            bool connected = true;
            if (action == Action::MailElseLetter || action == Action::MailElseNothing) {
                connected = MailRun::perform(member_.subject, MailRun::NoReceipt, Label10,
                                             [&](MailRun& run) { handleAll(&run); });
            } else {
                handleAll(nullptr);
            }
            // The letters that wait for the preview show once the mail server has been left.
            const bool printed = batch->finish();
            if (failure) std::rethrow_exception(failure);
            done = connected && printed && !batch->wasStopped();
        });
    }
    if (isClosed()) return;
    if (done) return close();
    guarded([this] { recount(); });
}

void ReaderBatch::handle(const BatchReader& reader, Action action, MailRun* run, LetterBatch& letters) {
    if (action == Action::OnlyUpdate)
        return letters.then([this, reader] {
            starting(reader);
            record(reader, nullptr, {});
        });

    const db::Record row = readerRow(reader);
    const QString address = row["e_correu"].text();
    const bool sends = run && !address.isEmpty();
    const bool byMail = sends || action == Action::MailElseNothing;
    if (sends) stayConnected(*run);
    const MergeValues merged = values(row);
    auto notice = std::make_shared<const Notice>(member_.kind, row, merged, merged);
    // Nothing goes out, and nothing is kept, in place of a text that could not be read.
    if (!(byMail ? notice->mail : notice->letter)) return;
    const QString mark = byMail ? member_.mailMark : member_.letterMark;
    const auto recorded = [this, reader, notice, mark] {
        starting(reader);
        record(reader, notice.get(), mark);
    };
    if (!byMail) return letters.letter(*notice->letter, recorded);
    // A refused address is passed over; a server that has gone ends the batch before this reader is recorded.
    if (sends && !run->EnviarMissatge(address, plainText(*notice->mail))) stayConnected(*run);
    letters.then(recorded);
}
void ReaderBatch::record(const BatchReader& reader, const Notice* notice, const QString& mark) {
    db::transaction([&] {
        if (notice) DesarDuplicat(*notice, mark);
        update(reader);
    });
}

}  // namespace kelpo
