#include "collection/inventory/Unit_iniciar_un_inventari.h"

#include "collection/inventory/inventory.h"
#include "library/Unit_modul_dades.h"
#include "shell/frame/watchers.h"

namespace kelpo {

Tform_iniciar_un_inventari::Tform_iniciar_un_inventari()
    : Form("form_iniciar_un_inventari", "Iniciar un inventari"), running_(storedInventory().running) {
    const InventoryState inventory = storedInventory();
    Label2->look(Look::Caption).setText(running_ ? "Data inici de l'inventari:" : "Dada darrer inventari:");
    // Before the first inventory there is no date to show.
    if (inventory.started.isValid()) Label3->setText(dateText(inventory.started));
    Label3->look(Look::Strong);
    Label6->look(Look::Warning).wrap().visibleWhen([this] { return running_; });
    Label6->setText(
        "ATENCIÓ: Hi ha un inventari iniciat!!. Si inicieu novament el mode de inventari es perdran les dades "
        "que teniu inventariades fins ara.");
    RadioGroup1->items({"Inventariat total", "Inventariat de les signatures que"}).setIndex(0);
    RadioGroup1->button(0)->setObjectName("RadioButton1");
    RadioGroup1->button(1)->setObjectName("RadioButton2");
    Edit1->maxLength(25).enabledWhen([this] { return RadioGroup1->index() == 1; });
    BtnVist->primary().hint("Iniciar [Ctrl+G]").onClick([this] { start(); });
    BtnVist->setText(running_ ? "Re-iniciar" : "Iniciar");
    BtnCancellar->hint("Cancel·lar [Esc]").shortcut("Esc").onClick([this] { close(); });

    setLeastSize(480, 0);
    setContent(Column{
        Row{Label2, Label3, Spacer},
        Label6,
        RadioGroup1,
        Fields{{"comencin per:", Edit1}},
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_iniciar_un_inventari::start() {
    const bool partial = RadioGroup1->index() == 1;
    if (partial && Edit1->text().isEmpty())
        return warn("No es pot iniciar un inventai parcial sense definir la signatura");
    // Another desk may have started or finished one since this window opened.
    if (storedInventory().running && !confirm("Segur que voleu iniciar de nou l'inventari??", No)) return;
    startInventory(partial ? Edit1->text() : QString());
    modul_dades->reloadSettings();
    showInventoryMode(true);
    close();
}

}  // namespace kelpo
