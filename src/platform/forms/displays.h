#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/control.h"

namespace kelpo {

enum class Look { Plain, Caption, Strong, Heading, Alert, Notice, Banner, Link, Product, Title, Warning, Instruction };

/// Always plain text, whatever the data hold.
class Label : public Control<Label, QLabel> {
public:
    explicit Label(const QString& text = {});
    Label& look(Look look);
    /// Takes the width it is given, over as many lines as it needs.
    Label& wrap();
    /// Takes the width it is given, and ends in an ellipsis when that is too little.
    Label& elide();
    Label& align(Qt::Alignment horizontal) {
        return with([&] { setAlignment(horizontal | Qt::AlignVCenter); });
    }
    /// A text that follows the window's state; it is asked again after every handler.
    Label& shows(std::function<QString()> text) { return assign(shows_, std::move(text)); }
    Label& onClick(Handler handler);
    void updateState() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void display(const db::Value& value) override { setText(value.text()); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    std::function<QString()> shows_;
    Handler onClick_;
    bool elides_ = false;
};

/// A fixed text with a look, for a layout: styled("Seccions:", Look::Heading).
Label* styled(const QString& text, Look look);
/// A fixed text that wraps.
Label* paragraph(const QString& text, Look look = Look::Plain);

/// A picture, centred and scaled to fit with its proportions kept.
class Picture : public Control<Picture, QFrame> {
public:
    Picture();
    /// Its least size.
    Picture& area(int width, int height) {
        return with([&] { setMinimumSize(width, height); });
    }
    Picture& onClick(Handler handler);
    /// Takes a stored path. A file that cannot be read leaves it blank and gives false.
    bool load(const QString& path);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QImage image_;
    QPixmap scaled_;
    Handler onClick_;
};

/// Reads a picture by its contents, whatever its extension. Takes a stored path; a null image when it cannot.
QImage loadImage(const QString& path);

/// The progress of long work. Advancing it keeps the window painted.
class Gauge : public Control<Gauge, QProgressBar> {
public:
    Gauge();
    void start(int steps);
    void advance(int steps = 1);

private:
    QElapsedTimer sincePainted_;
};

}  // namespace kelpo
