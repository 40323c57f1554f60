#include "catalogue_search/authorities/Unit_manteniment_llistes.h"

#include "catalogue_search/authorities/authority_lists.h"
#include "platform/forms/actions.h"

namespace kelpo {

Tform_manteniment_llistes::Tform_manteniment_llistes()
    : Form("form_manteniment_llistes", "Manteniment de llistes d'autoritats") {
    QStringList captions;
    for (const AuthorityChoice& choice : authorityChoices()) captions << choice.caption;
    const Condition hasList = [this] { return chosenList() != nullptr; };
    ComboBox2->items(captions).onChange([this] { loadNames(); });
    ComboBox1->enabledWhen(hasList).setMaxVisibleItems(16);
    ComboBox3->editable().enabledWhen(hasList);
    Label4->setText("Estat del procés...");
    CGauge1->hint("Progresant....");
    BtnVist->caption("Substituir")
        .hint("Substituir")
        .enabledWhen([this] { return !ComboBox1->text().isEmpty(); })
        .onClick([this] { substitute(); });
    BtnSortir->hint("Sortir ]Ctrl+F4]").shortcut("Ctrl+F4");

    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        Fields{{"Autoritat", ComboBox2}, {"Substituir ....", ComboBox1}, {"per ...", ComboBox3}},
        Row{Label4, grow(CGauge1)},
    });
}

const AuthorityChoice* Tform_manteniment_llistes::chosenList() const {
    const auto& choices = authorityChoices();
    const auto found = std::ranges::find(choices, ComboBox2->text(), &AuthorityChoice::caption);
    return found == choices.end() ? nullptr : &*found;
}

void Tform_manteniment_llistes::loadNames() {
    const BusyCursor busy;
    const QStringList names = chosenList() ? chosenList()->list->names() : QStringList{};
    ComboBox1->items(names).setText({});
    ComboBox3->items(names).setText({});
}

void Tform_manteniment_llistes::substitute() {
    const AuthorityChoice& choice = *chosenList();
    const QString from = ComboBox1->text(), to = ComboBox3->text();
    try {
        if (to.isEmpty()) {
            if (agrees("Segur que vol borrar aquesta autoritat de la llista?")) {
                Label4->setText("Eliminant...");
                removeAuthority(choice, from);
            }
        } else if (to == from) {
            warn("Identitats iguals. No es pot substituir");
        } else {
            const BusyCursor busy;
            Label4->setText("Preparant...");
            substituteAuthority(choice, from, to, [this](int done, int steps) {
                if (done == 0) {
                    Label4->setText("Procesant la substitució...");
                    CGauge1->start(steps);
                } else {
                    CGauge1->advance(done);
                }
            });
        }
    } catch (const Error&) {
        // What was chosen and typed stays, to try again.
        showIdle();
        throw;
    }
    showIdle();
    loadNames();
}

void Tform_manteniment_llistes::showIdle() {
    CGauge1->start(1);
    Label4->clear();
}

}  // namespace kelpo
