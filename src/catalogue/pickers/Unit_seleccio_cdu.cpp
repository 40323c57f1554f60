#include "catalogue/pickers/Unit_seleccio_cdu.h"

#include "catalogue/classification.h"
#include "library/settings.h"

namespace kelpo {

Tform_seleccio_cdu::Tform_seleccio_cdu(db::DataSet& card) : Form("form_seleccio_cdu", "Selecció de CDU") {
    const Handler save = [this, &card] {
        card.set("cdu", Edit1->text());
        close();
    };
    TreeView1->hint("Trien un!").onActivate(save).onChange([this] { Edit1->setText(classCode(TreeView1->path())); });
    Edit1->maxLength(20).characters(18);
    BtnVist->primary().hint("Gravar [Ctrl+G]").onClick(save);
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });

    setLeastSize(620, 480);
    setContent(Column{
        TreeView1,
        Row{styled("CDU:", Look::Caption), Edit1, Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_seleccio_cdu::opened() {
    try {
        TreeView1->nodes(readClassification(inApplicationFolder(settings::cdu())));
    } catch (const Error&) {
        TreeView1->nodes({{"No s'han trobat items", {}}});
        warn("No s'han trobat l'arxiu de CDU");
    }
}

}  // namespace kelpo
