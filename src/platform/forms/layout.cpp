#include "platform/forms/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPointer>
#include <QToolButton>

#include "platform/forms/displays.h"

namespace kelpo {
namespace {

constexpr int spacing = 8, padding = 10;

Qt::Orientations expandingOf(QLayout* layout);

bool isEmpty(const QLayoutItem* item) {
    const QWidget* widget = item->widget();
    return widget && ((widget->isHidden() && !widget->sizePolicy().retainSizeWhenHidden()) || widget->isWindow());
}

/// Qt's own answer, but without asking any widget for its size. That would polish the widgets while their window is
/// being built, and the style sheet polishes a polished widget again at each move to the next parent.
Qt::Orientations expandingOf(QLayoutItem* item) {
    if (QLayout* layout = item->layout()) return expandingOf(layout);
    QWidget* widget = item->widget();
    if (!widget) return item->expandingDirections();
    if (isEmpty(item)) return {};
    const QSizePolicy policy = widget->sizePolicy();
    Qt::Orientations directions = policy.expandingDirections();
    if (QLayout* inner = widget->layout()) {
        const Qt::Orientations within = expandingOf(inner);
        if (policy.horizontalPolicy() & QSizePolicy::GrowFlag && within & Qt::Horizontal) directions |= Qt::Horizontal;
        if (policy.verticalPolicy() & QSizePolicy::GrowFlag && within & Qt::Vertical) directions |= Qt::Vertical;
    }
    if (item->alignment() & Qt::AlignHorizontal_Mask) directions &= ~Qt::Horizontal;
    if (item->alignment() & Qt::AlignVertical_Mask) directions &= ~Qt::Vertical;
    return directions;
}

/// A box expands along itself when an item does or has a stretch, and across when an item that shows does. A grid
/// expands along a line that has a stretch or an item that shows and expands.
Qt::Orientations expandingOf(QLayout* layout) {
    Qt::Orientations directions;
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const bool horizontal =
            box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        const Qt::Orientation along = horizontal ? Qt::Horizontal : Qt::Vertical;
        for (int index = 0; index < box->count(); ++index) {
            QLayoutItem* item = box->itemAt(index);
            const Qt::Orientations each = expandingOf(item);
            if (each & along || box->stretch(index) > 0) directions |= along;
            if (!isEmpty(item)) directions |= each & ~along;
        }
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->rowStretch(row) > 0) directions |= Qt::Vertical;
        for (int column = 0; column < grid->columnCount(); ++column)
            if (grid->columnStretch(column) > 0) directions |= Qt::Horizontal;
        for (int index = 0; index < grid->count(); ++index)
            if (QLayoutItem* item = grid->itemAt(index); !isEmpty(item)) directions |= expandingOf(item);
    } else {
        directions = layout->expandingDirections();
    }
    return directions;
}

bool expands(const Item& item, Qt::Orientation direction) {
    if (item.stretch > 0 || item.gap == Item::Spring) return true;
    if (item.layout) return expandingOf(item.layout) & direction;
    return item.widget && item.widget->sizePolicy().expandingDirections() & direction;
}

QPointer<QWidget> room, roomParent;

/// A widget without a parent is a window to Qt: a layout leaves it out, and remembers the size that it gets without
/// it. So it waits in a hidden parent until its layout is set on the real one.
QWidget* waitingRoom() {
    if (!room) (room = new QWidget(roomParent))->hide();
    return room;
}

QWidget* counted(QWidget* widget) {
    if (!widget->parentWidget()) widget->setParent(waitingRoom());
    return widget;
}

/// A panel of the layout words is made where it waits: each move to another parent restyles all that it holds.
template <class Widget, class... Arguments>
Widget* waiting(Arguments&&... arguments) {
    return new Widget(std::forward<Arguments>(arguments)..., waitingRoom());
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
    auto* frame = waiting<QFrame>();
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

void setWaitingRoomParent(QWidget* parent) {
    roomParent = parent;
    if (room) room->setParent(parent);
}

Item::Item(const QString& text) : widget(new Label(text)) {}

QWidget* Item::toWidget(int margin) const {
    return widget && margin == 0 ? widget : holding(waiting<QWidget>(), *this, {margin, margin, margin, margin});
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
    : Item(holding(waiting<QGroupBox>(title), content, {padding, padding, padding, padding})) {}

Card::Card(Item content) : Item(holding(namedFrame("card"), content, {padding, padding, padding, padding})) {}

Fields::Fields(int columns, const std::vector<Field>& fields) : Item(None) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(6);
    int row = 0, column = 0;
    for (const auto& [text, item, wanted] : fields) {
        const int span = wanted == Wide ? columns - column : std::min(wanted, columns - column);
        if (item.gap == Item::Heading) {
            auto* heading = new Label(text);
            heading->look(Look::Strong).setIndent(column > 0 ? spacing : 0);
            grid->addWidget(counted(heading), row, 2 * column, 1, 2 * span);
            column = (column + span) % columns;
            if (column == 0) ++row;
            continue;
        }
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
    if (!(expandingOf(grid) & Qt::Vertical)) grid->setAlignment(Qt::AlignTop);
    layout = grid;
}

void lineUp(const std::vector<const Fields*>& fields) {
    const auto firstLabels = [](const Fields* each) {
        QList<QWidget*> labels;
        auto* grid = static_cast<QGridLayout*>(each->layout);
        for (int index = 0, row, column, rows, columns; index < grid->count(); ++index) {
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            if (column == 0 && columns == 1 && grid->itemAt(index)->widget()) labels << grid->itemAt(index)->widget();
        }
        return labels;
    };
    int widest = 0;
    for (const Fields* each : fields)
        for (const QWidget* label : firstLabels(each)) widest = std::max(widest, label->sizeHint().width());
    for (const Fields* each : fields) static_cast<QGridLayout*>(each->layout)->setColumnMinimumWidth(0, widest);
}

}  // namespace kelpo
