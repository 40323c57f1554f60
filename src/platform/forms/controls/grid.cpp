#include "platform/forms/controls/grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include "platform/forms/controls/edits.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

namespace kelpo {
namespace {

constexpr int rowHeightPixels = 24;

/// A row keeps its colour while it is selected, since the colour means something.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    /// The inset lines a cell's text up with its title.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
        QStyleOptionViewItem inset = option;
        inset.rect.adjust(2, 0, -2, 0);
        inset.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        QStyledItemDelegate::paint(painter, inset, index);
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    QPointer<db::DataSet> source;
    std::vector<GridColumn> columns;
    std::function<QColor(const db::Record&)> colour;

    /// A row being inserted shows after the last.
    int wantedRows() const { return source ? source->count() + source->isInserting() : 0; }
    int currentRow() const { return !source ? -1 : source->isInserting() ? source->count() : source->index(); }

    void reset() {
        beginResetModel();
        rows_ = wantedRows();
        read_.clear();
        endResetModel();
    }

    const db::ColumnDef* definition(const GridColumn& column) const {
        const int index = source && !column.text ? source->columns().find(column.field) : -1;
        return index < 0 ? nullptr : &source->columns()[index];
    }

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return int(columns.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section >= columnCount()) return {};
        if (role == Qt::TextAlignmentRole) return alignment(columns[section]);
        return role == Qt::DisplayRole ? columns[section].title : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override try {
        if (!index.isValid()) return {};
        const GridColumn& column = columns[index.column()];
        switch (role) {
            case Qt::DisplayRole: return text(record(index.row()), column);
            case Qt::TextAlignmentRole: return alignment(column);
            case Qt::ForegroundRole: {
                const QColor ink = colour ? colour(record(index.row())) : QColor();
                return ink.isValid() ? ink : QVariant();
            }
            case Qt::FontRole: {
                QFont bold = grid_.font();
                bold.setWeight(QFont::DemiBold);
                return column.style & Bold ? bold : QVariant();
            }
            default: return {};
        }
    } catch (const Error& error) {
        // A box cannot open in the middle of painting.
        return role == Qt::DisplayRole ? error.message() : QVariant();
    }

private:
    db::Record record(int row) const {
        if (!source) return {};
        if (row == currentRow()) return source->current();
        if (read_.size() > 500) read_.clear();
        if (!read_.contains(row)) read_[row] = source->at(row);
        return read_[row];
    }

    static QString text(const db::Record& record, const GridColumn& column) {
        if (column.text) return column.text(record);
        const db::Value& value = record[column.field];
        if (value.type() == db::Type::Flag) return value.flag() ? "Sí" : "No";
        return value.text().left(400).replace('\n', ' ').replace('\r', ' ');
    }

    int alignment(const GridColumn& column) const {
        const db::ColumnDef* stored = definition(column);
        const bool counts = stored && stored->type == db::Type::Integer;
        return Qt::AlignVCenter | (column.style & Centred                  ? Qt::AlignHCenter
                                   : counts || column.style & RightAligned ? Qt::AlignRight
                                                                           : Qt::AlignLeft);
    }

    Grid& grid_;
    int rows_ = 0;
    mutable QHash<int, db::Record> read_;
};

Grid::Grid() : model_(new Model(*this)) {
    setModel(model_);
    setItemDelegate(new CellPainter(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeightPixels);
    verticalHeader()->setDefaultSectionSize(rowHeightPixels);
    horizontalHeader()->setHighlightSections(false);
    lines(4);

    // A title click sorts; it must not select the column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_ && QApplication::mouseButtons() && horizontalHeader()->underMouse()) userSized_ = true;
    });
    connect(this, &QTableView::clicked, this, [this] { run(onClick_); });
}

Grid& Grid::show(db::DataSet& data, std::vector<GridColumn> columns) {
    if (db::DataSet* former = model_->source) {
        former->rowsChanged.disconnect(this);
        former->valuesChanged.disconnect(this);
    }
    model_->source = &data;
    data.rowsChanged.connect(this, [this] { follow(true); });
    data.valuesChanged.connect(this, [this] { follow(false); });
    return setColumns(std::move(columns));
}

Grid& Grid::setColumns(std::vector<GridColumn> columns) {
    model_->columns = std::move(columns);
    userSized_ = false;
    follow(true);
    updateGeometry();
    return *this;
}

const std::vector<GridColumn>& Grid::columns() const {
    return model_->columns;
}

db::DataSet* Grid::dataSet() const {
    return model_->source;
}

Grid& Grid::lines(int count) {
    setMinimumHeight(rowHeightPixels * count + 30);
    return *this;
}

Grid& Grid::rowColour(std::function<QColor(const db::Record&)> colour) {
    return assign(model_->colour, std::move(colour));
}

