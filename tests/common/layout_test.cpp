/*
 * Checks frames and visibility after the layout helpers have run on the sample window. Most tests
 * set up a control, call one helper and compare the frame that results; text sizes are measured
 * with bestRect() instead of written out, as they depend on the font. The last tests check which
 * tab pane is in use and that a summary ignores typing.
 */
#include "common/layout.h"

#include "common/control_utilities.h"
#include "common/localization.h"
#include "common/sample_window.h"
#include "common/user_input.h"

namespace corvane {
namespace {

using LayoutTest = SampleWindowTest;

TEST_F(LayoutTest, AControlTakesItsBestSizeBetweenTheKeptEdges)
{
    const auto [width, height] = std::pair(label.bestRect().width(), label.bestRect().height());
    // The frame has 40 by 10 to spare. With no edge kept the slack is split, giving 100 + 20 and
    // 50 + 5; keeping right and bottom puts all of it on the other side.
    const QRect roomy(100, 50, width + 40, height + 10);
    const std::pair<int, QRect> cases[] = {
        {0, {120, 55, width, height}},
        {kKeepLeft | kKeepTop, {100, 50, width, height}},
        {kKeepRight | kKeepBottom, {140, 60, width, height}},
        {kFitLabel, {100, 55, roomy.width(), height}},
        {kFitLeftwards, {140, 50, width, roomy.height()}},
    };
    for (const auto& [keptEdges, fitted] : cases) {
        label.setFrame(roomy);
        SetControlBestRect(label, keptEdges);
        EXPECT_EQ(label.frame(), fitted) << keptEdges;
    }

    label.setFrame(roomy);
    // On entry dx and dy shift the control: 100 + 10 + 20 = 130 and 50 + 1 + 5 = 56. On return the
    // change in size is added, 10 - 40 = -30 and 1 - 10 = -9, so they can be passed on to the next
    // control.
    int dx = 10, dy = 1;
    SetControlBestRect(label, 0, &dx, &dy);
    EXPECT_EQ(label.frame(), QRect(130, 56, width, height));
    EXPECT_EQ(QPoint(dx, dy), QPoint(-30, -9));
}

TEST_F(LayoutTest, ALabelThatIsTooNarrowGrowsInHeight)
{
    SetLocalizedStaticText(bundle, "Pages"_key, label, 12, "a long report");
    EXPECT_EQ(label.text(), "12 pages of a long report");
    const QSize line = label.bestRect().size();
    label.setFrame({0, 0, line.width() / 2, line.height()});
    SetControlBestRect(label, kFitLabel | kKeepTop);
    EXPECT_EQ(label.frame(), QRect(0, 0, line.width() / 2, 3 * line.height()));

    // A frame without width offers nothing to wrap to, so the text is given the height of one
    // line.
    label.setFrame({0, 0, 0, 0});
    SetControlBestRect(label, kFitLabel | kKeepTop);
    EXPECT_EQ(label.frame().height(), line.height());
}

TEST_F(LayoutTest, AViewIsUnpackedBelowTheOnesBeforeIt)
{
    const QRect inView = label.frame();
    int offset = 100;
    // A failed lookup must leave offset alone, as the next call still places its contents at 100.
    EXPECT_EQ(AppendViewFromWindowAndUnpack(secondPane, window, {"Test", 999}, offset), kControlNotFoundErr);
    EXPECT_EQ(AppendViewFromWindowAndUnpack(secondPane, window, firstPane.id(), offset), noErr);
    EXPECT_EQ(label.parent(), secondPane);
    EXPECT_EQ(label.frame(), inView.translated(0, 100));
    EXPECT_EQ(offset, 100 + firstPane.frame().height());
}

TEST_F(LayoutTest, AViewIsCentredInItsNewContainerAndShown)
{
    label.setFrame({1, 2, 50, 20});
    label.setVisible(false);
    EmbedCentered(label, secondPane);
    EXPECT_EQ(label.parent(), secondPane);
    EXPECT_EQ(label.frame(), QRect(20, 10, 50, 20));
    EXPECT_TRUE(label.isVisible());
}

TEST_F(LayoutTest, OnlyTheChosenTabsPaneIsInUse)
{
    const auto inUse = [](const Control& pane) { return std::pair(pane.isVisible(), pane.isEnabled()); };
    constexpr std::pair yes(true, true), no(false, false);

    // This call picks the tab itself and takes pane IDs; UpdateTabControl() below follows the tab
    // value already set and takes the panes.
    selectItemOfTabControl(tabs, 1, std::array{firstPane.id().id, secondPane.id().id});
    EXPECT_EQ(inUse(firstPane), yes);
    EXPECT_EQ(inUse(secondPane), no);

    tabs.setValue(2);
    UpdateTabControl(tabs, std::array{firstPane, secondPane});
    EXPECT_EQ(inUse(firstPane), no);
    EXPECT_EQ(inUse(secondPane), yes);
    EXPECT_FALSE(label.isActive());
}

TEST_F(LayoutTest, ASummaryIsChangedByCodeOnly)
{
    SetupTextViewControl(textView, 9);
    Type(textView, "typed");
    EXPECT_EQ(textView.text(), "");
    UpdateSummaryTextView(textView, "Letter\nPlain");
    Type(textView, "typed");
    EXPECT_EQ(textView.text(), "Letter\nPlain");
}

} // namespace
} // namespace corvane
