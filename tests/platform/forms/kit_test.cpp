#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include "support/program_test.h"

namespace kelpo::test {
namespace {

using testing::Contains;

/// A window with a little of everything, which notes what its handlers see.
class Specimen : public Form {
public:
    explicit Specimen(const QString& name = "specimen") : Form(name, "Mostra") {
        table.open();
        card->bind(table, "dni").upperCase().onKeyDown([this](const QKeyEvent&) { seen << "key:" + card->text(); });
        card->onLeave([this] { seen << "left:" + table["dni"].text(); }).onChange([this] { seen << "changed"; });
        twin->bind(table, "dni");
        born->bind(table, "dnaixement");
        category->items({"Adult", "Infantil"}).bind(table, "categoria");
        grid->show(table, {{"Carnet", "dni"}});
        find->onClick([this] { seen << "find:" + table["dni"].text(); });
        exit->enabledWhen([this] { return mayExit; });

        setContent(Column{Toolbar{find, editing, Spacer, exit},
                          Fields{{"Carnet:", card}, {"Data:", born}, {"Categoria:", category}}, twin, grid});
    }

    QStringList seen;
    bool mayExit = true;
    db::Table table{"Lectors.db", "dni<>'0000000000'"};
    EditingButtons editing{*this, table};
    Grid* grid = make<Grid>("grid");
    Combo* category = make<Combo>("category");
    Edit* born = make<Edit>("born");
    Edit* card = make<Edit>("card");
    Label* twin = make<Label>("twin");
    ToolButton* find = make<ToolButton>("BtnCercar");
    ToolButton* exit = make<ToolButton>("BtnSortir");
};

QPointer<Specimen> specimen, subordinate;

class Kit : public ProgramTest {
protected:
    Kit() {
        library.addReader("Puig", "Marta", {{"categoria", "Antiga"}});
        library.addReader("Vila", "Pere");
        form = Window(kelpo::open(specimen));
    }

    Window form{nullptr};
};

TEST_F(Kit, KeyDownComesFirstAndTypedTextIsInItsFieldBeforeAShortcutOrAnExit) {
    form.type("card", "ab").press("Ctrl+A").press("Tab");
    EXPECT_THAT(specimen->seen,
                ElementsAre("key:0000000001", "changed", "key:A", "changed", "find:AB", "key:AB", "left:AB"));
    EXPECT_EQ(form.text("twin"), "AB");
    EXPECT_EQ(form.focused(), "born");
    EXPECT_EQ(form.press("Tab").press("Tab").press("Tab").focused(), "card");
}

TEST_F(Kit, OnlyTypingIsHeldToTheLengthAndRunsHandlers) {
    EXPECT_EQ(form.type("card", "123456789012").press("Home").text("card"), "1234567890");
    typeKeys("x");
    EXPECT_EQ(form.text("card"), "1234567890");

    specimen->seen.clear();
    specimen->card->setText("123456789012");
    EXPECT_EQ(form.text("card"), "123456789012");
    EXPECT_THAT(specimen->seen, IsEmpty());
}

TEST_F(Kit, ABadValueIsRefusedInCatalanAndStaysOnScreen) {
    expectBox("«30/02/2000» no és una data vàlida");
    form.type("born", "30/02/2000").press("Ctrl+G");
    EXPECT_EQ(form.text("born"), "30/02/2000");
    expectBox("no és una data vàlida");
    EXPECT_EQ(form.row("grid", "0000000002").text("card"), "0000000001");
    EXPECT_THAT(specimen->grid->selection(), ElementsAre(0));
    EXPECT_EQ(form.press("Esc").text("born"), "15/06/1980");
}

TEST_F(Kit, ADateIsTakenWithAnySeparatorOrNone) {
    for (const char* typed : {"11031990", "110390", "11.3.1990", "11-03-90", "11/03/1990"}) {
        form.type("born", typed).press("Ctrl+G");
        EXPECT_EQ(db::scalar("SELECT dnaixement FROM 'Lectors.db' WHERE dni='0000000001'").date(), date("11/03/1990"))
            << typed;
        EXPECT_EQ(form.text("born"), "11/03/1990") << typed;
    }
}

TEST_F(Kit, ADatePickersCalendarShowsItsSixWeeksWhole) {
    DatePicker picker;
    picker.setDate(date("30/06/2028"));  // from 29 May to 9 July
    QCalendarWidget* calendar = picker.calendarWidget();
    calendar->resize(calendar->sizeHint());
    calendar->show();
    QCoreApplication::processEvents();
    const auto* weeks = calendar->findChild<QTableView*>();
    const int last = weeks->model()->rowCount() - 1;
    EXPECT_GT(weeks->viewport()->height(), 100);
    EXPECT_LE(weeks->rowViewportPosition(last) + weeks->rowHeight(last), weeks->viewport()->height());
    calendar->hide();
}

TEST_F(Kit, ADateBeyondAPickersRangeCanBeTypedOnTheWayToOneWithinIt) {
    auto* picker = new DatePicker;
    QList<QDate> heard;
    picker->onChange([&] { heard << picker->date(); });
    picker->setMaximumDate(date("09/03/2025"));
    picker->setDate(date("09/03/2025"));
    const std::unique_ptr<QWidget> panel(Fields{{"Data:", picker}}.toWidget());
    panel->show();
    picker->setFocus();
    QCoreApplication::processEvents();

    // Its day first: the 15th of March is past the latest day, the 15th of February is not.
    picker->setSelectedSection(picker->sectionAt(0));
    QTest::keyClicks(picker, "15/02/2025");
    EXPECT_EQ(picker->date(), date("15/02/2025"));
    EXPECT_EQ(heard.value(heard.size() - 1), date("15/02/2025"));
    EXPECT_FALSE(heard.contains(date("15/03/2025")));

    // A date left past the end when the typing is over is the latest day.
    picker->setSelectedSection(picker->sectionAt(0));
    QTest::keyClicks(picker, "20/03/2025");
    EXPECT_EQ(heard.value(heard.size() - 1), date("20/02/2025"));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(picker->date(), date("09/03/2025"));
    EXPECT_EQ(heard.value(heard.size() - 1), date("09/03/2025"));
    picker->setDate(date("01/04/2025"));
    EXPECT_EQ(picker->date(), date("09/03/2025"));

    // The arrows stop at the ends.
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->date(), date("09/03/2025"));
    picker->setDate(date("15/02/2025"));
    picker->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->date(), date("09/03/2025"));
    EXPECT_EQ(heard.value(heard.size() - 1), date("09/03/2025"));
}

