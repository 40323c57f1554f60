#include "catalogue/pickers/Unit_seleccio_cdu.h"

#include "platform/system/files.h"
#include "shell/settings.h"

namespace kelpo {
namespace {

QString codeOfClass(const QStringList& path) {
    return db::scalar("SELECT cdu FROM 'Cdu.dbf' WHERE path=:path", {{"path", path.join('/')}}).text();
}

}  // namespace

Tform_seleccio_cdu::Tform_seleccio_cdu(db::DataSet& card) : Form("form_seleccio_cdu", "Selecció de CDU") {
    const Handler save = [this, &card] {
        card.set("cdu", Edit1->text());
        close();
    };
    TreeView1->hint("Trien un!").onActivate(save).onChange([this] { Edit1->setText(codeOfClass(TreeView1->path())); });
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
        Outline classes = readOutline(readTextFile(inApplicationFolder(settings::cdu())));
        sortOutline(classes);
        TreeView1->nodes(classes);
    } catch (const Error&) {
        TreeView1->nodes({{"No s'han trobat items", {}}});
        warn("No s'han trobat l'arxiu de CDU");
    }
}

}  // namespace kelpo
