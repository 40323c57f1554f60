#pragma once

#include "platform/rich_text/rtf.h"
#include "reports/letters/letter_batch.h"
#include "reports/mailings/reader_groups.h"

namespace kelpo {

class MailRun;

/// The publicity letters of a run, one page to each reader.
struct Tform_llistat_publicitat : LetterBatch {
    explicit Tform_llistat_publicitat(int readers);
};

/// Sends one letter to a group of readers: on paper, by e-mail, or by e-mail where they have an address.
class Tform_impressio_publicitat : public Form {
public:
    Tform_impressio_publicitat();

private:
    enum class Run { Letters, MailElseLetter, MailOnly };

    void chooseTemplate(Edit* edit, const QString& title);
    db::Records FiltrarLectors() const;
    void send(Run run);
    void handle(const db::Record& reader, Run run, MailRun* mail, LetterBatch& letters);
    RichText CarregarCartaPublicitat(const db::Record& reader) const;
    RichText CarregarCorreuPublicitat(const db::Record& reader) const;

    /// The two templates as read at the start of the run.
    QByteArray letter_, message_;

    ReaderGroupChoice choice{*this, ReaderGroupChoice::ListOnly};
    Edit* Edit1 = make<Edit>("Edit1");
    Button* BtnObrir1 = make<Button>("BtnObrir1");
    Edit* Edit2 = make<Edit>("Edit2");
    Button* BtnObrir2 = make<Button>("BtnObrir2");
    Button* BtnImprimir = make<Button>("BtnImprimir");
    Button* BtnEnviar_molts_Imprimir = make<Button>("BtnEnviar_molts_Imprimir");
    Button* BtnEnviar_molts = make<Button>("BtnEnviar_molts");
    Label* Label10 = make<Label>("Label10", "Desconnectat.");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_impressio_publicitat> form_impressio_publicitat;

}  // namespace kelpo
