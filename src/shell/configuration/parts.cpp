#include "shell/configuration/parts.h"

#include <QPainter>

#include "library/session.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

class EnvelopeSketch : public QWidget {
public:
    EnvelopeSketch() { setFixedSize(420, 220); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme::muted);
        painter.setBrush(theme::paper);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        const QPointF address(220, 120);
        painter.setPen(theme::ink);
        painter.drawText(QRectF(address + QPointF(6, 4), QSizeF(180, 60)), "Cognom, Nom \nAdreça");
        drawDistance(painter, {0, address.y()}, address, "A");
        drawDistance(painter, {address.x(), 0}, address, "B");
    }

    static void drawDistance(QPainter& painter, QPointF from, QPointF to, const QString& name) {
        painter.setPen(QPen(theme::accentDark, 1.3));
        for (const QLineF& line : {QLineF(from, to), QLineF(to, from)}) {
            painter.drawLine(line);
            for (const int turn : {-25, 25})
                painter.drawLine(QLineF::fromPolar(9, line.angle() + turn).translated(line.p1()));
        }
        painter.drawText((from + to) / 2 + QPointF(6, -6), name);
    }
};

}  // namespace

ListButtons::ListButtons(Form& form, db::DataSet& data, const QString& deleteQuestion,
                         const std::array<Naming, 4>& names)
    : EditingButtons(form, data, deleteQuestion) {
    auto naming = names.begin();
    for (ToolButton* button : {BtnMes, BtnMenys, BtnVist, BtnCancellar}) {
        button->setObjectName(naming->name);
        button->hint(naming->hint).shortcut(naming->key);
        ++naming;
    }
}

void DiscardingGrid::mousePressEvent(QMouseEvent* event) {
    if (dataSet()->isEditing()) run([this] { dataSet()->refresh(); });
    Grid::mousePressEvent(event);
}

Button* chooserButton(Form& form, const QString& name, const QString& hint, Handler choose) {
    return &form.make<Button>(name)->small().icon("document-open").hint(hint).onClick(std::move(choose));
}

void storeChosenFile(db::DataSet& data, const QString& column, const std::optional<QString>& file) {
    if (!file) return;
    const std::optional<QString> stored = relativePath(session.path_aplicacio, *file);
    stored ? data.set(column, *stored) : warn("L'arxiu ha de ser dins de la carpeta del programa.");
}

Item envelopeSketch() {
    return new EnvelopeSketch;
}

}  // namespace kelpo
