#include "platform/forms/displays.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

#include "platform/system/files.h"

namespace kelpo {

Label::Label(const QString& text) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setText(text);
}

Label& Label::look(Look look) {
    static const char* const names[] = {"plain",  "caption", "strong",  "heading", "alert",   "notice",
                                        "banner", "link",    "product", "title",   "warning", "instruction"};
    setProperty("look", names[int(look)]);
    if (testAttribute(Qt::WA_WState_Polished)) {
        style()->unpolish(this);
        style()->polish(this);
    }
    return *this;
}

Label& Label::wrap() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setWordWrap(true);
    return *this;
}

Label& Label::elide() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return assign(elides_, true);
}

Label& Label::onClick(Handler handler) {
    setCursor(Qt::PointingHandCursor);
    return assign(onClick_, std::move(handler));
}

void Label::updateState() {
    Behaviour::updateState();
    if (shows_) setText(shows_());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (onClick_ && event->button() == Qt::LeftButton) return run(onClick_);
    QLabel::mouseReleaseEvent(event);
}

QSize Label::sizeHint() const {
    return elides_ ? minimumSizeHint() : QLabel::sizeHint();
}

QSize Label::minimumSizeHint() const {
    return elides_ ? QSize(60, fontMetrics().height() + 2) : QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* event) {
    if (!elides_) return QLabel::paintEvent(event);
    QPainter(this).drawText(contentsRect(), int(alignment()),
                            fontMetrics().elidedText(text().simplified(), Qt::ElideRight, contentsRect().width()));
}

Label* styled(const QString& text, Look look) {
    return &(new Label(text))->look(look);
}

Label* paragraph(const QString& text, Look look) {
    return &styled(text, look)->wrap();
}

QImage loadImage(const QString& path) {
    QImageReader reader(resolvePath(path));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return QFileInfo(reader.fileName()).isFile() ? reader.read() : QImage();
}

Picture::Picture() {
    setFrameShape(NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area(64, 64);
}

Picture& Picture::onClick(Handler handler) {
    setCursor(Qt::PointingHandCursor);
    return assign(onClick_, std::move(handler));
}

bool Picture::load(const QString& path) {
    setImage(loadImage(path));
    return !image_.isNull();
}

void Picture::setImage(const QImage& image) {
    image_ = image;
    scaled_ = {};
    update();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (onClick_ && event->button() == Qt::LeftButton) run(onClick_);
}

void Picture::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
    if (scaled_.size() != fitted * devicePixelRatio())
        scaled_ = QPixmap::fromImage(
            image_.scaled(fitted * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter(this).drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, rect()), scaled_);
}

Gauge::Gauge() {
    setTextVisible(false);
    setValue(0);
    sincePainted_.start();
}

void Gauge::start(int steps) {
    setRange(0, std::max(steps, 1));
    setValue(0);
    keepPainting();
}

void Gauge::advance(int steps) {
    setValue(std::min(value() + steps, maximum()));
    if (sincePainted_.elapsed() < 40) return;
    keepPainting();
    sincePainted_.restart();
}

}  // namespace kelpo
