#include "platform/forms/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

#include "platform/forms/controls/displays.h"
#include "platform/forms/desktop.h"

namespace kelpo {
namespace {

constexpr int spacing = 8, padding = 10;

bool expands(const Item& item, Qt::Orientation direction) {
    if (item.stretch > 0 || item.gap == Item::Spring) return true;
    if (item.layout) return item.layout->expandingDirections() & direction;
    return item.widget && item.widget->sizePolicy().expandingDirections() & direction;
}

/// A widget without a parent is a window to Qt: a layout leaves it out, and remembers the size that it gets without
/// it. So it waits in a hidden parent until its layout is set on the real one.
QWidget* counted(QWidget* widget) {
    static QPointer<QWidget> waitingRoom;
    if (!waitingRoom) (waitingRoom = new QWidget(Desktop::instance()))->hide();
    if (!widget->parentWidget()) widget->setParent(waitingRoom);
    return widget;
}

QBoxLayout* box(Qt::Orientation direction, const Items& items) {
    auto* layout = new QBoxLayout(direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (const Item& item : items) item.addTo(layout);
    if (std::ranges::none_of(items, [&](const Item& item) { return expands(item, direction); }))
        layout->setAlignment(direction == Qt::Horizontal ? Qt::AlignLeft : Qt::AlignTop);
    return layout;
}

/// Puts the item inside the panel, which then asks for room as the item does.
template <class Section>
Section* holding(Section* panel, const Item& item, const QMargins& margins) {
    QBoxLayout* layout = box(Qt::Vertical, {item});
    layout->setContentsMargins(margins);
    panel->setLayout(layout);
    const auto policy = [&](Qt::Orientation direction) {
        return expands(item, direction) ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    };
    panel->setSizePolicy(policy(Qt::Horizontal), policy(Qt::Vertical));
    return panel;
}

QFrame* namedFrame(const char* name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    return frame;
}

QWidget* firstWidget(const Item& item) {
    for (QLayout* layout = item.layout; layout && layout->count(); layout = layout->itemAt(0)->layout())
        if (QWidget* widget = layout->itemAt(0)->widget()) return widget;
    return item.widget;
}

/// The label of a field, which is enabled and visible when its control is.
class FieldLabel : public Label {
public:
    FieldLabel(const QString& text, QWidget* control) : Label(text), control_(control) {
        look(Look::Caption);
        if (!control) return;
        control->installEventFilter(this);
        follow();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent) follow();
        return false;
    }

    void follow() {
        setDisabled(control_->testAttribute(Qt::WA_ForceDisabled));
        if (control_->isHidden() && control_->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            hide();
        } else if (isHidden() && parentWidget()) {
            show();
        }
    }

    QWidget* control_;
};

}  // namespace

Item::Item(const QString& text) : widget(new Label(text)) {}

QWidget* Item::toWidget(int margin) const {
    return widget && margin == 0 ? widget : holding(new QWidget, *this, {margin, margin, margin, margin});
}

void Item::addTo(QBoxLayout* box) const {
    if (widget) return box->addWidget(counted(widget), stretch);
    if (layout) return box->addLayout(layout, stretch);
    if (gap == Spring) return box->addStretch();
    QFrame* rule = namedFrame("rule");
    box->direction() == QBoxLayout::LeftToRight ? rule->setFixedSize(1, 20) : rule->setFixedHeight(1);
    box->addWidget(counted(rule));
}

Item grow(Item item, int share) {
    item.stretch = share;
    return item;
}

Column::Column(const Items& items) : Item(None) {
    layout = box(Qt::Vertical, items);
}

Row::Row(const Items& items) : Item(None) {
    layout = box(Qt::Horizontal, items);
}

Toolbar::Toolbar(std::initializer_list<Item> items) : Item(namedFrame("toolbar")) {
    QBoxLayout* row = box(Qt::Horizontal, items);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 6);
    widget->setLayout(row);
    // The usual buttons show their caption here; beside a field or a list, the icon is enough.
    for (QToolButton* button : widget->findChildren<QToolButton*>())
        if (!button->text().isEmpty()) button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Group::Group(const QString& title, Item content)
    : Item(holding(new QGroupBox(title), content, {padding, padding, padding, padding})) {}

Card::Card(Item content) : Item(holding(namedFrame("card"), content, {padding, padding, padding, padding})) {}

Fields::Fields(int columns, const std::vector<Field>& fields) : Item(None) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(6);
    int row = 0, column = 0;
    for (const auto& [text, item, wanted] : fields) {
        const int span = wanted == Wide ? columns - column : std::min(wanted, columns - column);
        auto* label = new FieldLabel(text, firstWidget(item));
        label->setIndent(column > 0 ? spacing : 0);
        const bool tall = expands(item, Qt::Vertical);
        if (tall) label->setMinimumHeight(26);
        grid->addWidget(counted(label), row, 2 * column, tall ? Qt::AlignTop : Qt::Alignment());
        QLayout* cell = box(Qt::Horizontal, {item});
        grid->addLayout(cell, row, 2 * column + 1, 1, 2 * span - 1, cell->alignment());
        grid->setColumnStretch(2 * column + 1, 1);
        column = (column + span) % columns;
        if (column == 0) ++row;
    }
    if (!(grid->expandingDirections() & Qt::Vertical)) grid->setAlignment(Qt::AlignTop);
    layout = grid;
}

}  // namespace kelpo
