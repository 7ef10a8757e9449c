/*
 * Drives the special pages panel through its function table, as a host would, and once inside the
 * whole print dialog. The fixture takes the panel through Prolog, Initialize and Open, and a test
 * then replaces the ticket, syncs and looks at the controls and the list in the pane. Two tests
 * also set time limits for lists of 5000 exceptions.
 */
#include "special_pages/special_pages_panel.h"

#include "common/keys.h"
#include "common/setting_maps.h"
#include "model/image_settings.h"
#include "paper/papers_in_use.h"
#include "platform/events.h"
#include "platform/list_view.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"
#include "platform/window.h"
#include "support/dialog_fixture.h"
#include "support/plugin_fixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace corvane {
namespace {

constexpr ControlID kAddCovers{"KPDE", 100}, kAddInserts{"KPDE", 200}, kAddExceptions{"KPDE", 300};

// The tests reuse this for covers and inserts too, where the weight serves to tell one paper from
// another.
Dictionary PageOfWeight(int page, int gsm)
{
    return {{"StartPage", page}, {"EndPage", page}, {"Stock", Dictionary{{"Weight", gsm}}}};
}

// The pane is created inside the window, so window must be declared before it. Both exist before
// the constructor's body hands the pane to the panel.
class SpecialPagesPanelTest : public PlugInTest {
protected:
    SpecialPagesPanelTest()
    {
        const PanelInterface* interface = nullptr;
        GetSpecialPagesPanelInterface(&interface);
        panel = interface->table;
        PanelDescription description;
        // Prolog fills in context, which the calls after it pass back, so it has to come first.
        panel->Prolog(&context, &description);
        panel->Initialize(context, &pane, &session);
        EXPECT_EQ(panel->Open(context), noErr);
    }

    // This runs before the members are destroyed, so the panel ends while its pane and window
    // still exist. A test that has already terminated the panel leaves context null here.
    ~SpecialPagesPanelTest() override { panel->Terminate(context, noErr); }

    // The true makes Sync read the ticket into the panel; with false it writes the panel's state
    // to the ticket.
    void reload(const Dictionary& items)
    {
        ticket() = Ticket(items);
        panel->Sync(context, &session, true);
    }

    ListView list() const { return ListView(pane[{"KPDE", 1000}]); }

