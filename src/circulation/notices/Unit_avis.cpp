#include "circulation/notices/Unit_avis.h"

#include "library/settings.h"

namespace kelpo {

Tform_avis::Tform_avis(const QString& text, bool isProposal) : ScanProofForm("form_avis", "Avís") {
    Label1->look(Look::Heading).wrap().align(Qt::AlignHCenter).setText(text);
    Label1->setMinimumSize(340, 76);
    BtnVist->primary().onClick([this] {
        accepted_ = true;
        close();
    });
    BtnNo->onClick([this] { close(); }).setEnabled(isProposal);

    auto* sign = new QLabel;
    sign->setPixmap(QIcon::fromTheme("dialog-warning").pixmap(48));
    setLeastSize(460, 0);
    setContent(Column{
        Row{sign, Label1},
        Row{styled("Responeu amb el ratolí.", Look::Caption), Spacer, BtnVist, BtnNo},
    });
}

void MostrarAvis(const QString& text) {
    if (!settings::bar_code_protec()) return warn(text);
    openModal(form_avis, text, false);
}

bool acceptsProposal(const QString& question) {
    return openModal(form_avis, question, true)->wasAccepted();
}

}  // namespace kelpo
