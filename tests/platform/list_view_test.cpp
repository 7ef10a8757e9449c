/*
 * Drives a list of three named items through clicks, keys, sorting and column changes, and checks
 * selection, row order, scrolling and the events sent. The list asks its callbacks for texts and
 * order, and they read the fixture's `names`, so a test edits that map and then refreshes the
 * list. Scripts played on the window act as the user, and hooks let a script step measure the
 * widget while the dialog is open. Events and the dialog's end are noted in `seen` in the order
 * they happen.
 */
#include "platform/list_view.h"

#include "platform/sample_dialog.h"
#include "platform/widgets/list_widget.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace corvane {
namespace {

using Items = std::vector<ItemID>;

class ListViewTest : public SampleDialogTest {
protected:
    ListViewTest()
    {
        list.setColumnTitle("NaMe", "Name");
        list.setSource({.cell = [this](ItemID item, FourCC) { return ListCell{names[item]}; },
                        .sortsBefore = [this](ItemID a, ItemID b, FourCC) { return names[a] < names[b]; }});
        // Rows keep this order until a header is clicked. By name they would run 20, 30, 10.
        list.setRows({10, 20, 30});
        // Both handlers sit on the window although the list is what the user acts on, so the tests
        // also rely on the list's events reaching its window.
        handlers += On<SelectionChangedEvent>(window, [this] { seen += "selected"; });
        handlers += On<DoubleClickEvent>(window, [this] { seen += "double"; });
    }

