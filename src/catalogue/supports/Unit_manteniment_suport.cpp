#include "catalogue/supports/Unit_manteniment_suport.h"

#include "catalogue/supports/support_changes.h"
#include "library/supports.h"

namespace kelpo {

Tform_manteniment_suport::Tform_manteniment_suport() : Form("form_manteniment_suport", "Manteniment suports") {
    ComboBox1->items(definedSupports());
    Edit1->maxLength(20);
    CGauge1->hint("Procesant la substitució...");
    BtnVist->caption("Substituir")
        .hint("Substituir")
        .enabledWhen([this] { return !ComboBox1->text().isEmpty() && !Edit1->text().isEmpty(); })
        .onClick([this] { replace(); });

    setLeastSize(480, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        Fields{{"Substituir el suport...", ComboBox1}, {"pel suport...", Edit1}},
        Fields{{"Procesant la substitució...", CGauge1}},
    });
}

void Tform_manteniment_suport::replace() {
    const QString from = ComboBox1->text(), to = Edit1->text();
    CGauge1->start(5);
    try {
        if (!isSupport(to)) {
            renameSupport(from, to, [this](int done) { CGauge1->advance(done - CGauge1->value()); });
        } else if (confirm("Aquest suport ja existeix. Voleu fer la substitució igualment?", No)) {
            CGauge1->advance(2);
            moveDocumentsToSupport(from, to);
            CGauge1->advance(2);
        }
    } catch (const Error&) {
        // What was chosen and typed stays, to try again.
        CGauge1->start(5);
        throw;
    }
    reset();
}

void Tform_manteniment_suport::reset() {
    ComboBox1->items(definedSupports()).setText({});
    Edit1->clear();
    CGauge1->start(5);
}

}  // namespace kelpo
