#include "shell/frame/placeholders.h"

namespace kelpo {

Tform_no_disponible::Tform_no_disponible(const QString& name, const QString& caption, const QString& title)
    : Form(name, caption) {
    auto* BtnSortir = make<Button>("BtnSortir", "Sortir");
    BtnSortir->hint("Sortir [Ctrl+F4]").onClick([this] { close(); });

    setLeastSize(380, 0);
    setContent(Column{
        Card(Column{styled(title, Look::Heading), "Opció no disponible en aquesta versió"}),
        Row{Spacer, BtnSortir},
    });
}

}  // namespace kelpo
