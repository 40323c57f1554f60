#include "platform/base/outline.h"

#include <QStringList>
#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace kelpo {
namespace {

void addLines(QString& text, const Outline& nodes, int level) {
    for (const OutlineNode& node : nodes) {
        text += QString(level, '\t') + node.text + "\r\n";
        addLines(text, node.children, level + 1);
    }
}

}  // namespace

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

QString outlineText(const Outline& nodes) {
    QString text;
    addLines(text, nodes, 0);
    return text;
}

void sortOutline(Outline& nodes) {
    std::ranges::stable_sort(nodes, dictionaryLess, &OutlineNode::text);
    for (OutlineNode& node : nodes) sortOutline(node.children);
}

Outline& siblingsAt(Outline& nodes, const OutlinePlace& place) {
    return place.size() < 2 ? nodes : nodeAt(nodes, place.first(place.size() - 1)).children;
}

OutlineNode& nodeAt(Outline& nodes, const OutlinePlace& place) {
    return const_cast<OutlineNode&>(nodeAt(std::as_const(nodes), place));
}

const OutlineNode& nodeAt(const Outline& nodes, const OutlinePlace& place) {
    const Outline* level = &nodes;
    const OutlineNode* node = nullptr;
    for (const int index : place) {
        node = &level->at(index);
        level = &node->children;
    }
    if (!node) throw Error("No hi ha cap branca triada.");
    return *node;
}

QStringList textsAt(const Outline& nodes, const OutlinePlace& place) {
    QStringList texts;
    const Outline* level = &nodes;
    for (const int index : place) {
        texts << level->at(index).text;
        level = &level->at(index).children;
    }
    return texts;
}

OutlinePlace placeOf(const Outline& nodes, const QStringList& texts) {
    OutlinePlace place;
    const Outline* level = &nodes;
    for (const QString& text : texts) {
        const auto found = std::ranges::find(*level, text, &OutlineNode::text);
        if (found == level->end()) return {};
        place << int(found - level->begin());
        level = &found->children;
    }
    return place;
}

}  // namespace kelpo
