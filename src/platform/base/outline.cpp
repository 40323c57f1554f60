#include "platform/base/outline.h"

#include <QStringList>
#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace kelpo {

Outline readOutline(const QString& text) {
    QStringList lines = QString(text).remove('\r').split('\n');
    if (lines.last().isEmpty()) lines.removeLast();

    Outline roots;
    for (const QString& line : lines) {
        Outline* siblings = &roots;
        qsizetype level = 0;
        for (; level < line.size() && (line[level] == '\t' || line[level] == ' '); ++level) {
            if (siblings->empty()) throw Error(QString("La línia «%1» se salta un nivell.").arg(line.trimmed()));
            siblings = &siblings->back().children;
        }
        siblings->push_back({line.mid(level), {}});
    }
    return roots;
}

void sortOutline(Outline& nodes) {
    std::ranges::stable_sort(nodes, dictionaryLess, &OutlineNode::text);
    for (OutlineNode& node : nodes) sortOutline(node.children);
}

}  // namespace kelpo