TEST_F(Kit, AClickInADatePickerChoosesTheSectionThatTypingThenReplaces) {
    auto* picker = new DatePicker;
    picker->setDate(date("29/12/2026"));
    const std::unique_ptr<QWidget> panel(Fields{{"Data:", picker}}.toWidget());
    panel->show();
    QCoreApplication::processEvents();
    auto* line = picker->findChild<QLineEdit*>();
    const auto clickInside = [&](int character) {
        int x = 0;
        while (line->cursorPositionAt({x, line->height() / 2}) < character) ++x;
        QTest::mouseClick(line, Qt::LeftButton, {}, {x, line->height() / 2});
    };
    clickInside(7);  // between the year's 2 and 0
    EXPECT_EQ(picker->currentSection(), QDateTimeEdit::YearSection);
    QTest::keyClicks(picker, "2024");
    EXPECT_EQ(picker->date(), date("29/12/2024"));
    clickInside(4);  // inside the month
    QTest::keyClicks(picker, "03");
    EXPECT_EQ(picker->date(), date("29/03/2024"));
}

TEST_F(Kit, AGridOfFiguresSpreadsThemOverItsWidthInsteadOfPackingThemLeft) {
    db::Query readers{"SELECT dni, categoria FROM 'Lectors.db'"};
    readers.open();
    for (const bool spread : {false, true}) {
        auto grid = std::make_unique<Grid>();
        grid->show(readers, {{"Carnet", "dni", 10}, {"Categoria", "categoria", 10}});
        if (spread) grid->spread();
        grid->resize(800, 300);
        grid->show();
        QCoreApplication::processEvents();
        const int first = grid->columnWidth(0), second = grid->columnWidth(1);
        EXPECT_GE(first + second, grid->viewport()->width() - 2) << spread;
        EXPECT_EQ(std::abs(first - second) <= 1, spread) << first << ' ' << second;
    }
}

TEST_F(Kit, ASqueezedRowCutsNoLineOfAShortList) {
    auto* sections = new ListBox;
    sections->items({"Inici programa", "Ctrl. no devolucions"});
    const std::unique_ptr<QWidget> panel(Row{sections, grow(new QPlainTextEdit)}.toWidget(1));
    panel->setParent(nullptr);
    panel->resize(panel->minimumSizeHint());
    panel->show();
    QCoreApplication::processEvents();
    EXPECT_GT(sections->viewport()->width(), sections->fontMetrics().horizontalAdvance("Ctrl. no devolucions") + 10);
}

TEST_F(Kit, HeadingsLineUpWithTheLabelsAndStackedFieldsWithEachOther) {
    auto *state = new Edit, *size = new Edit, *cdu = new Edit;
    const Fields copies{{"Negatiu:", Heading}, {"Estat de conservació:", state}, {"Mides:", size}};
    const Fields shelving{{"CDU:", cdu}};
    lineUp({&copies, &shelving});
    const std::unique_ptr<QWidget> panel(Column{Card(copies), Card(shelving)}.toWidget());
    panel->setParent(nullptr);
    panel->show();
    QCoreApplication::processEvents();

    const auto left = [&](const QWidget* widget) { return widget->mapTo(panel.get(), QPoint()).x(); };
    QList<int> labels;
    for (const auto* label : panel->findChildren<QLabel*>()) labels << left(label);
    EXPECT_THAT(labels, testing::Each(labels.first()));
    EXPECT_GT(left(state), labels.first() + 100);
    EXPECT_THAT((QList<int>{left(size), left(cdu)}), testing::Each(left(state)));
}