    QMap<ItemID, QString> names{{10, "Cream"}, {20, "Amber"}, {30, "Blue"}};
    ListView list{control(14)};
};

TEST_F(ListViewTest, TellsWhatTheUserSelectsAndLeavesReturnToTheDefaultButton)
{
    EXPECT_TRUE(playOnWindow(R"(
        row Test 14 Blue double
        row Test 14 Cream extend
        key Return
        expect closed)"));
    // Blue (30) was clicked before Cream (10), so the selection does not come back in click order.
    EXPECT_EQ(list.selection(), (Items{10, 30}));
    EXPECT_EQ(seen, (QStringList{"selected", "double", "selected", "ok  "}));
}

TEST_F(ListViewTest, TheSelectionStaysWithItsItemsThroughSortingAndSendsNothing)
{
    // 99 is no row of the list and is left out of the selection without spoiling the rest.
    list.select({10, 30, 99});
    EXPECT_TRUE(playOnWindow(R"(
        header Test 14 Name
        expect Test 14 is "Amber\nBlue\nCream"
        header Test 14 Name
        ok)"));
    // The first header click sorts upward, the second turns the order round: Cream (10), Blue
    // (30), Amber (20).
    EXPECT_EQ(list.rows(), (Items{10, 30, 20}));

    // The changed name shows in the order only after refresh(). Still sorted downward, the names
    // are now Cream, Amber, Aaa, which gives 10, 20, 30.
    names[30] = "Aaa";
    list.refresh();
    EXPECT_EQ(list.rows(), (Items{10, 20, 30}));
    EXPECT_EQ(list.selection(), (Items{10, 30}));

    // setRows() keeps the sort order but drops the selection, even though both selected items are
    // among the new rows. No event tells of it.
    list.setRows({30, 10});
    EXPECT_EQ(list.rows(), (Items{10, 30}));
    EXPECT_EQ(list.selection(), Items());
    EXPECT_EQ(seen, QStringList{"ok  "});
}

TEST_F(ListViewTest, SelectingARowScrollsOnlyUpAndDownAndTheArrowsAcrossScrollSideways)
{
    // The last column is far wider than the list, as a row's attributes are.
    list.setColumnWidth("NaMe", 30);
    list.addColumn({.id = "Wide", .title = "Attributes", .width = 400, .maximumWidth = 400}, 1);
    auto& widget = *As<ListWidget>(list);
    QScrollBar& sideways = *widget.horizontalScrollBar();
    // The hooks hold references to this and other locals, so they may run only while the test's
    // body does, as they do during playOnWindow().
    std::vector<int> scrolled;
    hooks["click wide cell"] = [&] {
        QWidget& cells = *widget.viewport();
        const int y = widget.visualRect(widget.list().index(1, 0)).center().y();
        // The first column is only 30 wide, so a point 3 pixels from the right edge falls into the
        // wide column, which is partly out of view. Bringing that cell fully into view would
        // scroll sideways.
        QTest::mouseClick(&cells, Qt::LeftButton, {}, {cells.width() - 3, y});
        // The toolkit brings a clicked cell into view once it is sure that no double click follows.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    };
    hooks["note"] = [&] { scrolled.push_back(sideways.value()); };
    EXPECT_TRUE(playOnWindow(R"(
        call "click wide cell"
        call note
        key Down
        call note
        key Right
        call note
        key Left
        call note
        ok)"));
    // The click selects the second row, item 20, and Down moves on to item 30.
    EXPECT_EQ(list.selection(), Items{30});
    ASSERT_EQ(scrolled.size(), 4U);
    EXPECT_EQ(scrolled[0], 0);
    // The four notes follow the click, Down, Right and Left. Only Right may move the view
    // sideways, and Left takes it back to the start.
    EXPECT_EQ(scrolled[1], 0);
    EXPECT_GT(scrolled[2], 0);
    EXPECT_EQ(scrolled[3], 0);
}

TEST_F(ListViewTest, KeysSelectAsOnEveryDesktopAndTellTheOwnerAsAClickDoes)
{
    Items twelve;
    // Item n stands in row n, counted from one, so the expected selections below read as row
    // numbers.
    for (ItemID item = 1; item <= 12; ++item) {
        names[item] = Format("Row %d", item);
        twelve.push_back(item);
    }
    auto& widget = *As<ListWidget>(list);
    std::vector<Items> told;
    // Listens on the list itself and keeps the whole selection at each event, so that the last
    // entry can be compared with the final state.
    handlers += On<SelectionChangedEvent>(list, [&] { told.push_back(list.selection()); });

    // Keys are separated by spaces and each is written as QKeySequence reads it. The selection
    // expected must be both what the list holds and what its last event told.
    struct Case {
        Items rows;
        QString keys;
        Items selected;
    };
    const auto check = [&](const Case& test) {
        // A selection that the code has dropped leaves no row with the focus, nor does the window's coming to
        // the front.
        list.setRows(test.rows);
        // Selecting the last row first makes a leftover focus visible: from there, Down would end
        // at 12 instead of 1.
        list.select({test.rows.back()});
        list.select({});
        widget.setFocus(Qt::TabFocusReason);
        // A Qt item view may take a current row when it gains the focus and has none. If that
        // counted as a starting point, the first Down would reach row 2.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(As(window));
        ASSERT_TRUE(widget.hasFocus());
        // Forgets the events of the setup, so that only those caused by the keys are compared.
        told.clear();
        for (const QString& key : test.keys.split(' ', Qt::SkipEmptyParts)) {
            const QKeyCombination combination = QKeySequence::fromString(key)[0];
            QTest::keyClick(&widget, combination.key(), combination.keyboardModifiers());
        }
        EXPECT_EQ(list.selection(), test.selected) << test.keys.toStdString();
        // No item is -1, so a case in which no event came cannot pass, not even "Down Space",
        // whose expected selection is empty.
        EXPECT_EQ(told.empty() ? Items{-1} : told.back(), test.selected) << test.keys.toStdString();
    };
    hooks["keys"] = [&] {
        // The number of whole rows in view, which is how far the page keys are expected to go. At
        // 1, paging could not be told from Down or Up. The assertion leaves only this hook.
        const int page = widget.viewport()->height() / widget.rowHeight(0);
        ASSERT_GT(page, 1);
        // With no row in focus, Down, Up, Home and PgDown all begin at the first row, and End at
        // the last. Ctrl with an arrow moves the focus alone, and Space toggles the row there:
        // "Down Ctrl+Down Ctrl+Down Space" selects 1, walks to 3 and adds it. A key that cannot
        // move still selects: after "End Space" nothing is selected, and Down then selects 12
        // again.
        const Case cases[] = {
            {twelve, "Down", {1}},
            {twelve, "Up", {1}},
            {twelve, "Home", {1}},
            {twelve, "End", {12}},
            {twelve, "PgDown", {1}},
            {{7}, "Down", {7}},
            {twelve, "Down Down Down Up", {2}},
            {twelve, "End Up Home", {1}},
            {twelve, "Down PgDown", {1 + page}},
            {twelve, "Down PgDown PgUp", {1}},
            {twelve, "End PgUp", {12 - page}},
            {twelve, "Down Shift+Down Shift+Down", {1, 2, 3}},
            {twelve, "End Shift+Home", twelve},
            {twelve, "Down Shift+Down Down", {3}},
            {twelve, "Down Ctrl+Down Ctrl+Down Space", {1, 3}},
            {twelve, "Down Ctrl+Down Ctrl+Down Ctrl+Space Ctrl+Up Ctrl+Up Ctrl+Space", {3}},
            {twelve, "Down Space", {}},
            {twelve, "Down Space Space", {1}},
            {twelve, "Down Space Home", {1}},
            {twelve, "End Space Down", {12}},
            {twelve, "Down Shift+End Down", {12}},
            {twelve, "Shift+Down", {1}},
            {twelve, "Ctrl+Down Space", {1}},
            {twelve, "Ctrl+End Space", {12}},
            {{7}, "End", {7}},
            {{7}, "Shift+End", {7}},
        };
        for (const Case& test : cases)
            check(test);

        // Shift extends from a selection that the code made, not from the row that keys reached before it.
        list.setRows(twelve);
        // Four times Down reaches item 4. Once the code clears the selection, Shift+Down starts
        // afresh at item 1 instead of extending from 4.
        for (int times = 0; times < 4; ++times)
            QTest::keyClick(&widget, Qt::Key_Down);
        list.select({});
        QTest::keyClick(&widget, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(list.selection(), Items{1});
        for (int times = 0; times < 3; ++times)
            QTest::keyClick(&widget, Qt::Key_Down);
        // The keys stood on item 4 again, but the selection made by code becomes the start, so
        // Shift+Down gives 2 and 3.
        list.select({2});
        QTest::keyClick(&widget, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(list.selection(), (Items{2, 3}));
        list.setRows({});
        told.clear();
        // With no rows the keys have nothing to move to or toggle, and no event may be sent.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Space})
            QTest::keyClick(&widget, key);
        EXPECT_TRUE(told.empty());
    };
    EXPECT_TRUE(playOnWindow("call keys \n cancel"));
}

TEST_F(ListViewTest, AColumnThatFitsItsTextsGrowsToTheLongestInViewSoThatTheListScrollsToItsEnd)
{
    const QString longText = QString("Anti-aliasing: On; ").repeated(12) + "TRC: Warm";
    Items rows;
    for (ItemID item = 1; item <= 20; ++item) {
        // The long text is placed at row 18 so that it is out of view at first and comes into view
        // only when End is pressed.
        names[item] = item == 18 ? longText : Format("Row %d", item);
        rows.push_back(item);
    }
    list.fitToLongestText("NaMe");
    list.setRows(rows);
    auto& widget = *As<ListWidget>(list);
    QScrollBar& sideways = *widget.horizontalScrollBar();
    const int textWidth = widget.fontMetrics().horizontalAdvance(longText);
    std::vector<int> widths;
    hooks["note"] = [&] { widths.push_back(widget.columnWidth(0)); };
    hooks["right end"] = [&] {
        EXPECT_EQ(sideways.value(), sideways.maximum());
        // At the far right the column's edge meets the view's edge exactly, so the end of the text
        // can be reached and no blank space follows it.
        EXPECT_EQ(widget.columnViewportPosition(0) + widget.columnWidth(0), widget.viewport()->width());
    };
    EXPECT_TRUE(playOnWindow(R"(
        call note
        row Test 14 "Row 1"
        key End
        call note)" + QString("\nkey Right").repeated(100) +
                             R"(
        call "right end"
        key Home
        call note
        ok)"));
    ASSERT_EQ(widths.size(), 3U);
    // Noted at the start, after End and after Home. The column grows once the long row is seen and
    // does not shrink when that row leaves the view.
    EXPECT_EQ(widths[0], 80);
    EXPECT_GT(widths[1], textWidth);
    EXPECT_EQ(widths[2], widths[1]);
    // The list goes on reporting the width that was set. The growth belongs to the widget's column
    // alone.
    EXPECT_EQ(list.columnWidth("NaMe"), 80);

    // New rows start again from the column's width.
    list.setRows({1, 2});
    EXPECT_EQ(widget.columnWidth(0), 80);
}

TEST_F(ListViewTest, ColumnsComeAndGoAndKeepTheirWidthsWithinLimits)
{
    list.select({20});
    list.addColumn({.id = "Wide", .title = "A title wider than its column may be", .maximumWidth = 120}, 0);
    // A position past the end, such as 99, puts the column last.
    list.addColumn({.id = "Last", .minimumWidth = 40}, 99);
    list.setColumnWidth("Last", 5);
    // Sizing to the texts respects the limits: the long title stops at 120, and "Last", set to 5
    // above, stays at its minimum of 40.
    list.autoSizeColumns();
    EXPECT_EQ(list.columns(), (std::vector<FourCC>{"Wide", "NaMe", "Last"}));
    EXPECT_EQ(list.columnWidth("Wide"), 120);

    list.removeColumn("Wide");
    // A removed column has no width at all, which differs from a width of 0.
    EXPECT_EQ(list.columnWidth("Wide"), std::nullopt);
    EXPECT_EQ(list.columnWidth("NaMe"), 80);
    EXPECT_EQ(list.columnWidth("Last"), 40);
    EXPECT_EQ(list.selection(), Items{20});
}

} // namespace
} // namespace corvane
