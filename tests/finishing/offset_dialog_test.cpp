/*
 * Plays scripted scenarios on the modal offset dialog and compares the whole of the settings that
 * it leaves. Popup 1501, check box 1502 and page field 1503 show parts of one state, so a step on
 * one of them is followed by expectations on the others. Scenarios in a test share the fixture's
 * settings, so a later one starts from what the earlier one stored.
 */
#include "finishing/finishing_fixture.h"

namespace corvane {
namespace {

using Offset = FinishingTest;

FinishingSettings Offsetting(int mode, bool subsets, int pages)
{
    return {.offsetMode = mode, .offsetSubsetEnabled = subsets, .offsetPagesPerSubset = pages};
}

TEST_F(Offset, PopupAndCheckBoxFollowEachOther)
{
    settings = Offsetting(0, false, 7);
    hooks["picture"] = expectPictures({"Kshl", 1500}, {"OffsetSubset_OffsetSets.gif"});
    ASSERT_TRUE(edit(RunModalOffsetFinishingDialog, R"(
        expect Kshl 1501 is PrinterDefault
        expect Kshl 1503 disabled
        choose Kshl 1501 OffsetEachSetSubset
        expect Kshl 1502 checked
        expect Kshl 1503 focused
        click Kshl 1502
        expect Kshl 1501 is OffsetEachSet
        call picture
        click Kshl 1502
        type Kshl 1503 12
        choose Kshl 1501 OffsetEachSubset
        expect Kshl 1503 is 12
        choose Kshl 1501 OffsetEachSet
        expect Kshl 1502 unchecked
        expect Kshl 1503 is 0
        expect beeps 0
        ok)"));
    // The field showed 12 and then 0, yet the stored count is still 7: with the subsets off, OK
    // changes the mode and leaves the count alone.
    EXPECT_EQ(settings, Offsetting(3, false, 7));
}

TEST_F(Offset, FieldShowsTheCountThatOKStores)
{
    // Only 7 is usable as it stands. For 0 and for kPrinterDefaultValue the field shows 1, and OK
    // must store that 1 as well.
    for (const auto& [stored, count] : {std::pair{7, 7}, {0, 1}, {kPrinterDefaultValue, 1}}) {
        settings = Offsetting(1, false, stored);
        ASSERT_TRUE(edit(RunModalOffsetFinishingDialog,
                         Format("choose Kshl 1501 OffsetEachSubset\nexpect Kshl 1503 is %d\nok", count)));
        EXPECT_EQ(settings, Offsetting(4, true, count));
    }
    ASSERT_TRUE(edit(RunModalOffsetFinishingDialog, "type Kshl 1503 25\nok"));
    ASSERT_TRUE(edit(RunModalOffsetFinishingDialog, "expect Kshl 1503 is 25\nclick Kshl 1502\ncancel"));
    EXPECT_EQ(settings, Offsetting(4, true, 25));
    // A typed 0 is raised to 1 in the field at once, before OK.
    ASSERT_TRUE(edit(RunModalOffsetFinishingDialog, "type Kshl 1503 0\nexpect Kshl 1503 is 1\nok"));
    EXPECT_EQ(settings, Offsetting(4, true, 1));
}

} // namespace
} // namespace corvane
