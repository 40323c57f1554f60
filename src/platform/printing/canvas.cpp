#include "platform/printing/canvas.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/printing/barcode.h"

namespace kelpo {
namespace {

constexpr double unitsPerMm = Canvas::unitsPerMm;
/// Three dots of a 300 dpi printer, which any hand scanner reads.
constexpr double narrowBarMm = 0.254;
constexpr int barcodeText = QTextFormat::UserProperty;

QRectF inUnits(const QRectF& box) {
    return {box.topLeft() * unitsPerMm, box.size() * unitsPerMm};
}

QFont fontOf(const TextStyle& style) {
    QFont font(style.family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(style.points * 10)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(style.style & Bold);
    font.setItalic(style.style & Italic);
    return font;
}

int alignmentOf(int style) {
    return style & Centred ? Qt::AlignHCenter : style & RightAligned ? Qt::AlignRight : Qt::AlignLeft;
}

QString withPlainBreaks(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

/// A device of the canvas's resolution, by which a document turns its points into our units.
QPaintDevice* referenceDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(unitsPerMm * 1000));
        image.setDotsPerMeterY(qRound(unitsPerMm * 1000));
        return image;
    }();
    return &device;
}

bool isBarcodeFont(const QTextCharFormat& format) {
    return format.fontFamilies().toStringList().join(' ').contains("3 of 9", Qt::CaseInsensitive);
}

/// Puts an invisible picture of the right size, which remembers the text, in the place of each barcode.
void reserveBarcodes(QTextDocument& document) {
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    document.addResource(QTextDocument::ImageResource, QUrl("barcode"), nothing);

    std::vector<QTextCursor> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!isBarcodeFont(fragment.charFormat())) continue;
            if (runs.empty() || runs.back().position() != fragment.position())
                runs.emplace_back(&document).setPosition(fragment.position());
            runs.back().setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        }
    }
    constexpr double pixelsPerMm = 96 / 25.4;
    for (QTextCursor& run : runs) {
        const QString text = run.selectedText().trimmed();
        const Code39 code = Code39::of(text);
        if (code.bars.empty()) continue;
        const double points = std::max(run.charFormat().fontPointSize(), 18.0);
        QTextImageFormat space;
        space.setName("barcode");
        space.setWidth((code.width + 20) * narrowBarMm * pixelsPerMm);
        space.setHeight(points * 96 / 72);
        space.setProperty(barcodeText, text);
        run.insertImage(space);
    }
}

/// Qt scales every length of a document to its device except these three.
void scaleIndents(QTextDocument& document) {
    constexpr double scale = unitsPerMm * 25.4 / 96;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * scale);
        format.setRightMargin(format.rightMargin() * scale);
        format.setTextIndent(format.textIndent() * scale);
        QTextCursor(block).setBlockFormat(format);
    }
}

}  // namespace

void Canvas::text(const QRectF& box, const QString& text, const TextStyle& style) {
    if (!painter_ || text.isEmpty()) return;
    const QRectF area = inUnits(box);
    const QFont font = fontOf(style);
    painter_->setFont(font);
    painter_->setPen(style.colour);
    if (style.style & Wraps)
        return painter_->drawText(area, alignmentOf(style.style) | Qt::TextWordWrap, withPlainBreaks(text));
    const QString line =
        QFontMetricsF(font).elidedText(withPlainBreaks(text).replace('\n', ' '), Qt::ElideRight, area.width() + 2);
    painter_->drawText(area, alignmentOf(style.style) | Qt::AlignVCenter | Qt::TextDontClip, line);
}

double Canvas::flow(double x, double y, double width, const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return y;
    const QRectF room(0, 0, width * unitsPerMm, 1e8);
    const double height =
        QFontMetricsF(fontOf(style)).boundingRect(room, Qt::TextWordWrap, withPlainBreaks(text)).height() / unitsPerMm;
    this->text({x, y, width, height + 0.5}, text, {style.points, style.style | Wraps, style.colour, style.family});
    bottom_ = std::max(bottom_, y + height);
    return y + height;
}

QSizeF Canvas::measure(const QString& text, const TextStyle& style) {
    return QFontMetricsF(fontOf(style)).size(0, text) / unitsPerMm;
}

void Canvas::picture(const QRectF& box, const QImage& image, Qt::AspectRatioMode fit) {
    if (!painter_ || image.isNull()) return;
    QRectF target({}, QSizeF(image.size()).scaled(box.size(), fit));
    target.moveCenter(box.center());
    painter_->drawImage(inUnits(target), image);
}

void Canvas::barcode(const QRectF& box, const QString& text, int style) {
    if (!painter_) return;
    const Code39 code = Code39::of(text);
    if (code.bars.empty()) return this->text(box, text, {.style = style & (Centred | RightAligned)});
    const double narrow = std::min(narrowBarMm, box.width() / code.width), spare = box.width() - code.width * narrow;
    const double left = box.left() + (style & Centred ? spare / 2 : style & RightAligned ? spare : 0);
    for (const auto& [start, width] : code.bars)
        fill({left + start * narrow, box.top(), width * narrow, box.height()}, ink::black);
}

void Canvas::richText(const QRectF& box, const QTextDocument& source) {
    if (!painter_) return;
    const std::unique_ptr<QTextDocument> document(source.clone());
    reserveBarcodes(*document);
    scaleIndents(*document);
    document->documentLayout()->setPaintDevice(referenceDevice());
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    document->setPageSize(inUnits(box).size());

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = {{}, document->pageSize()};
    context.palette.setColor(QPalette::Text, ink::black);
    painter_->save();
    painter_->translate(inUnits(box).topLeft());
    painter_->setClipRect(context.clip, Qt::IntersectClip);
    document->documentLayout()->draw(painter_, context);

    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextImageFormat space = part.fragment().charFormat().toImageFormat();
            const int position = part.fragment().position() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(position);
            if (!space.hasProperty(barcodeText) || !line.isValid()) continue;
            const QPointF foot =
                (block.layout()->position() + QPointF(line.cursorToX(position), line.y() + line.ascent())) / unitsPerMm;
            const QSizeF size = QSizeF(space.width(), space.height()) * 25.4 / 96;
            barcode({foot - QPointF(0, size.height()), size}, space.stringProperty(barcodeText), Centred);
        }
    }
    painter_->restore();
}

void Canvas::line(const QPointF& from, const QPointF& to, const QColor& colour, double thickness, Qt::PenStyle style) {
    if (!painter_) return;
    painter_->setPen(QPen(colour, thickness * unitsPerMm, style, Qt::FlatCap));
    painter_->drawLine(from * unitsPerMm, to * unitsPerMm);
}

void Canvas::fill(const QRectF& box, const QColor& colour) {
    if (painter_) painter_->fillRect(inUnits(box), colour);
}

}  // namespace kelpo
