#include "catalogue_search/authorities/Unit_manteniment_descriptors.h"

#include "catalogue_search/authorities/thesaurus.h"
#include "reports/Unit_llistat_descriptors.h"

namespace kelpo {

Tform_manteniment_descriptors::Tform_manteniment_descriptors()
    : Form("form_manteniment_descriptors", "Manteniment descriptors") {
    const Condition browsing = [this] { return editing_ == Editing::None; };
    const Condition hasMainTerm = [this] { return !Query1.isEmpty(); };
    const auto editingOnly = [this](Editing what) -> Condition { return [this, what] { return editing_ == what; }; };

    DBGrid3->show(DBGrid3Query, {{"Mòdul", "modul", Stretch}}).enabledWhen(browsing);
    DBGrid1->show(Query1, {{"Principal", "principal", Stretch}}).enabledWhen(browsing);
    DBGrid2->show(Query2, {{"Detall", "detall", Stretch}}).enabledWhen(browsing);
    Edit1->maxLength(35).enabledWhen([this] { return editing_ != Editing::Detail; }).onChange([this] {
        startEditing(Editing::MainTerm);
    });
    Edit2->maxLength(35)
        .enabledWhen([=, this] { return editing_ == Editing::Detail || (browsing() && hasMainTerm()); })
        .onChange([this] { startEditing(Editing::Detail); });

    BtnMes1->icon("list-add").hint("Afegir").enabledWhen(browsing).onClick([this] { addMainTerm(); });
    BtnMenys1->icon("edit-delete")
        .hint("Eliminar")
        .enabledWhen([=] { return browsing() && hasMainTerm(); })
        .onClick([this] { removeMainTerm(); });
    BtnVist1->icon("dialog-ok-apply").hint("Gravar").enabledWhen(editingOnly(Editing::MainTerm)).onClick([this] {
        saveMainTerm();
    });
    BtnCancellar1->icon("dialog-cancel")
        .hint("Cancel·lar")
        .shortcut("Esc")
        .enabledWhen(editingOnly(Editing::MainTerm))
        .onClick([this] { cancel(); });
    BtnMes2->icon("list-add").hint("Afegir").enabledWhen([=] { return browsing() && hasMainTerm(); }).onClick([this] {
        addDetail();
    });
    BtnMenys2->icon("edit-delete")
        .hint("Eliminar")
        .enabledWhen([=, this] { return browsing() && !Query2["detall"].isBlank(); })
        .onClick([this] { removeDetail(); });
    BtnVist2->icon("dialog-ok-apply").hint("Gravar").enabledWhen(editingOnly(Editing::Detail)).onClick([this] {
        saveDetail();
    });
    BtnCancellar2->icon("dialog-cancel")
        .hint("Cancel·lar")
        .shortcut("Esc")
        .enabledWhen(editingOnly(Editing::Detail))
        .onClick([this] { cancel(); });
    BtnImprimir->hint("Imprimir tots els descriptors").enabledWhen(browsing).onClick([] { listDescriptors(); });
    BtnSortir->enabledWhen(browsing);

    DBGrid3Query.scrolled.connect(this, [this] { Query1.open({{"modul", module()}}); });
    Query1.scrolled.connect(this, [this] { showMainTerm(); });
    Query2.scrolled.connect(this, [this] {
        Label3 = Query2["detall"].text();
        Edit2->setText(Label3);
    });
    DBGrid3Query.open();

    setLeastSize(760, 460);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Row{
            Group{"Mòduls", Column{DBGrid3}},
            grow(Group{"Descriptors principals",
                       Column{Row{BtnMes1, BtnMenys1, BtnVist1, BtnCancellar1, Spacer}, Edit1, DBGrid1}}),
            grow(Group{"Descriptors de detall",
                       Column{Row{BtnMes2, BtnMenys2, BtnVist2, BtnCancellar2, Spacer}, Edit2, DBGrid2}}),
        },
    });
}

void Tform_manteniment_descriptors::closing() {
    Query2.close();
    Query1.close();
    DBGrid3Query.close();
    dropMainTermsWithoutDetails();
}

Thesaurus Tform_manteniment_descriptors::thesaurus() const {
    return Thesaurus(module());
}

/// A module without terms shows none, and offers no detail to act on.
void Tform_manteniment_descriptors::showMainTerm() {
    Label2 = Query1["principal"].text();
    Edit1->setText(Label2);
    if (Query1.isEmpty()) {
        Query2.close();
        Label3.clear();
        Edit2->clear();
    } else {
        Query2.open({{"modul", module()}, {"principal", Label2}});
    }
}

void Tform_manteniment_descriptors::startEditing(Editing what) {
    if (editing_ == Editing::None) editing_ = what;
}

void Tform_manteniment_descriptors::addMainTerm() {
    editing_ = Editing::MainTerm;
    Label2.clear();
    Edit1->clear();
    focus(Edit1);
}

void Tform_manteniment_descriptors::addDetail() {
    editing_ = Editing::Detail;
    Label3.clear();
    Edit2->clear();
    focus(Edit2);
}

void Tform_manteniment_descriptors::saveMainTerm() {
    const QString term = Edit1->text();
    Label2.isEmpty() ? thesaurus().addMainTerm(term) : thesaurus().renameMainTerm(Label2, term);
    editing_ = Editing::None;
    Query1.open();
    Query1.locate("principal", term);
}

void Tform_manteniment_descriptors::saveDetail() {
    const QString detail = Edit2->text();
    Label3.isEmpty() ? thesaurus().addDetail(Label2, detail) : thesaurus().renameDetail(Label2, Label3, detail);
    editing_ = Editing::None;
    Query2.open();
    Query2.locate("detall", detail);
}

void Tform_manteniment_descriptors::cancel() {
    editing_ = Editing::None;
    Label2 = Query1["principal"].text();
    Edit1->setText(Label2);
    Label3 = Query2["detall"].text();
    Edit2->setText(Label3);
}

void Tform_manteniment_descriptors::removeMainTerm() {
    if (!agrees("Segur que voleu borrar el descriptor PRINCIPAL i tots els DETALL d'aquest grup?")) return;
    thesaurus().removeMainTerm(Label2);
    Query1.open();
}

void Tform_manteniment_descriptors::removeDetail() {
    if (!agrees("Segur que voleu borrar aquest DETALL?")) return;
    thesaurus().removeDetail(Label2, Label3);
    Query2.open();
}

}  // namespace kelpo
