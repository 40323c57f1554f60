#include "circulation/notices/scan_proof_form.h"

namespace kelpo {

Button* ScanProofForm::makeButton(const QString& name, const QString& text) {
    auto* button = make<Button>(name, text);
    button->installEventFilter(this);
    return button;
}

bool ScanProofForm::previewKey(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress) QApplication::beep();
    return true;
}

bool ScanProofForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto& release = static_cast<const QMouseEvent&>(*event);
    auto* button = static_cast<Button*>(watched);
    if (release.button() == Qt::LeftButton || !button->rect().contains(release.position().toPoint())) return false;
    button->click();
    return true;
}

}  // namespace kelpo
