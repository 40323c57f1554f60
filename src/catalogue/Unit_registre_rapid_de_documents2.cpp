#include "catalogue/Unit_registre_rapid_de_documents2.h"

#include "catalogue/documents.h"
#include "library/availability.h"
#include "library/settings.h"

namespace kelpo {

Tform_registre_rapid_de_documents2::Tform_registre_rapid_de_documents2(QuickRegistration request)
    : Form(request.formulari_origen == QuickRegistration::LoanDesk ? "form_registre_rapid_de_documents"
                                                                   : "form_registre_rapid_de_documents2",
           "Registre ràpid de documents"),
      request_(std::move(request)) {
    Label2->look(Look::Heading).setText(request_.number);
    Edit1->maxLength(255).onEnter([this] { save(); });
    ComboBox1->items(db::texts("SELECT suport FROM 'SuportSerie.db'"));
    if (preferences::suport_automatic() && ComboBox1->items().contains(preferences::suport()))
        ComboBox1->setText(preferences::suport());
    BtnVist->primary().hint("Gravar [Ctrl+G]").onClick([this] { save(); });
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });
    EstablirOrigen();

    setLeastSize(560, 0);
    setContent(Column{
        Fields(2, {{"Nº Registre:", Label2, Wide},
                   {"Títol:", Edit1, Wide},
                   {"Suport:", ComboBox1},
                   {"Disponibilitat:", ComboBox2}}),
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_registre_rapid_de_documents2::EstablirOrigen() {
    const bool forLoan = request_.formulari_origen == QuickRegistration::LoanDesk;
    const QString loan = nameOf(Availability::Loan);
    const QStringList offered =
        forLoan ? QStringList{loan, nameOf(Availability::ReducedLoan)} : currentAvailabilityNames();
    const bool preferred = preferences::disponibilitat_automatica() && offered.contains(preferences::disponibilitat());
    ComboBox2->items(offered).setText(preferred ? preferences::disponibilitat() : loan);
    if (!forLoan) return;

    const auto touch = [this](auto&&...) { touched_ = true; };
    Edit1->onKeyDown(touch).onChange(touch);
    for (Combo* list : {ComboBox1, ComboBox2}) list->onKeyDown(touch).onChange(touch).onEnter([this] { save(); });
    BtnVist->enabledWhen([this] { return touched_; });
    addShortcut("Ctrl+G", [this] { save(); });
}

void Tform_registre_rapid_de_documents2::opened() {
    if (request_.closed) closed.connect(this, [this] { guarded(request_.closed); });
}

void Tform_registre_rapid_de_documents2::save() {
    if (Edit1->text().isEmpty() || ComboBox1->text().isEmpty() || ComboBox2->text().isEmpty())
        return warn("Dades insuficients!!");
    db::transaction([this] {
        addDocumentForReview(request_.number, Edit1->text(), ComboBox1->text(), ComboBox2->text());
        if (request_.alongside) request_.alongside();
    });
    guarded(request_.saved);
    close();
}

}  // namespace kelpo
