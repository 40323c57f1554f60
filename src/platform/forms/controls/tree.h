#pragma once

#include <QTreeWidget>

#include "platform/base/outline.h"
#include "platform/forms/control.h"

namespace kelpo {

/// Texts in branches that open and close. `onChange` tells that the user went to another node.
class Tree : public Control<Tree, QTreeWidget> {
public:
    Tree();
    /// They start closed, and none is selected.
    Tree& nodes(const Outline& roots);
    /// Like `nodes`, but the branches that were open, known by their texts, stay open.
    void replaceNodes(const Outline& roots);
    /// Enter or a double click, which then no longer opens a branch.
    Tree& onActivate(Handler handler);

    /// The texts from the root down to the selected node; empty when there is none.
    QStringList path() const;
    /// Where the selected node stands; empty when there is none.
    OutlinePlace place() const;
    /// Selects a node, opening the branches above it, as if the user had; none for an empty place.
    void select(const OutlinePlace& place);

private:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace kelpo
