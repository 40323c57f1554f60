#include "catalogue_search/Unit_consulta_configuracio_graella.h"

#include "catalogue_search/result_columns.h"

namespace kelpo {

Tform_consulta_configuracio_graella::Tform_consulta_configuracio_graella(const QStringList& visible, Chosen chosen)
    : Form("form_consulta_configuracio_graella", "Configuració de la taula") {
    const auto arrow = [this](const char* name, const char* icon, const char* hint, const ListBox* from, Handler move) {
        Button& button = make<Button>(name)->small().icon(icon).hint(hint);
        return &button.enabledWhen([from] { return from->count() > 0; }).onClick(std::move(move));
    };
    for (ListBox* list : {SrcList, DstList})
        list->multiSelect().lines(15).onActivate([=, this] { MoveSelected(list); });
    Button* BtnRestaura = make<Button>("BtnRestaura", "R");
    BtnRestaura->small()
        .hint("Restaurar els valors originals")
        .enabledWhen([this] { return changed_; })
        .onClick([this] {
            showVisible(defaultColumnItems());
            changed_ = false;
        });
    Button* BtnVist = make<Button>("BtnVist", "Actualitzar");
    BtnVist->primary().hint("Actualitzar [Ctrl+G]").enabledWhen([this] { return DstList->count() > 0; });
    BtnVist->onClick([this, chosen] {
        chosen(DstList->items());
        close();
    });
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });
    showVisible(visible);

    setContent(Column{
        Row{Column{styled("Camps disponibles:", Look::Caption), SrcList},
            Column{
                Spacer, arrow("BtnDreta", "go-next", "Incloure", SrcList, [this] { MoveSelected(SrcList); }),
                arrow("BtnDreta_doble", "go-next-skip", "Incloure tots", SrcList, [this] { moveAll(SrcList); }),
                arrow("BtnEsquerra", "go-previous", "Excloure", DstList, [this] { MoveSelected(DstList); }),
                arrow("BtnEsquerra_doble", "go-previous-skip", "Excloure tots", DstList, [this] { moveAll(DstList); }),
                Spacer},
            Column{styled("Camps visibles:", Look::Caption), DstList},
            Column{Spacer, arrow("BtnAmunt", "go-up", "Amunt", DstList, [this] { shift(-1); }),
                   arrow("BtnAvall", "go-down", "Avall", DstList, [this] { shift(1); }), Spacer}},
        Row{BtnRestaura, Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_consulta_configuracio_graella::showVisible(const QStringList& items) {
    QStringList available = allColumnItems();
    available.removeIf([&](const QString& item) { return items.contains(item); });
    std::ranges::sort(available, dictionaryLess);
    SrcList->items(available);
    DstList->items(items);
}

/// Items that are moved together arrive in reverse order.
void Tform_consulta_configuracio_graella::MoveSelected(ListBox* from) {
    const QList<int> selection = from->selection();
    QStringList items;
    for (const int index : selection) items.prepend(from->items()[index]);
    transfer(from, items);
    if (selection.value(0, -1) >= from->count()) from->setIndex(from->count() - 1);
}

void Tform_consulta_configuracio_graella::moveAll(ListBox* from) {
    transfer(from, from->items());
}

void Tform_consulta_configuracio_graella::transfer(ListBox* from, const QStringList& items) {
    QStringList visible = DstList->items();
    visible.removeIf([&](const QString& item) { return items.contains(item); });
    showVisible(from == SrcList ? visible + items : visible);
    changed_ = true;
    focus(from);
}

void Tform_consulta_configuracio_graella::shift(int places) {
    changed_ = true;
    const int from = DstList->index(), to = from + places;
    if (from < 0 || to < 0 || to >= DstList->count()) return;
    QStringList items = DstList->items();
    items.swapItemsAt(from, to);
    DstList->items(items).setIndex(to);
}

}  // namespace kelpo