TEST_F(Kit, ADatePickerThatGoesWhileItsCalendarIsTypedIntoLeavesNothingBehind) {
    auto picker = std::make_unique<DatePicker>();
    QCalendarWidget* calendar = picker->calendarWidget();
    calendar->show();
    const qsizetype labels = calendar->findChildren<QLabel*>().size();
    QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_1);
    // Qt's calendar would keep what was typed in a helper that outlives it if it went within a second and a half.
    EXPECT_EQ(calendar->findChildren<QLabel*>().size(), labels);
    picker.reset();
}

TEST_F(Kit, TheWheelMovesAGridRowByRowAndButtonsLeaveItTheFocus) {
    EXPECT_EQ(form.focus("grid").text("category"), "Antiga");
    QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(specimen->born, &notch);
    EXPECT_EQ(form.text("card"), "0000000002");
    EXPECT_EQ(form.text("category"), "Adult");
    EXPECT_EQ(form.click("BtnCercar").focused(), "grid");

    // Below the rows, a click leaves the current row selected.
    QWidget* rows = specimen->grid->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, {rows->width() / 2, rows->height() - 2});
    EXPECT_THAT(specimen->grid->selection(), ElementsAre(1));
    EXPECT_EQ(form.text("card"), "0000000002");
}

TEST_F(Kit, KeysInAnEmptyGridDoNothing) {
    specimen->table.setFilter("false");
    for (const char* key : {"Enter", "Down", "Space", "Ctrl+C", "A"}) form.focus("grid").press(key);
    EXPECT_FALSE(specimen->table.isEditing());
}

TEST_F(Kit, EscLeavesAWindowAsSortirDoesOnceNothingElseWantsIt) {
    // While a row is edited, Esc is the cancel's; without one, it does nothing.
    form.type("card", "ab").press("Esc");
    EXPECT_EQ(form.text("card"), "0000000001");
    specimen->editing.BtnCancellar->hide();
    form.type("card", "ab").press("Esc");
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(form.text("card"), "AB");
    specimen->editing.BtnCancellar->show();
    form.press("Esc");

    specimen->mayExit = false;
    form.press("Esc");
    EXPECT_TRUE(form.isOpen());
    specimen->mayExit = true;
    specimen->card->onKey("Esc", [] { specimen->seen << "card's own Esc"; });
    specimen->seen.clear();
    form.focus("card").press("Esc");
    EXPECT_THAT(specimen->seen, Contains("card's own Esc"));
    EXPECT_TRUE(form.isOpen());
    form.focus("born").press("Esc");
    EXPECT_FALSE(form.isOpen());
}

TEST_F(Kit, ASubordinateHoldsItsOpenerClosesWithItAndGivesTheFocusBack) {
    form.focus("born");
    specimen->seen.clear();
    specimen->openSubordinate(subordinate, "subordinate");
    form.press("Ctrl+A");
    EXPECT_THAT(specimen->seen, IsEmpty());
    EXPECT_THAT(subordinate->seen, ElementsAre("find:0000000001"));
    press("Ctrl+F4");
    EXPECT_EQ(form.focused(), "born");
    EXPECT_THAT(specimen->seen, IsEmpty());

    specimen->openSubordinate(subordinate, "subordinate");
    open("menu_tanca_tot");
    EXPECT_FALSE(specimen || subordinate);
}

TEST_F(Kit, AModalWindowKeepsMenusAndOtherWindowsOut) {
    expectWindow("modal", [&](Window modal) {
        form.press("F12");
        EXPECT_TRUE(modal.form().isActive());
        EXPECT_FALSE(form_kelpo->close());
        modal.press("Ctrl+F4");
    });
    guarded([] { openModal(subordinate, "modal"); });
    EXPECT_TRUE(specimen->isActive());
    EXPECT_TRUE(form_kelpo->menuBar()->isEnabled());
}

TEST_F(Kit, TimersTickInsideBoxesSurviveErrorsAndAWindowOutlivesItsRunningHandler) {
    const QPointer<QWidget> widget = specimen.data();
    Timer never(form_kelpo, 0, [] { FAIL(); }), closer(form_kelpo, 1000, [&] {
        closer.stop();
        specimen->close();
        throw Error("ha fallat");
    });
    never.start();
    closer.start();
    specimen->find->onClick([&] {
        inform("espera");
        EXPECT_TRUE(widget && !specimen);
    });
    expectBox("espera", Ok, [] { wait(1000); });
    expectBox("ha fallat");
    form.press("Ctrl+A");
    settle();
    EXPECT_FALSE(widget);
}

}  // namespace
}  // namespace kelpo::test
