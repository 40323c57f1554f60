#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>

#include "platform/forms/controls/edits.h"

namespace kelpo {

class CheckBox : public Control<CheckBox, QCheckBox> {
public:
    explicit CheckBox(const QString& text = {});
    /// Shows a value at full strength, but takes no click.
    CheckBox& readOnly();

private:
    void display(const db::Value& value) override { setChecked(value.flag()); }
};

/// One of a few. A bound one stores the index, counted from `firstValue`.
class RadioGroup : public Control<RadioGroup, QWidget> {
public:
    RadioGroup& items(const QStringList& texts, Qt::Orientation direction = Qt::Vertical);
    RadioGroup& firstValue(int value) { return assign(firstValue_, value); }
    /// -1 when none is chosen.
    int index() const { return buttons_.checkedId(); }
    void setIndex(int index);
    QAbstractButton* button(int index) const { return buttons_.button(index); }

private:
    void display(const db::Value& value) override { setIndex(value.isBlank() ? -1 : value.integer() - firstValue_); }

    QButtonGroup buttons_;
    int firstValue_ = 0;
};

/// A drop-down list of any length; a lookup is `items(db::texts("SELECT ..."))`. It also shows a stored value that is
/// not in the list.
class Combo : public Control<Combo, QComboBox> {
public:
    Combo();
    /// Keeps the text that is shown.
    Combo& items(const QStringList& texts);
    QStringList items() const { return model_.stringList(); }
    /// Also takes typed text.
    Combo& editable();
    Combo& maxLength(int characters) { return assign(rules_.maxLength, characters); }
    Combo& upperCase() { return assign(rules_.upperCase, true); }
    /// The user took an item of the list, as opposed to typing.
    Combo& onPick(Handler handler) { return assign(onPick_, std::move(handler)); }

    QString text() const { return isEditable() || currentIndex() >= 0 ? currentText() : unlisted_; }
    void setText(const QString& text);
    void setIndex(int index) { setText(itemText(index)); }

private:
    void display(const db::Value& value) override { setText(value.text()); }
    void paintEvent(QPaintEvent* event) override;

    QStringListModel model_;
    TypingRules rules_;
    Handler onPick_;
    QString unlisted_, latest_;
};

/// A list of texts of any length. `onChange` tells that the user went to another line.
class ListBox : public Control<ListBox, QListView> {
public:
    ListBox();
    ListBox& items(const QStringList& texts);
    QStringList items() const { return model_.stringList(); }
    ListBox& multiSelect() {
        return with([this] { setSelectionMode(ExtendedSelection); });
    }
    /// Its lines look like links.
    ListBox& links();
    /// Its least height.
    ListBox& lines(int count);
    ListBox& onClick(Handler handler) { return assign(onClick_, std::move(handler)); }
    /// A line chosen with the mouse or with the arrow keys.
    ListBox& onPick(Handler handler) {
        onClick(handler);
        return assign(onArrow_, std::move(handler));
    }
    /// Enter or a double click on a line.
    ListBox& onActivate(Handler handler);

    int count() const { return model_.rowCount(); }
    /// -1 when no line is selected.
    int index() const;
    void setIndex(int index);
    QString text() const { return items().value(index()); }
    /// In list order.
    QList<int> selection() const;

private:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QStringListModel model_;
    Handler onClick_, onArrow_;
};

}  // namespace kelpo
