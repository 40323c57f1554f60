#include "platform/forms/controls/choices.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStylePainter>

namespace kelpo {

CheckBox::CheckBox(const QString& text) {
    setText(text);
    connect(this, &QCheckBox::clicked, this, [this](bool checked) { userEntered(checked); });
}

CheckBox& CheckBox::readOnly() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    return *this;
}

RadioGroup& RadioGroup::items(const QStringList& texts, Qt::Orientation direction) {
    auto* layout = new QBoxLayout(direction == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins({});
    layout->setSpacing(direction == Qt::Vertical ? 6 : 16);
    for (const QString& text : texts) {
        auto* button = new QRadioButton(text);
        buttons_.addButton(button, layout->count());
        layout->addWidget(button);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&buttons_, &QButtonGroup::idClicked, this, [this](int index) { userEntered(index + firstValue_); });
    return *this;
}

void RadioGroup::setIndex(int index) {
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons()) button->setChecked(buttons_.id(button) == index);
    buttons_.setExclusive(true);
}

Combo::Combo() {
    // With these Qt never measures every item, so a list of 50,000 names costs nothing.
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    setView(list);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(16);
    setModel(&model_);
    connect(this, &QComboBox::activated, this, [this] {
        userEntered(text());
        if (onPick_) run(onPick_);
    });
}

Combo& Combo::items(const QStringList& texts) {
    const QString shown = text();
    model_.setStringList(texts);
    setText(shown);
    return *this;
}

Combo& Combo::editable() {
    // Qt would size the combo here, and so style it long before its window shows: each later move to another parent
    // would then style it again.
    const bool sized = testAttribute(Qt::WA_Resized);
    setAttribute(Qt::WA_Resized);
    setEditable(true);
    setAttribute(Qt::WA_Resized, sized);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // Qt would otherwise swap a typed name for the item that matches it without regard to case.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        const QString before = latest_;
        rules_.enforce(*lineEdit(), boundSize(), before);
        latest_ = text();
        if (latest_ != before) userEntered(latest_);
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { latest_ = text(); });
    return *this;
}

void Combo::setText(const QString& text) {
    if (isEditable() && currentText() == text) return;
    unlisted_ = text;
    setCurrentIndex(int(model_.stringList().indexOf(text)));
    if (isEditable()) {
        setEditText(text);
        if (!hasFocus()) lineEdit()->setCursorPosition(0);
    }
    update();
}

void Combo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = text();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

ListBox::ListBox() {
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(&model_);
    lines(4);
    // Lines measured while the window is being declared lack the theme's padding.
    QMetaObject::invokeMethod(this, &ListBox::doItemsLayout, Qt::QueuedConnection);
    connect(this, &QListView::clicked, this, [this] { run(onClick_); });
}

ListBox& ListBox::items(const QStringList& texts) {
    quietly([&] { model_.setStringList(texts); });
    updateGeometry();
    return *this;
}

ListBox& ListBox::links() {
    setProperty("links", true);
    viewport()->setCursor(Qt::PointingHandCursor);
    return *this;
}

ListBox& ListBox::lines(int count) {
    setMinimumHeight((fontMetrics().height() + 6) * count + 4);
    return *this;
}

ListBox& ListBox::onActivate(Handler handler) {
    const Handler onLine = [this, handler] {
        if (index() >= 0) handler();
    };
    connect(this, &QListView::doubleClicked, this, [this, onLine] { run(onLine); });
    return onEnter(onLine);
}

int ListBox::index() const {
    return selectionModel()->isSelected(currentIndex()) ? currentIndex().row() : selection().value(0, -1);
}

void ListBox::setIndex(int index) {
    quietly([&] { selectionModel()->setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect); });
}

QList<int> ListBox::selection() const {
    QList<int> rows;
    for (const QModelIndex& index : selectedIndexes()) rows << index.row();
    std::ranges::sort(rows);
    return rows;
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    userEntered(text());
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = index();
    QListView::keyPressEvent(event);
    if (onArrow_ && index() >= 0 && index() != before) run(onArrow_);
}

/// Wide enough for the longest of its first lines.
QSize ListBox::sizeHint() const {
    int widest = 120;
    for (const QString& line : items().mid(0, 50)) widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return {widest + 36, minimumHeight()};
}

/// A list given its lines is no taller than they need, however few, and a short line is never cut.
QSize ListBox::minimumSizeHint() const {
    const QSize least = QListView::minimumSizeHint();
    const int width = std::max(least.width(), std::min(sizeHint().width(), 240));
    return {width, minimumHeight() > 0 ? minimumHeight() : least.height()};
}

}  // namespace kelpo
