#include "catalogue/classification.h"

#include <QSet>

#include "platform/database/database.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

void addPaths(const Outline& classes, const QString& above, QStringList& paths) {
    for (const OutlineNode& node : classes) {
        const QString path = above.isNull() ? node.text : above + '/' + node.text;
        paths << path;
        addPaths(node.children, path, paths);
    }
}

}  // namespace

Outline readClassification(const QString& file) {
    Outline classes = readOutline(readTextFile(file));
    sortOutline(classes);
    return classes;
}

void writeClassification(const QString& file, const Outline& classes) {
    writeFile(file, outlineText(classes).toUtf8());
}

QString classPath(const QStringList& texts) {
    return texts.join('/');
}

QString classCode(const QStringList& texts) {
    return db::scalar("SELECT cdu FROM 'Cdu.dbf' WHERE path=:path", {{"path", classPath(texts)}}).text();
}

QStringList branchPaths(const Outline& classes, const OutlinePlace& place) {
    // The branch's own path by value: adding to the list may move its first element.
    const QString top = classPath(textsAt(classes, place));
    QStringList paths{top};
    addPaths(nodeAt(classes, place).children, top, paths);
    return paths;
}

bool repeatsPath(const Outline& classes) {
    QStringList paths;
    addPaths(classes, QString(), paths);
    return QSet<QString>(paths.begin(), paths.end()).size() != paths.size();
}

void setClassCode(const QString& path, const QString& code) {
    if (db::execute("UPDATE 'Cdu.dbf' SET cdu=:cdu WHERE path=:path", {{"cdu", code}, {"path", path}}) == 0)
        db::insert("Cdu.dbf", {{"path", path}, {"cdu", code}});
}

void moveClassCodes(const QStringList& from, const QStringList& to) {
    // Through paths that no class has, since a new path may be the former one of another class of the branch.
    const auto passing = [](qsizetype index) { return QString("\x01%1").arg(index); };
    for (qsizetype index = 0; index < from.size(); ++index)
        db::execute("UPDATE 'Cdu.dbf' SET path=:new WHERE path=:old", {{"new", passing(index)}, {"old", from[index]}});
    for (qsizetype index = 0; index < to.size(); ++index)
        db::execute("UPDATE 'Cdu.dbf' SET path=:new WHERE path=:old", {{"new", to[index]}, {"old", passing(index)}});
}

void removeClassCodes(const QStringList& paths) {
    for (const QString& path : paths) db::execute("DELETE FROM 'Cdu.dbf' WHERE path=:path", {{"path", path}});
}

}  // namespace kelpo
