#include "platform/forms/controls/buttons.h"

#include <QPainter>

#include "platform/forms/form.h"

namespace kelpo {
namespace {

struct UsualButton {
    const char *name, *icon, *hint, *caption = "";
};

constexpr UsualButton usualButtons[] = {
    {"BtnPrimer", "go-first", "Primer"},
    {"BtnAnterior", "go-previous", "Anterior"},
    {"BtnSeguent", "go-next", "Següent"},
    {"BtnUltim", "go-last", "Últim"},
    {"BtnMes", "list-add", "Afegir [Ctrl+Ins]", "Afegir"},
    {"BtnMenys", "edit-delete", "Eliminar [Ctrl+Del]", "Eliminar"},
    {"BtnVist", "dialog-ok-apply", "Gravar [Ctrl+G]", "Gravar"},
    {"BtnCancellar", "dialog-cancel", "Cancel·lar [Esc]", "Cancel·lar"},
    {"BtnCercar", "edit-find", "Cercar [Ctrl+A]", "Cercar"},
    {"BtnImprimir", "document-print", "Imprimir [Ctrl+I]", "Imprimir"},
    {"BtnDesfer", "edit-undo", "Desfer [Ctrl+Z]", "Desfer"},
    {"BtnSortir", "window-close", "Sortir [Ctrl+F4]"},
};

}  // namespace

QKeyCombination keyInHint(const QString& hint) {
    return hint.contains('[') ? keyNamed(hint.section('[', -1).chopped(1)) : QKeyCombination();
}

Button::Button(const QString& text) {
    setText(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onEnter([this] { click(); });
}

Button& Button::primary() {
    setProperty("primary", true);
    return *this;
}

Button& Button::small() {
    setProperty("small", true);
    setFocusPolicy(Qt::NoFocus);
    return *this;
}

ToolButton::ToolButton() {
    setFocusPolicy(Qt::NoFocus);
    setIconSize({22, 22});
    connect(this, &QObject::objectNameChanged, this, &ToolButton::takeUsualRole);
}

void ToolButton::takeUsualRole(const QString& name) {
    for (const UsualButton& usual : usualButtons)
        if (name == QLatin1String(usual.name)) icon(usual.icon).hint(usual.hint).setText(usual.caption);
    if (name == "BtnSortir") caption("Sortir").onClick([this] { Form::containing(this)->requestClose(); });
}

ToolButton& ToolButton::caption(const QString& text) {
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return *this;
}

ToolButton& ToolButton::blinksWhen(Condition condition) {
    return assign(blinksWhen_, std::move(condition));
}

void ToolButton::updateState() {
    AnyButton::updateState();
    if (!blinksWhen_ || blinksWhen_() == blinking_) return;
    lit_ = blinking_ = !blinking_;
    blinking_ ? blink_.start(750, this) : blink_.stop();
    update();
}

void ToolButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) return QToolButton::timerEvent(event);
    lit_ = !lit_;
    update();
}

void ToolButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!lit_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(theme::paper);
    painter.setBrush(theme::red);
    painter.drawEllipse(QRectF(width() - 13, 1, 12, 12));
}

}  // namespace kelpo
