#include "platform/forms/controls/tree.h"

namespace kelpo {
namespace {

void addNodes(QTreeWidgetItem* parent, const Outline& nodes) {
    for (const OutlineNode& node : nodes) addNodes(new QTreeWidgetItem(parent, {node.text}), node.children);
}

}  // namespace

Tree::Tree() {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { userEntered(path().join('/')); });
}

Tree& Tree::nodes(const Outline& roots) {
    quietly([&] {
        clear();
        addNodes(invisibleRootItem(), roots);
    });
    return *this;
}

Tree& Tree::onActivate(Handler handler) {
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::doubleClicked, this, [this, handler] { run(handler); });
    return onEnter(handler);
}

QStringList Tree::path() const {
    QStringList texts;
    for (const QTreeWidgetItem* node = currentItem(); node; node = node->parent()) texts.prepend(node->text(0));
    return texts;
}

/// Qt would make the first node the current one without showing it as selected.
void Tree::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
}

}  // namespace kelpo
