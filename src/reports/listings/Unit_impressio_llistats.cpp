#include "reports/listings/Unit_impressio_llistats.h"

#include <QClipboard>

#include "reports/Unit_llistat_retards_excesius.h"
#include "reports/listings/listings.h"

namespace kelpo {
namespace {

constexpr int newestItem = 8;

}  // namespace

Tform_impressio_llistats::Tform_impressio_llistats() : Form("form_impressio_llistats", "Impressió de llistats") {
    QStringList captions;
    for (const Item& item : items_) captions << item.caption;
    RadioGroup1->items(captions).setIndex(0);
    DBLookupComboBox1->items(db::texts("SELECT categoria FROM 'Categories.db' ORDER BY categoria")).setIndex(0);
    Edit1->upperCase().maxLength(30).hint("El començament de la signatura; buit per a tots els documents");
    BtnImprimir->onClick([this] { items_[RadioGroup1->index()].print(); });
    BtnCopiar->caption("Copiar").icon("edit-copy").hint("Copiar").enabledWhen([this] {
        return RadioGroup1->index() == newestItem;
    });
    BtnCopiar->onClick([this] { copyNewestDocuments(); });

    setLeastSize(460, 0);
    setContent(Column{
        Toolbar{BtnImprimir, BtnCopiar, Spacer, BtnSortir},
        Group("Llistats:", RadioGroup1),
        Fields{{"Categoria:", DBLookupComboBox1}, {"Signatura:", Edit1}},
    });
}

std::vector<Tform_impressio_llistats::Item> Tform_impressio_llistats::listings() {
    using namespace kelpo::listings;
    const auto plain = [](const Listing& listing) { return [&listing] { printListing(listing); }; };
    return {
        {"Documents en préstec.", plain(Tform_llistat_prestecs)},
        {"Documents en revisió.", plain(Tform_llistat_revisio)},
        {"Lectors deshabiblitats.", plain(Tform_llistat_deshabilitats)},
        {"Lectors sancionats.", plain(Tform_llistat_sancionats)},
        {"Lectors amb carnet caducat.", [] { LlistarCaducats(today()); }},
        {"Lectors amb el carnet caducat des de fa molt temps.",
         [] { LlistarCaducats(today().addMonths(-12 * settings::mida_lectors_caducats())); }},
        {"Lectors amb categoria:", [this] { listReadersOfCategory(DBLookupComboBox1->text()); }},
        {"Lectors amb notes i avisos.", plain(Tform_llistat_notes_i_avisos)},
        {"Darreres novetats amb al signatura:",
         [this] { Tform_llistat_novetats{newestDocuments(Edit1->text())}.print(); }},
        {"Retards de devolucions (Excepte morosos).", plain(Tform_llistat_retards)},
        {"Retards excesius de devolucions (Morosos).", listExcessiveDelays},
    };
}

void Tform_impressio_llistats::copyNewestDocuments() {
    const db::Records documents = newestDocuments(Edit1->text());
    if (documents.empty()) return inform("No s'han trobat documents");
    QGuiApplication::clipboard()->setText(newestDocumentsText(documents));
}

}  // namespace kelpo
