#pragma once

#include <QString>
#include <vector>

namespace kelpo {

struct OutlineNode {
    QString text;
    std::vector<OutlineNode> children;
};

using Outline = std::vector<OutlineNode>;

/// A line for each node, after one tab or blank for each level. Throws when a line skips a level.
Outline readOutline(const QString& text);

/// Puts every level in dictionary order.
void sortOutline(Outline& nodes);

}  // namespace kelpo
