/*
 * Runs the pads dialog under scripted input and checks what it leaves in the pad settings and in
 * the paper for the back cover. The dialog works directly on the fixture's pads and paper, so a
 * second edit() in a test starts from the result of the first. Accepting enabled pads raises an
 * alert with the total number of pages, which the script must confirm with an ok of its own. The
 * last test checks the paper summary without a dialog.
 */
#include "paper_output/pad_print_dialog.h"

#include "common/setting_maps.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class PadPrintDialogTest : public PlugInTest {
protected:
    testing::AssertionResult edit(const QString& scenario)
    {
        return play(scenario, [this] { result = RunModalPadPrintDialog(bundle, pads, paper); });
    }

    PadPrintCreationParam pads;
    Stock paper;
    // Starts at a value other than Ok, so an Ok found later must come from a dialog that ran.
    DialogResult result = DialogResult::Unavailable;
};

TEST_F(PadPrintDialogTest, TakesTheCountsAndABackCoverWithItsPaper)
{
    // The letter in 7x7 is dropped, leaving 77. The two steps up then give 3, not 79, so the
    // arrows don't count on from the typed text. The alert shows 3 x 50 = 150. The paper menu 1006
    // stays disabled until a back cover is chosen.
    EXPECT_TRUE(edit(R"(
        expect PADS 1001 disabled
        expect PADS 1007 is "Size: Printer Default\nColor: Printer Default\nType: Printer Default\nWeight: Printer Default"
        choose PADS 1008 Enabled
        type PADS 1001 7x7
        expect PADS 1001 is 77
        up PADS 1002
        up PADS 1002
        type PADS 1003 50
        expect PADS 1006 disabled
        choose PADS 1005 "Blank Back Cover"
        expect PADS 1006 item StockAdvanced... absent
        choose PADS 1006 OtherColor Gray
        expect PADS 1007 is "Color: Gray"
        ok
        expect alert 150
        ok
    )"));
    EXPECT_TRUE(pads.enabled);
    EXPECT_EQ(pads.padsChoice, PadsChoice::Enabled);
    EXPECT_EQ(pads.numberOfPads, 3);
    EXPECT_EQ(pads.pagesPerPad, 50);
    EXPECT_EQ(pads.backCover, "Blank Back Cover");
    EXPECT_EQ(paper.color(), kStockColorGray);

    // Reopening must show the stored values. The second ok answers the page total alert, which
    // appears again.
    EXPECT_TRUE(edit(R"(
        expect PADS 1008 is Enabled
        expect PADS 1003 is 50
        expect PADS 1006 enabled
        choose PADS 1005 "No Back Cover"
        expect PADS 1006 disabled
        ok
        ok
    )"));
    EXPECT_EQ(pads.backCover, "No Back Cover");
    EXPECT_EQ(pads.backCoverChoice, PadBackCover::None);
}

TEST_F(PadPrintDialogTest, RefusesCountsOutsideTheirLimits)
{
    // Each row holds the number of pads, the pages per pad and the expected alert. 4294967297 is
    // 2^32 + 1 and 18446744073709551617 is 2^64 + 1; cut to 32 or 64 bits, both would become 1 and
    // pass. An empty field is refused like a zero.
    const char* const refusals[][3] = {
        {"0", "1", "NumberOfPadErrorString"},    {"501", "1", "InvalidPadNumber"},
        {"4294967297", "1", "InvalidPadNumber"}, {"1", "''", "PagesPerPadErrorString"},
        {"1", "65501", "InvaldPagesPerPad"},     {"1", "18446744073709551617", "InvaldPagesPerPad"},
    };
    QString scenario;
    // All refusals run in one session: the first ok presses the dialog's button, the second
    // dismisses the alert, and the dialog stays open for the next pair.
    for (const auto& [number, pages, alert] : refusals)
        scenario +=
            Format("type PADS 1001 %@\ntype PADS 1003 %@\nok\nexpect alert %@\nok\n", number, pages, alert);

    pads.enabled = true;
    // Both limits are themselves accepted, and the total is 500 x 65500 = 32750000.
    EXPECT_TRUE(edit(scenario + "type PADS 1001 500\ntype PADS 1003 65500\nok\nexpect alert 32750000\nok"));
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(pads.backCover, "Printer Default");
}

TEST_F(PadPrintDialogTest, ACountLeftToThePrinterIsOne)
{
    // The stored count of 4 must give way to 1 once box 1009 is clicked, so the alert shows 1 x 25
    // = 25.
    pads = {.pagesPerPad = 20, .numberOfPads = 4, .enabled = true, .noPagesPerPad = true};
    EXPECT_TRUE(edit(R"(
        expect PADS 1010 checked
        expect PADS 1004 disabled
        click PADS 1010
        type PADS 1003 25
        click PADS 1009
        expect PADS 1001 is 1
        expect PADS 1002 disabled
        choose PADS 1008 Disabled
        choose PADS 1008 Enabled
        expect PADS 1001 disabled
        expect PADS 1003 disabled
        expect PADS 1004 disabled
        ok
        expect alert 25
        ok
    )"));
    EXPECT_TRUE(pads.noPadCount);
    EXPECT_FALSE(pads.noPagesPerPad);
    EXPECT_EQ(pads.numberOfPads, 1);
}

TEST_F(PadPrintDialogTest, TabLeadsFromACheckBoxToTheCountItHasJustEnabled)
{
    // With both boxes checked, the count fields start out disabled. Space clears the focused box
    // and enables its field, and the next Tab must already find it: 1009 leads to 1001, then 1010
    // to 1003.
    pads = {.enabled = true, .noPadCount = true, .noPagesPerPad = true};
    EXPECT_TRUE(edit(R"(
        expect PADS 1008 focused
        key Tab
        expect PADS 1009 focused
        key Space
        key Tab
        expect PADS 1001 focused
        key Tab
        expect PADS 1010 focused
        key Space
        key Tab
        expect PADS 1003 focused
        cancel
    )"));
}

TEST_F(PadPrintDialogTest, CancelAndDisabledBothSwitchPadsOffWithoutAQuestion)
{
    // Closing is expected straight after the button, so an alert with the page total would fail
    // the script. Pads are enabled again for each round because the previous one switched them
    // off.
    for (const char* scenario : {"cancel\nexpect closed", "choose PADS 1008 Disabled\nok\nexpect closed"}) {
        pads.enabled = true;
        EXPECT_TRUE(edit(scenario));
        EXPECT_FALSE(pads.enabled);
    }
}

TEST_F(PadPrintDialogTest, HelpOpensItsPage)
{
    EXPECT_TRUE(edit("press Help\nexpect text 'Prints the job as pads'"));
}

TEST_F(PadPrintDialogTest, TheSummaryListsAnUnsetSizeOnlyForTheJob)
{
    // The paper has nothing set. For a job this is spelled out as printer defaults, while for a
    // page such properties are left out and nothing remains.
    EXPECT_TRUE(
        GeneratePadPrintSummary(bundle, JobContext::Job, paper, ", ").startsWith("Size: Printer Default, "));
    EXPECT_EQ(GeneratePadPrintSummary(bundle, JobContext::Page, paper, ", "), "");
}

} // namespace
} // namespace corvane