Grid& Grid::onActivate(Handler handler) {
    const Handler onRow = [this, handler] {
        if (model_->rowCount() > 0) handler();
    };
    connect(this, &QTableView::doubleClicked, this, [this, onRow] { run(onRow); });
    return onEnter(onRow);
}

QList<int> Grid::selection() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows << index.row();
    std::ranges::sort(rows);
    return rows;
}

void Grid::follow(bool rowsDiffer) {
    quietly([&] {
        const int column = std::max(currentIndex().column(), 0);
        if (rowsDiffer || model_->rowCount() != model_->wantedRows()) {
            model_->reset();
            fitColumns();
        }
        const bool strayed =
            selectionMode() == SingleSelection && !selectionModel()->isRowSelected(model_->currentRow());
        if (strayed || currentIndex().row() != model_->currentRow())
            selectionModel()->setCurrentIndex(
                model_->index(model_->currentRow(), std::min(column, model_->columnCount() - 1)),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    viewport()->update();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (isDisplaying() || !current.isValid() || current.row() == model_->currentRow()) return;
    run([this, row = current.row()] { model_->source->moveTo(row); });
    // When the move was refused, the selection that Qt is still making has to be taken back afterwards.
    if (current.row() != model_->currentRow())
        QMetaObject::invokeMethod(
            this, [this] { follow(false); }, Qt::QueuedConnection);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    // Below the last row a click only takes the focus: the current row, on which the buttons act, stays selected.
    if (selectionMode() == SingleSelection && !indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        return event->accept();
    }
    QTableView::mousePressEvent(event);
}

void Grid::titleClicked(int section) {
    run([this, column = columns()[section]] {
        auto* query = dynamic_cast<db::Query*>(dataSet());
        if (query && !column.order.isEmpty()) {
            query->orderBy(column.order);
            if (query->isOpen()) query->open();
        }
        if (onTitleClick_) onTitleClick_(column);
    });
}

int Grid::naturalWidth(const GridColumn& column) const {
    int characters = column.width == Stretch ? 18 : column.width;
    if (const db::ColumnDef* stored = model_->definition(column); stored && characters == Auto) {
        const int textWidth = stored->size == 0    ? 16
                              : stored->size <= 10 ? stored->size + 1
                                                   : std::min(stored->size * 3 / 4, 20);
        characters = stored->type == db::Type::Text ? textWidth : stored->type <= db::Type::Integer ? 4 : 10;
    }
    QFont titleFont = font();
    titleFont.setWeight(QFont::DemiBold);
    // A narrower section would be widened by the header, past the room that the others leave.
    return std::max({14 + fontMetrics().horizontalAdvance('0') * (characters == Auto ? 10 : characters),
                     14 + QFontMetrics(titleFont).horizontalAdvance(column.title),
                     horizontalHeader()->minimumSectionSize()});
}

/// Spare width goes to the Stretch columns, or else to the last, or shared by all when spread.
void Grid::fitColumns() {
    if (userSized_ || columns().empty()) return;
    const QScopedValueRollback fitting(fitting_, true);
    int spare = viewport()->width(), takers = 0;
    for (const GridColumn& column : columns()) {
        spare -= naturalWidth(column);
        takers += column.width == Stretch || spread_;
    }
    for (int section = 0; section < model_->columnCount(); ++section) {
        const bool takes = spread_  ? spare > 0
                           : takers ? columns()[section].width == Stretch
                                    : section + 1 == model_->columnCount();
        const int share = takes ? std::max(spare / std::max(takers, 1), takers ? -70 : 0) : 0;
        setColumnWidth(section, naturalWidth(columns()[section]) + share);
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

void Grid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0 || !dataSet() || !dataSet()->isOpen()) return;
    QPainter painter(viewport());
    painter.setPen(theme::muted);
    painter.drawText(viewport()->rect(), Qt::AlignCenter, "La llista és buida");
}

QSize Grid::sizeHint() const {
    int width = 16;
    for (const GridColumn& column : columns()) width += naturalWidth(column) + (column.width == Stretch ? 80 : 0);
    return {std::min(width, 1100), minimumHeight()};
}

bool passScanOn(const QKeyEvent& event, const Grid& list, Edit& box) {
    const bool types = event.type() == QEvent::KeyPress && !event.text().isEmpty() &&
                       event.text().front().isLetterOrNumber() && !(event.modifiers() & Qt::ControlModifier);
    Form& form = *Form::containing(&box);
    if (!types || form.focusedControl() != &list) return false;
    form.focus(&box);
    QKeyEvent copy(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
    QCoreApplication::sendEvent(&box, &copy);
    return true;
}

}  // namespace kelpo