    /// Any window will do to hold the pane.
    NibWindow window{bundle, "Utilities", "CustomValue"};
    Control pane = Control::createUserPane(window, {0, 0, 528, 446});
    const PanelInterfaceTable* panel = nullptr;
    void* context = nullptr;
};

TEST_F(SpecialPagesPanelTest, SeveralPagesOnASheetAllowCoversOnly)
{
    // Each layout is tried on and then off, so the buttons must also come back to life.
    for (const char* layout : {keys::PMLayoutNUp, keys::BookletLayout}) {
        for (const bool on : {true, false}) {
            reload({{layout, on}});
            EXPECT_TRUE(pane[kAddCovers].isEnabled());
            EXPECT_EQ(pane[kAddInserts].isEnabled(), !on);
            EXPECT_EQ(pane[kAddExceptions].isEnabled(), !on);
        }
    }

    // The print dialog turns N-up on behind the panel's back.
    ticket() = Ticket({{keys::PMLayoutNUp, true}});
    // No Sync follows the new ticket, so the button is still enabled when it is hit. The panel has
    // to look at the ticket again at that moment, and again in Open, which then refuses with
    // kNoContextErr.
    SendHit(pane[kAddInserts]);
    EXPECT_FALSE(pane[kAddInserts].isEnabled());
    EXPECT_EQ(panel->Open(context), kNoContextErr);
    EXPECT_FALSE(pane[kAddExceptions].isEnabled());
}

TEST_F(SpecialPagesPanelTest, TellsOfItsPapersWhileItLives)
{
    // The weights number the expected order, in which inserts come first, then exceptions, the
    // front cover and the back cover. The ticket lists them differently.
    reload({{keys::FrontCover, PageOfWeight(0, 103)},
            {keys::BackCover, PageOfWeight(0, 104)},
            {keys::InsertList, Array{PageOfWeight(9, 101)}},
            {keys::ExceptionList, Array{PageOfWeight(1, 102)}}});
    std::vector<int> weights;
    std::ranges::transform(PapersInUse(), std::back_inserter(weights), &Stock::weight);
    EXPECT_THAT(weights, testing::ElementsAre(101, 102, 103, 104));

    // The exchange clears context, so the fixture's destructor does not hand the ended context to
    // Terminate a second time.
    panel->Terminate(std::exchange(context, nullptr), noErr);
    EXPECT_TRUE(PapersInUse().empty());
    EXPECT_TRUE(list().rows().empty());
    EXPECT_EQ(panel->Sync(nullptr, &session, true), kNoContextErr);
}

TEST_F(SpecialPagesPanelTest, ReloadsThousandsOfExceptionsQuicklyAndDropsTheSelection)
{
    // The ranges go in from the last page to the first, so the panel does not receive them already
    // in order.
    Array ranges;
    for (int page = 5000; page > 0; --page)
        ranges.append(PageOfWeight(page, 90));
    reload({{keys::FrontCover, Dictionary()}, {keys::ExceptionList, ranges}});
    // With each row selected, both the write and the reload meet the largest possible selection,
    // and the reload must drop it.
    list().select(list().rows());

    QElapsedTimer timer;
    timer.start();
    panel->Sync(context, &session, false);
    panel->Sync(context, &session, true);
    // Generous enough for a busy machine and a build with sanitizers.
    EXPECT_LT(timer.elapsed(), 5000);
    // The extra row is the front cover.
    EXPECT_EQ(list().rows().size(), 5001u);
    EXPECT_TRUE(list().selection().empty());
}

TEST_F(SpecialPagesPanelTest, TheAttributesOfARangeCanBeReadToTheirEnd)
{
    // The window is shown because column widths, key presses and scrolling are checked on the live
    // widget.
    As(window)->show();
    reload({{keys::ExceptionList,
             Array{Dictionary{{"StartPage", 2},
                              {"EndPage", 4},
                              {"SidesImaged", 2},
                              {"HalftoneScreen", 14},
                              {"Antialiasing", kAntialiasingOn},
                              {"OutputColor", kOutputColorColor},
                              {"FullColorOptionsPage", Dictionary{{"FCLightness", 20}, {"FCTRC", "Warm"}}},
                              {"Stock", Dictionary{{"Size", 4}, {"Weight", 120}}}}}}});
    auto& widget = *As<ListWidget>(list());
    const QString attributes = widget.list().data(widget.list().index(0, 2), Qt::DisplayRole).toString();
    EXPECT_TRUE(attributes.contains("TRC: Warm")) << attributes.toStdString();
    // The column must be wider than its text, or the end of the attributes would be cut off
    // however far one scrolls.
    EXPECT_GT(widget.columnWidth(2), widget.fontMetrics().horizontalAdvance(attributes));

    // The arrow key scrolls to the end of the text, and no further.
    for (int press = 0; press < 200; ++press)
        QTest::keyClick(&widget, Qt::Key_Right);
    const QScrollBar& sideways = *widget.horizontalScrollBar();
    EXPECT_EQ(sideways.value(), sideways.maximum());
    // At the end of the scroll range the column's right edge meets the edge of the view, so no
    // empty space follows the text.
    EXPECT_EQ(widget.columnViewportPosition(2) + widget.columnWidth(2), widget.viewport()->width());
}

/// Every range has a paper and image settings of its own, so that each row has a long summary to make.
Array ThousandsOfExceptions(int count)
{
    Array ranges;
    for (int range = 0; range < count; ++range) {
        // Each range starts on an odd page, and every second one takes in the even page after it:
        // range 0 is page 1, range 1 is 3-4 and range 4999 is 9999-10000. No two overlap.
        const int page = 2 * range + 1;
        ranges.append(
            Dictionary{{"StartPage", page},
                       {"EndPage", page + range % 2},
                       {"SidesImaged", 1 + range % 3},
                       {"HalftoneScreen", 14},
                       {"FullColorOptionsPage", Dictionary{{"FCLightness", range % 100}, {"FCTRC", "Warm"}}},
                       {keys::ImageShiftOptionsPage, Dictionary{{"Option", 3}, {"X1", range}}},
                       {"Stock", Dictionary{{"Size", 4},
                                            {"Color", 1 + range % 9},
                                            {"Weight", 60 + range % 240},
                                            {"Description", Format("Card %d", range)}}}});
    }
    return ranges;
}

using ManyExceptions = WholeDialogTest;

TEST_F(ManyExceptions, AreListedAndScrolledWithoutAWait)
{
    options << "--times";
    // Pages name the rows here: 5001 is the start of range 2500, which is even and so has one
    // page. Extending to it keeps 9999-10000 selected, hence the 2. Going to another panel and
    // back has the list shown once more. The texts at the end belong to range 4999, whose sides
    // come to 1 + 4999 % 3 = 2.
    ASSERT_TRUE(drive(R"~(
        panel SpecialPagesTitle
        expect KPDE 1000 rows 5000
        row KPDE 1000 9999-10000
        row KPDE 1000 5001 extend
        expect KPDE 1000 selected 2
        key Home
        key End
        row KPDE 1000 1
        panel ImageOptions
        panel SpecialPagesTitle
        expect KPDE 1000 shows "9999-10000 | Exception | 2-Sided; A4 (210 x 297 mm)"
        expect KPDE 1000 shows "Description: Card 4999; Image Shift: Mirror X"
        ok)~",
                      {{keys::ExceptionList, ThousandsOfExceptions(5000)}}));
    // If the item is missing or not an array, the empty Array makes this fail with a size of 0.
    EXPECT_EQ(printed[keys::ExceptionList].array().value_or(Array()).size(), 5000);

    // Each step takes some tens of milliseconds here and showing the dialog a few hundred; the limits leave
    // room for a busy machine and sanitizers, but not for work that grows with the square of the list.
    static const QRegularExpression kTime(R"(^(\d+) ([\d.]+)$)", QRegularExpression::MultilineOption);
    int steps = 0;
    // A matching log line holds a step's number and its time. Number 0 is the showing of the
    // dialog and has the higher limit.
    for (const QRegularExpressionMatch& time : kTime.globalMatch(QString::fromUtf8(log))) {
        const bool showing = time.captured(1) == "0";
        EXPECT_LT(time.captured(2).toDouble(), showing ? 3000 : 1000)
            << "line " << time.captured(1).toStdString();
        ++steps;
    }
    // Without this, a log that has no timing lines would pass, because the loop would check
    // nothing.
    EXPECT_GE(steps, 9);
}

} // namespace
} // namespace corvane
