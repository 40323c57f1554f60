#pragma once

#include <QTableView>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace kelpo {

/// As the width of a column: what its title and its type need.
inline constexpr int Auto = 0;

struct GridColumn {
    QString title;
    QString field;
    int width = Auto;  ///< In characters, or Auto, or Stretch.
    QString order;     ///< What a click on the title sorts the query by: "titol, nregistre".
    int style = 0;
    std::function<QString(const db::Record&)> text;  ///< For a column that is not simply a field.
};

/// Shows a data set, reading only the rows in view. Its selected row is the data set's current row.
class Grid : public Control<Grid, QTableView> {
public:
    Grid();
    using QTableView::show;
    Grid& show(db::DataSet& data, std::vector<GridColumn> columns);
    Grid& setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const;
    db::DataSet* dataSet() const;

    /// Its least height.
    Grid& lines(int count);
    /// The spare width goes to every column alike, for a table of figures with no column of text to take it.
    Grid& spread() { return assign(spread_, true); }
    Grid& multiSelect() {
        return with([this] { setSelectionMode(ExtendedSelection); });
    }
    /// The colour of a row's text; an invalid one for the usual.
    Grid& rowColour(std::function<QColor(const db::Record&)> colour);
    /// Enter or a double click, while there is a row.
    Grid& onActivate(Handler handler);
    Grid& onClick(Handler handler) { return assign(onClick_, std::move(handler)); }
    /// Runs after the column's own `order`, if it has one.
    Grid& onTitleClick(std::function<void(const GridColumn&)> handler) {
        return assign(onTitleClick_, std::move(handler));
    }

    /// The indexes of the selected rows, in order.
    QList<int> selection() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Model;

    void follow(bool rowsDiffer);
    void fitColumns();
    void titleClicked(int section);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
    int naturalWidth(const GridColumn& column) const;

    Model* model_;
    Handler onClick_;
    std::function<void(const GridColumn&)> onTitleClick_;
    bool userSized_ = false, fitting_ = false, spread_ = false;
};

class Edit;

/// For a desk's `previewKey`: a scan that starts while the list has the focus goes whole into the number box. True
/// when it has passed the key on.
bool passScanOn(const QKeyEvent& event, const Grid& list, Edit& box);

}  // namespace kelpo
