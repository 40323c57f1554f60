#include "reports/letters/Unit_comprovador_de_documents.h"

#include "library/settings.h"
#include "reports/letters/letter.h"
#include "reports/letters/mail.h"
#include "reports/letters/merge.h"

namespace kelpo {
namespace {

enum Format { Letter, Mail };

struct TemplateType {
    QString name, subject;
    bool listsDocuments = false, hasDeadline = false;
};

const TemplateType types[] = {
    {"Felicitació", "Felicitació d'aniversari"},
    {"Retorn de préstecs", "Retorn de documents en préstec", true},
    {"Canvi de categoria", "Canvi de categoria"},
    {"Avís de carnet caducat", "Avís de carnet caducat"},
    {"Avís de reserva disponible", "Avís de reserva. Documents disponibles", true, true},
    {"Publicitat", "Informació"},
};

MergeValues sampleValues(const TemplateType& type) {
    MergeValues values{
        {Tag::nom, "Laia"},
        {Tag::nom2, "Jordi"},
        {Tag::cognoms, "Serra Font"},
        {Tag::cognoms2, "Serra Vidal"},
        {Tag::adreca1, "Carrer Major, 12"},
        {Tag::adreca2, "Barri de l'Estació"},
        {Tag::cp, "12345"},
        {Tag::poblacio, "Vilaclara"},
        {Tag::barres, "*12345678 T*"},
        {Tag::categoria, "Infantil"},
        {Tag::maximdocs, "14"},
        {Tag::avui, dateText(today())},
        {Tag::datarenova, "15/6/2007"},
        {Tag::paraula_clau, "CONTE"},
        {Tag::n_carnet, "12345678 T"},
    };
    if (type.hasDeadline) values[Tag::avisrsv] = "17/10/2005";
    if (type.listsDocuments) {
        values[Tag::totaldocs] = "2";
        values[Tag::docs] =
            "Títol: Mecanoscrit del segon origen\n"
            "Nº de registre: BIB000123  Suport: Llibre\n"
            "Data de préstec: 12/03/2005  Data de retorn: 15/04/2005\n\n"
            "Títol: Àgebra\n"
            "Nº de registre: BIB009876  Suport: Llibre\n"
            "Data de préstec: 18/12/2004  Data de retorn: 15/01/2005\n";
    }
    return values;
}

/// The merged sample, always on screen.
struct Tform_llistat_comprovador_de_documents {
    const QTextDocument& letter;

    void print() const { printLetter("Kèlpo Duplicat", letter, true); }
};

}  // namespace

Tform_comprovador_de_documents::Tform_comprovador_de_documents()
    : Form("form_comprovador_de_documents", "Comprovador de documents") {
    QStringList typeNames;
    for (const TemplateType& type : types) typeNames << type.name;
    RadioGroup1->items({"Carta", "Correu electrònic"}).onChange([this] { checkFormat(); }).setIndex(Letter);
    RadioGroup2->items(typeNames).setIndex(0);
    BtnObrir->small().icon("document-open").hint("Selecció del document").onClick([this] { chooseTemplate(); });
    BtnImprimir->enabledWhen([this] { return RadioGroup1->index() == Letter; });
    BtnImprimir->onClick([this] { Tform_llistat_comprovador_de_documents{*CombinarMostra()}.print(); });
    BtnEnviar->caption("Enviar").icon("mail-message").hint("Enviar un missatge de prova a la biblioteca");
    BtnEnviar->enabledWhen([this] { return RadioGroup1->index() == Mail && settings::e_correu_activat(); })
        .onClick([this] { sendTestMail(); });
    Label10->look(Look::Caption);

    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{BtnImprimir, BtnEnviar, Spacer, BtnSortir},
        Group("Nom del document a comprovar", Row{Edit1, BtnObrir}),
        Row{grow(Group("Tipus de document a comprovar", RadioGroup2)),
            grow(Column{Group("Format del document a comprovar", RadioGroup1), Spacer, Row{Spacer, Label10}})},
    });
}

void Tform_comprovador_de_documents::chooseTemplate() {
    if (const auto file =
            chooseFile({"Selecció del document", inApplicationFolder({}), "Arxius de text enriquit (*.rtf)"}))
        Edit1->setText(*file);
}

void Tform_comprovador_de_documents::checkFormat() {
    if (RadioGroup1->index() == Letter || settings::e_correu_activat()) return;
    warn("No podeu enviar un correu electrònic per que no teniu el correu electrònic activat");
    RadioGroup1->setIndex(Letter);
}

RichText Tform_comprovador_de_documents::CombinarMostra() const {
    if (Edit1->text().isEmpty()) throw Error("Cal triar el document a comprovar.");
    return mergeTemplate(Edit1->text(), sampleValues(types[RadioGroup2->index()]));
}

void Tform_comprovador_de_documents::sendTestMail() {
    const QString body = plainText(*CombinarMostra());
    Label10->setText("Preparant missatge...");
    MailRun::perform(types[RadioGroup2->index()].subject, MailRun::AskForReceipt, Label10, [&](MailRun& run) {
        run.preparing();
        run.EnviarMissatge(settings::e_correu_adreca_remitent(), body);
    });
}

}  // namespace kelpo
