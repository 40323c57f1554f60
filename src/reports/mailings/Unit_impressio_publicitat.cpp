#include "reports/mailings/Unit_impressio_publicitat.h"

#include "library/settings.h"
#include "platform/system/files.h"
#include "reports/letters/mail.h"
#include "reports/letters/merge.h"

namespace kelpo {
namespace {

/// The template's file, once read and found to be rich text; null after telling the user that it is not.
std::optional<QByteArray> readTemplate(const QString& path, const QString& unreadable) {
    try {
        QByteArray rtf = readFile(path);
        readRtf(rtf);
        return rtf;
    } catch (const Error&) {
        warn(unreadable);
        return std::nullopt;
    }
}

/// Each reader's text is merged afresh from the template, never from the previous reader's.
RichText merged(const QByteArray& rtf, const db::Record& reader) {
    RichText document = readRtf(rtf);
    MergeValues values = readerValues(reader);
    values[Tag::dnaixement] = reader["dnaixement"].text();
    CombinarPlantilla(*document, values);
    return document;
}

}  // namespace

Tform_llistat_publicitat::Tform_llistat_publicitat(int readers)
    : LetterBatch("Kèlpo Publicitat", preferences::pre_publicitat(), readers) {}

Tform_impressio_publicitat::Tform_impressio_publicitat()
    : Form("form_impressio_publicitat", "Impressió de publicitat") {
    const Condition mailing = [] { return settings::e_correu_activat(); };
    const Condition letter = [this] { return !Edit1->text().isEmpty(); };
    const Condition mail = [this, mailing] { return mailing() && !Edit2->text().isEmpty(); };
    Edit1->hint("La carta que s'imprimeix, en text enriquit (RTF)");
    BtnObrir1->small().icon("document-open").hint("Triar la carta").onClick([this] {
        chooseTemplate(Edit1, "Selecció de la carta de publicitat");
    });
    Edit2->hint("El correu electrònic que s'envia, en text enriquit (RTF)").enabledWhen(mailing);
    BtnObrir2->small().icon("document-open").hint("Triar el correu electrònic").enabledWhen(mailing).onClick([this] {
        chooseTemplate(Edit2, "Selecció del correu electrònic de publicitat");
    });
    BtnImprimir->icon("document-print").hint("Imprimir [Ctrl+I]").enabledWhen(letter).onClick([this] {
        send(Run::Letters);
    });
    BtnEnviar_molts_Imprimir->icon("mail-send").hint("Enviar per correu electrònic o imprimir");
    BtnEnviar_molts_Imprimir->enabledWhen([letter, mail] { return letter() && mail(); }).onClick([this] {
        send(Run::MailElseLetter);
    });
    BtnEnviar_molts->icon("mail-message").hint("Enviar per correu electrònic").enabledWhen(mail).onClick([this] {
        send(Run::MailOnly);
    });
    Label10->look(Look::Caption).align(Qt::AlignRight);

    const auto action = [](Button* button, const QString& label) { return Row{button, label}; };
    setLeastSize(640, 0);
    setContent(Column{
        Toolbar{Spacer, BtnSortir},
        Group("Lectors", choice.fields()),
        Group("Documents", Fields{{"Carta a imprimir:", Row{grow(Edit1), BtnObrir1}},
                                  {"Correu electrònic a enviar:", Row{grow(Edit2), BtnObrir2}}}),
        Group("Tramesa",
              Column{
                  action(BtnImprimir, "Imprimir la carta a tots els lectors que compleixen els criteris establerts"),
                  action(BtnEnviar_molts_Imprimir, "Enviar per correu electròmic o imprimir la carta si no en tenen"),
                  action(BtnEnviar_molts, "Només enviar a aquells que tenen correu electrònic"),
                  Row{Spacer, Label10},
              }),
    });
}

void Tform_impressio_publicitat::chooseTemplate(Edit* edit, const QString& title) {
    if (const auto file = chooseFile({title, settings::path(), "Arxius de text enriquit (*.rtf)"}))
        edit->setText(*file);
}

db::Records Tform_impressio_publicitat::FiltrarLectors() const {
    return choice.group().readers("A.*, B.*, ('*'+A.dni+'*') AS barres",
                                  " JOIN 'Categories.db' B ON A.categoria=B.categoria", "cognoms");
}

void Tform_impressio_publicitat::send(Run run) {
    const db::Records readers = FiltrarLectors();
    if (readers.empty()) return inform("No hi han lectors que compleixin amb els criteris establerts");

    // Each template is read once for the whole run, so that it cannot fail for one reader and not for the next.
    const auto read = [&](bool needed, Edit* file, const QString& unreadable, QByteArray& into) {
        if (!needed) return true;
        const std::optional<QByteArray> rtf = readTemplate(file->text(), unreadable);
        into = rtf.value_or(QByteArray());
        return rtf.has_value();
    };
    if (!read(run != Run::MailOnly, Edit1,
              "No es troba l'arxiu de publicitat.rtf' o està bloquejat per un altre usuari", letter_) ||
        !read(run != Run::Letters, Edit2,
              "No es troba l'arxiu de E_publicitat.rtf' o està bloquejat per un altre usuari", message_))
        return;

    const Hold hold(this);
    Tform_llistat_publicitat letters(int(readers.size()));
    const auto handleAll = [&](MailRun* mail) {
        for (const db::Record& reader : readers) {
            if (!letters.goesOn()) return;
            handle(reader, run, mail, letters);
            letters.advance();
        }
    };
    if (run == Run::Letters) {
        handleAll(nullptr);
    } else {
        MailRun::perform("Informació", MailRun::AskForReceipt, Label10, [&](MailRun& mail) { handleAll(&mail); });
    }
    // The letters that wait for the preview show once the mail server has been left.
    letters.finish();
}

void Tform_impressio_publicitat::handle(const db::Record& reader, Run run, MailRun* mail, LetterBatch& letters) {
    const QString address = reader["e_correu"].text();
    if (mail && !address.isEmpty()) {
        mail->preparing();
        mail->EnviarMissatge(address, plainText(*CarregarCorreuPublicitat(reader)));
    } else if (run != Run::MailOnly) {
        letters.letter(*CarregarCartaPublicitat(reader));
    }
}

RichText Tform_impressio_publicitat::CarregarCartaPublicitat(const db::Record& reader) const {
    return merged(letter_, reader);
}

RichText Tform_impressio_publicitat::CarregarCorreuPublicitat(const db::Record& reader) const {
    return merged(message_, reader);
}

}  // namespace kelpo
