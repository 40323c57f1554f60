#include "platform/forms/control.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScopedValueRollback>

namespace kelpo {
namespace {

/// The keypad's Enter and digits count as the main keyboard's.
QKeyCombination plain(Qt::KeyboardModifiers modifiers, int key) {
    return QKeyCombination(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
                           key == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(key));
}

}  // namespace

QKeyCombination keyNamed(const QString& name) {
    const QKeySequence sequence(name, QKeySequence::PortableText);
    return sequence.isEmpty() ? QKeyCombination() : plain(sequence[0].keyboardModifiers(), sequence[0].key());
}

QKeyCombination keyOf(const QKeyEvent& event) {
    return plain(event.modifiers(), event.key());
}

void Behaviour::updateState() {
    if (enabledWhen_) {
        const bool enabled = enabledWhen_();
        if (enabled == widget_.testAttribute(Qt::WA_ForceDisabled)) widget_.setEnabled(enabled);
    }
    if (visibleWhen_ && widget_.parentWidget()) widget_.setVisible(visibleWhen_());
}

bool Behaviour::takesKey(const QKeyEvent& event) {
    if (onKeyDown_) run([&] { onKeyDown_(event); });
    for (const auto& [key, handler] : keys_) {
        if (key != keyOf(event)) continue;
        run(handler);
        return true;
    }
    return false;
}

void Behaviour::run(const Handler& handler) {
    const Closable* window = nearest<Closable>(&widget_);
    if (!window || !window->isClosed()) guarded(handler);
}

void Behaviour::bindTo(db::DataSet& data, const QString& column) {
    if (data_) data_->valuesChanged.disconnect(&widget_);
    data_ = &data;
    column_ = column;
    data.valuesChanged.connect(&widget_, [this] { showBoundValue(); });
    showBoundValue();
}

void Behaviour::showBoundValue() {
    if (data_ && !writing_) quietly([this] { display((*data_)[column_]); });
}

void Behaviour::quietly(const Handler& change) {
    const QScopedValueRollback displaying(displaying_, true);
    change();
}

void Behaviour::userEntered(const db::Value& value) {
    if (displaying_) return;
    if (data_ && !data_->isOpen()) return showBoundValue();
    run([&] {
        try {
            const QScopedValueRollback writing(writing_, true);
            if (data_) value.type() == db::Type::Text ? data_->type(column_, value.text()) : data_->set(column_, value);
        } catch (...) {
            showBoundValue();
            throw;
        }
        if (onChange_) onChange_();
    });
}

int Behaviour::boundSize() const {
    return data_ && data_->isOpen() ? data_->columns()[data_->columns().indexOf(column_)].size : 0;
}

void Behaviour::setWidthInCharacters(int characters) {
    const bool hasArrow = qobject_cast<QComboBox*>(&widget_) || qobject_cast<QAbstractSpinBox*>(&widget_);
    widget_.setFixedWidth(widget_.fontMetrics().horizontalAdvance('N') * characters + (hasArrow ? 36 : 16));
    widget_.setSizePolicy(QSizePolicy::Fixed, widget_.sizePolicy().verticalPolicy());
}

}  // namespace kelpo
