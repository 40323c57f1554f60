#include "catalogue/pictograms.h"

#include <QImageReader>

#include "catalogue/documents.h"
#include "library/settings.h"
#include "platform/forms/displays.h"
#include "platform/system/files.h"

namespace kelpo {

QStringList automaticPictograms(const db::Record& card) {
    const QString signature = card["signatura"].isBlank() ? defaultSignature(card) : card["signatura"].text();
    QStringList paths;
    for (const db::Record& rule : db::all("SELECT * FROM 'Pictogrames.db'")) {
        const QString wanted = rule["signatura"].text();
        if (rule["exacta"].flag() ? signature != wanted : !signature.startsWith(wanted)) continue;
        if (paths.size() == std::ssize(pictogramColumns)) paths.removeLast();
        paths << rule["path"].text();
    }
    return paths;
}

bool isSymmetric(const QImage& picture) {
    if (picture.width() != picture.height()) return false;
    const int last = picture.width() - 1, middle = picture.width() / 2;
    const auto alike = [&](QPoint first, std::initializer_list<QPoint> others) {
        return std::ranges::all_of(others, [&](QPoint other) { return picture.pixel(other) == picture.pixel(first); });
    };
    for (int k = 0; k < middle; k += 2)
        if (!alike({k, k}, {{k, last - k}, {last - k, last - k}, {last - k, k}}) ||
            !alike({k, middle}, {{middle, last - k}, {last - k, middle}, {middle, k}}))
            return false;
    return true;
}

QImage pictogramForLabel(const QString& path) {
    const QString file = resolvePath(inApplicationFolder(path));
    const QImage picture = loadImage(file);
    if (picture.isNull() || QImageReader::imageFormat(file) != "bmp" || isSymmetric(picture)) return picture;
    return picture.transformed(QTransform().rotate(90));
}

}  // namespace kelpo
