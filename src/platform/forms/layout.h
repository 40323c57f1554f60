#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <vector>

/// The words in which a window's contents are declared. Tab order is the order of declaration.
namespace kelpo {

/// As the width of a column: takes what the others leave.
inline constexpr int Stretch = -1;

/// How a column of a grid or a report, or a printed text, is set. They combine with |.
enum Style {
    Bold = 1,
    Centred = 2,
    RightAligned = 4,
    Italic = 8,  ///< This and the rest, in print only.
    Wraps = 16,
    Barcode = 32,
};

/// A control, a fixed text or a nested arrangement.
struct Item {
    enum Gap { None, Spring, Rule, Heading };

    Item(QWidget* widget) : widget(widget) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString::fromUtf8(text)) {}
    constexpr Item(Gap gap) : gap(gap) {}

    /// As one widget, whatever it is. A panel made for it waits in a hidden parent until it is placed in a window.
    QWidget* toWidget(int margin = 0) const;
    void addTo(QBoxLayout* box) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    Gap gap = None;
    int stretch = 0;
};

using Items = std::vector<Item>;

/// Pushes what follows to the far end.
inline constexpr Item Spacer{Item::Spring};
/// A thin line between groups of buttons, or across a column.
inline constexpr Item Separator{Item::Rule};
/// In Fields, in place of a control: the label heads the fields below it, lined up with their labels.
inline constexpr Item Heading{Item::Heading};

/// Where the panels of the layout words wait for their window: under the desktop, whose look they take at once.
/// Without one they wait in a hidden window of their own.
void setWaitingRoomParent(QWidget* parent);

/// Gives an item that share of the spare room of its row or column.
Item grow(Item item, int share = 1);

/// Top to bottom. Spare room goes to grids, lists and memos, or else stays at the bottom.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(Items(items)) {}
    explicit Column(const Items& items);
};

/// Left to right. Spare room goes to what can use it, or else stays at the right.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(Items(items)) {}
    explicit Row(const Items& items);
};

/// The row of buttons at the top of a window.
struct Toolbar : Item {
    Toolbar(std::initializer_list<Item> items);
};

/// A white panel under a title.
struct Group : Item {
    Group(const QString& title, Item content);
};

/// A white panel.
struct Card : Item {
    explicit Card(Item content);
};

/// A field that takes the rest of its line.
inline constexpr int Wide = 0;

struct Field {
    QString label;
    Item item;
    int span = 1;
};

/// Labelled controls, lined up in one or more columns. A label is enabled and visible when its control is.
struct Fields : Item {
    Fields(std::initializer_list<Field> fields) : Fields(1, fields) {}
    Fields(int columns, const std::vector<Field>& fields);
};

/// Gives the first column of labels of each of these fields one width, so that the controls of panels stacked one
/// over the other line up.
void lineUp(const std::vector<const Fields*>& fields);

}  // namespace kelpo
