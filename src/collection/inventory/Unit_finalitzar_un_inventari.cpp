#include "collection/inventory/Unit_finalitzar_un_inventari.h"

#include <QScopeGuard>

#include "collection/inventory/inventory.h"
#include "library/Unit_modul_dades.h"
#include "shell/frame/menus.h"
#include "shell/frame/watchers.h"

namespace kelpo {

Tform_finalitzar_un_inventari::Tform_finalitzar_un_inventari()
    : Form("form_finalitzar_un_inventari", "Finalitzar un inventari") {
    const Condition idle = notWorking();
    BtnVist->primary().hint("Finalitzar l'inventari [Ctrl+G]").enabledWhen(idle).onClick([this] { finish(); });
    BtnCancellar->hint("Sortir [Ctrl+F4]").shortcut("Esc").enabledWhen(idle).onClick([this] { close(); });
    Label3->look(Look::Caption);

    setLeastSize(460, 0);
    setContent(Column{
        styled("Finalitzant l'invenari...", Look::Heading),
        CGauge1,
        Label3,
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_finalitzar_un_inventari::finish() {
    CGauge1->start(finishSteps);
    // A failed finish writes nothing, and the window is usable again.
    const auto done = qScopeGuard([this] { Label3->clear(); });
    std::optional<db::Record> results;
    work([&] {
        results = finishInventory([this](const QString& step) {
            Label3->setText(step);
            CGauge1->advance();
        });
    });
    if (!results) return warn("No hi ha cap inventari iniciat.");
    modul_dades->reloadSettings();
    showInventoryMode(false);
    CGauge1->advance(finishSteps);
    inform("Inventari finalitzat!.");
    close();
}

void Tform_finalitzar_un_inventari::closing() {
    showInventoryMode(storedInventory().running);
    // After leaving, as after finishing, the results are shown.
    if (!wasForced()) clickMenu("menu_resultatsinventaris");
}

}  // namespace kelpo
