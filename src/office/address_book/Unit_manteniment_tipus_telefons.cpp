#include "office/address_book/Unit_manteniment_tipus_telefons.h"

#include "office/address_book/address_book.h"

namespace kelpo {

Tform_manteniment_tipus_telefons::Tform_manteniment_tipus_telefons()
    : Form("form_manteniment_tipus_telefons", "Manteniment tipus telèfons") {
    BtnVist->caption("Substituir").hint("Substituir").enabledWhen([this] { return ComboBox1->currentIndex() >= 0; });
    BtnVist->onClick([this] { replace(); });
    Edit1->maxLength(20);
    loadTypes();

    setLeastSize(440, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        Fields{{"Substituir el tipus...", ComboBox1}, {"pel tipus...", Edit1}},
        Fields{{"Procesant la substitució...", ProgressBar1}},
    });
}

void Tform_manteniment_tipus_telefons::loadTypes() {
    QStringList types = db::texts("SELECT telefons FROM 'Tipustelefons.db'");
    std::ranges::sort(types, dictionaryLess);
    types.removeDuplicates();
    ComboBox1->items(types);
    ComboBox1->setIndex(-1);
    Edit1->clear();
    ProgressBar1->start(1);
}

void Tform_manteniment_tipus_telefons::replace() {
    const QString type = ComboBox1->text(), replacement = Edit1->text().trimmed();
    if (replacement.isEmpty()) {
        if (ask({"Segur que vol borrar aquest TIPUS de la llista?", QMessageBox::Warning, Ok | Cancel, Cancel}) == Ok)
            removeTelephoneType(type);
    } else {
        ProgressBar1->start(7);
        renameTelephoneType(type, replacement, [this] { ProgressBar1->advance(); });
    }
    loadTypes();
}

}  // namespace kelpo
