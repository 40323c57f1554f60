#pragma once

#include <QList>
#include <QStringList>
#include <vector>

namespace kelpo {

struct OutlineNode {
    QString text;
    std::vector<OutlineNode> children;
};

using Outline = std::vector<OutlineNode>;

/// Where a node stands: its index among its siblings at each level, from the top. Empty for none.
using OutlinePlace = QList<int>;

/// A line for each node, after one tab or blank for each level. Throws when a line skips a level.
Outline readOutline(const QString& text);
/// The other way round: a tab for each level, and lines ended by CR LF.
QString outlineText(const Outline& nodes);

/// Puts every level in dictionary order.
void sortOutline(Outline& nodes);

/// The siblings among which a node at that place stands; the top level for an empty place.
Outline& siblingsAt(Outline& nodes, const OutlinePlace& place);
OutlineNode& nodeAt(Outline& nodes, const OutlinePlace& place);
const OutlineNode& nodeAt(const Outline& nodes, const OutlinePlace& place);
/// The texts from the top down to the node at that place.
QStringList textsAt(const Outline& nodes, const OutlinePlace& place);
/// The first node with those texts from the top down; empty when there is none.
OutlinePlace placeOf(const Outline& nodes, const QStringList& texts);

}  // namespace kelpo
