#include "shell/frame/logo.h"

#include <QPainter>

#include "platform/forms/kit.h"
#include "schema/build.h"

namespace kelpo {

QImage logoImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::accent);
    painter.drawRoundedRect(QRectF(0, 0, 100, 100), 22, 22);
    painter.setBrush(theme::paper);
    for (const QRectF& shape : {QRectF(20, 22, 13, 50), QRectF(36, 31, 11, 41), QRectF(16, 75, 68, 5)})
        painter.drawRoundedRect(shape, 2, 2);
    painter.translate(68, 73);
    painter.rotate(-21);
    painter.drawRoundedRect(QRectF(0, -48, 13, 48), 2, 2);
    return image;
}

Item brand() {
    auto* logo = new Picture;
    logo->setImage(logoImage(256));
    logo->setFixedSize(68, 68);
    logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Column words{styled(productName, Look::Product), styled("La gestió de la vostra biblioteca", Look::Caption)};
    words.layout->setSpacing(0);
    Row row{logo, words};
    row.layout->setSpacing(16);
    return row;
}

}  // namespace kelpo
