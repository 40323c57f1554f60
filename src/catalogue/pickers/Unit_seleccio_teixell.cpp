#include "catalogue/pickers/Unit_seleccio_teixell.h"

#include "catalogue/documents.h"
#include "catalogue/pictograms.h"
#include "library/settings.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

constexpr struct {
    const char *caption, *suffix, *notFound;
} places[] = {{"1r", "", "La imatge primera no s'ha localitzat"},
              {"2n", "2", "La imatge segona no s'ha localitzat"},
              {"3r", "3", "La imatge tercera no s'ha localitzat"}};

}  // namespace

Tform_seleccio_teixell::Tform_seleccio_teixell(db::DataSet& card, bool byRules)
    : Form("form_seleccio_teixell", "Selecció del pictograma"), card_(card) {
    const QStringList chosen = byRules ? automaticPictograms(card.current()) : QStringList();
    for (int index = 0; index < chosen.size(); ++index) card.set(pictogramColumns[index], chosen[index]);
    BtnSortir->hint("Sortir [Crl+F4]").shortcut("Ctrl+F4");

    // As on the spine: the first is at the foot.
    setContent(Column{
        Toolbar{styled("Teixells:", Look::Caption), Spacer, BtnSortir},
        slot(2),
        exchanger("BtnItercanviV2", 1),
        slot(1),
        exchanger("BtnIntercanviV", 0),
        slot(0),
    });
}

Item Tform_seleccio_teixell::slot(int index) {
    const QString suffix = places[index].suffix;
    auto* BtnOpen = &make<Button>("BtnOpen" + suffix, "Triar…")->icon("document-open");
    auto* BtnMenys = &make<Button>("BtnMenys" + suffix, "Treure")->icon("edit-delete");
    BtnOpen->onClick([this, index] { choose(index); });
    BtnMenys->onClick([this, index] { put(index, {}); });
    images_[index]->setFixedSize(72, 72);
    images_[index]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Row{&styled(places[index].caption, Look::Heading)->characters(1), Card(images_[index]), BtnOpen, BtnMenys};
}

Item Tform_seleccio_teixell::exchanger(const QString& name, int lower) {
    auto* button = &make<Button>(name)->small().icon("exchange-positions-zorder").hint("Intercanvia les posicions");
    button->onClick([this, lower] {
        card_.edit();
        const QString below = path(lower);
        put(lower, path(lower + 1));
        put(lower + 1, below);
    });
    Row row{button};
    row.layout->setContentsMargins(67, 0, 0, 0);
    return row;
}

void Tform_seleccio_teixell::opened() {
    focus(findChild<QWidget*>("BtnOpen"));
    for (int index = 0; index < int(images_.size()); ++index) loadOrTell(index);
}

void Tform_seleccio_teixell::choose(int index) {
    const QString start = inApplicationFolder(path(index).isEmpty() ? "\\Pictogrames" : path(index));
    const std::optional<QString> file = choosePicture(windowTitle(), start);
    card_.edit();
    if (!file) return;
    const std::optional<QString> relative = relativePath(inApplicationFolder({}), *file);
    if (!relative) return warn("La imatge ha de ser dins la carpeta del programa.");
    setWhole(card_, pictogramColumns[index], *relative);
    loadOrTell(index);
}

void Tform_seleccio_teixell::put(int index, const QString& path) {
    card_.set(pictogramColumns[index], path);
    load(index);
}

QString Tform_seleccio_teixell::path(int index) const {
    return card_[pictogramColumns[index]].text();
}

bool Tform_seleccio_teixell::load(int index) {
    return images_[index]->load(path(index).isEmpty() ? QString() : inApplicationFolder(path(index)));
}

void Tform_seleccio_teixell::loadOrTell(int index) {
    if (!load(index) && !path(index).isEmpty()) warn(places[index].notFound);
}

}  // namespace kelpo
