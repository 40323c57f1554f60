#include "platform/forms/controls/tree.h"

#include <QSet>

namespace kelpo {
namespace {

void addNodes(QTreeWidgetItem* parent, const Outline& nodes) {
    for (const OutlineNode& node : nodes) addNodes(new QTreeWidgetItem(parent, {node.text}), node.children);
}

QStringList textsOf(const QTreeWidgetItem* node) {
    QStringList texts;
    for (; node; node = node->parent()) texts.prepend(node->text(0));
    return texts;
}

void noteOpen(const QTreeWidgetItem* parent, QSet<QStringList>& open) {
    for (int index = 0; index < parent->childCount(); ++index) {
        const QTreeWidgetItem* child = parent->child(index);
        if (!child->isExpanded()) continue;
        open.insert(textsOf(child));
        noteOpen(child, open);
    }
}

void reopen(QTreeWidgetItem* parent, const QSet<QStringList>& open) {
    for (int index = 0; index < parent->childCount(); ++index) {
        QTreeWidgetItem* child = parent->child(index);
        if (!open.contains(textsOf(child))) continue;
        child->setExpanded(true);
        reopen(child, open);
    }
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

void Tree::replaceNodes(const Outline& roots) {
    QSet<QStringList> open;
    noteOpen(invisibleRootItem(), open);
    nodes(roots);
    reopen(invisibleRootItem(), open);
}

Tree& Tree::onActivate(Handler handler) {
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::doubleClicked, this, [this, handler] { run(handler); });
    return onEnter(handler);
}

QStringList Tree::path() const {
    return textsOf(currentItem());
}

OutlinePlace Tree::place() const {
    OutlinePlace place;
    for (QTreeWidgetItem* node = currentItem(); node; node = node->parent())
        place.prepend(node->parent() ? node->parent()->indexOfChild(node) : indexOfTopLevelItem(node));
    return place;
}

void Tree::select(const OutlinePlace& place) {
    QTreeWidgetItem* node = invisibleRootItem();
    for (const int index : place) {
        if (node != invisibleRootItem()) node->setExpanded(true);
        node = node->child(index);
    }
    quietly([&] { setCurrentItem(node == invisibleRootItem() ? nullptr : node); });
    if (currentItem()) scrollToItem(currentItem());
}

/// Qt would make the first node the current one without showing it as selected.
void Tree::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
}

}  // namespace kelpo
