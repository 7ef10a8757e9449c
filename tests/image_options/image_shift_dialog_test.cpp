#include "image_options/image_shift_dialog.h"

#include "image_options/image_shift_summary.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class ImageShiftDialogTest : public PlugInTest {
protected:
    testing::AssertionResult edit(const QString& scenario, int plex = kDuplexLong,
                                  JobContext context = JobContext::Job)
    {
        return play(scenario, [&] {
            result = RunModalImageShiftDialog(bundle, context, &ticket(), shift, kStockSizeA4, plex);
        });
    }

    /// X1, Y1, X2 and Y2.
    std::array<int, 4> shifts() const { return {shift.X1, shift.Y1, shift.X2, shift.Y2}; }

    IS_Options shift;
    DialogResult result = DialogResult::Unavailable;
};

TEST_F(ImageShiftDialogTest, EveryOptionDerivesSide2InBothUnits)
{
    // Side 1 is typed as 50 and 20 over a side 2 of 7 and 9, which only a field that stays enabled keeps.
    const struct {
        const char* key;
        int option, x2, y2;
    } cases[] = {
        {"Independent", 1, 7, 9},    {"MirrorX", 3, -50, 9},         {"MirrorY", 4, 7, -20},
        {"MirrorBoth", 5, -50, -20}, {"MirrorXTandemY", 6, -50, 20}, {"MirrorYTandemX", 7, 50, -20},
        {"TandemX", 8, 50, 9},       {"TandemY", 9, 7, 20},          {"TandemBoth", 10, 50, 20},
    };
    for (const bool inches : {true, false}) {
        const auto text = [&](int value) {
            return inches ? Format("%.2f", value / 100.0) : Format("%.1f", value / 10.0);
        };
        for (const auto& [key, option, x2, y2] : cases) {
            SCOPED_TRACE(testing::Message() << key << (inches ? " in inches" : " in millimetres"));
            shift = {.inches = inches, .X2 = 7, .Y2 = 9};
            ASSERT_TRUE(edit(Format(R"(
                choose KPDE 964 %@
                type KPDE 971 %@
                type KPDE 973 %@
                expect KPDE 976 is %@
                expect KPDE 978 is %@
                expect KPDE 976 %@
                expect KPDE 978 %@
                ok)",
                                    key, text(50), text(20), text(x2), text(y2),
                                    x2 == 7 ? "enabled" : "disabled", y2 == 9 ? "enabled" : "disabled")));
            EXPECT_EQ(shift, (IS_Options{kStockSizeA4, kDuplexLong, option, inches, 50, x2, 20, y2}));
        }
    }
}

TEST_F(ImageShiftDialogTest, Side2FollowsOnOpeningOnAStepAndOnANewOption)
{
    shift = {.option = kShiftMirror, .X1 = 50, .X2 = 3, .Y1 = 10};
    EXPECT_TRUE(edit(R"(
        expect KPDE 964 is MirrorBoth
        expect KPDE 976 is -0.50
        up KPDE 972
        expect KPDE 976 is -0.51
        choose KPDE 964 TandemX
        expect KPDE 976 is 0.51
        ok)"));
    EXPECT_THAT(shifts(), testing::ElementsAre(51, 10, 51, -10));
}

TEST_F(ImageShiftDialogTest, ChangingTheUnitConvertsOnceAndKeepsItsLimits)
{
    shift = {.option = kShiftIndependent, .inches = false, .X1 = 254, .X2 = 4880, .Y1 = -13, .Y2 = 3200};
    EXPECT_TRUE(edit(R"(
        click KPDE 981
        click KPDE 981
        expect KPDE 982 unchecked
        expect KPDE 971 is 1.00
        expect beeps 0
        ok)"));
    EXPECT_TRUE(shift.inches);
    EXPECT_THAT(shifts(), testing::ElementsAre(100, -5, 1921, 1259));

    EXPECT_TRUE(edit(R"(
        click KPDE 982
        choose KPDE 964 MirrorY
        type KPDE 971 999
        ok)"));
    EXPECT_FALSE(shift.inches);
    EXPECT_THAT(shifts(), testing::ElementsAre(4880, -13, 4879, 13));
}

TEST_F(ImageShiftDialogTest, OneSidedPaperHasNoSide2)
{
    shift = {.option = kShiftMirrorX};
    EXPECT_TRUE(edit(R"(
        expect KPDE 967 is A4StockSize
        expect KPDE 964 is UseJobSetting
        expect KPDE 964 item MirrorX absent
        expect KPDE 971 disabled
        choose KPDE 964 Independent
        expect KPDE 971 enabled
        expect KPDE 976 disabled
        expect KPDE 979 disabled
        cancel)",
                     kDuplexSimplex, JobContext::Page));
}

TEST_F(ImageShiftDialogTest, AnUnsetPlexIsTheJobs)
{
    const std::pair<Value, const char*> cases[] = {
        {{}, "Simplex"}, {4, "Simplex"}, {"2", "Simplex"}, {2, "Duplex"}, {3, "DuplexShort"}};
    for (const auto& [duplexing, key] : cases) {
        ticket().writer("test").set(keys::PMDuplexing, duplexing);
        EXPECT_TRUE(edit(Format("expect KPDE 969 is %@\ncancel", key), kPrinterDefaultValue));
    }
}

TEST_F(ImageShiftDialogTest, OnlyOKKeepsDefaultsOrANewOption)
{
    const IS_Options before{.option = kShiftTandemX, .inches = false, .X1 = 40, .X2 = 40, .Y1 = 5, .Y2 = 6};
    shift = before;
    EXPECT_TRUE(edit("choose KPDE 964 MirrorBoth\npress Defaults\ncancel"));
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(shift, before);

    EXPECT_TRUE(edit(R"(
        press Defaults
        expect KPDE 971 is 0.00
        expect KPDE 971 disabled
        expect KPDE 964 item MirrorX enabled
        ok)"));
    EXPECT_EQ(shift, (IS_Options{.paperSize = kPrinterDefaultValue, .plex = kDuplexLong}));
}

TEST_F(ImageShiftDialogTest, TheSmallDialogShiftsSide1)
{
    EXPECT_TRUE(play(R"(
        type KPDE 971 1
        click KPDE 982
        type KPDE 973 -2.5
        expect KPDE 976 disabled
        ok)",
                     [&] { RunModalMiniImageShiftDialog(bundle, JobContext::Job, shift, kStockSizeA3); }));
    EXPECT_EQ(shift, (IS_Options{kStockSizeA3, kDuplexSimplex, kShiftIndependent, false, 254, 0, -25, 0}));
}

TEST_F(ImageShiftDialogTest, AMissingNibChangesNothing)
{
    EXPECT_EQ(
        RunModalImageShiftDialog({}, JobContext::Job, nullptr, shift, kStockSizeA3, kPrinterDefaultValue),
        DialogResult::Unavailable);
    EXPECT_EQ(shift, IS_Options());
}

TEST_F(ImageShiftDialogTest, TheSummaryGivesBothSidesInTheChosenUnit)
{
    EXPECT_EQ(GenerateImageShiftSummary(bundle, shift, JobContext::Job), "Printer Default");
    EXPECT_EQ(GenerateImageShiftSummary(bundle, shift, JobContext::Page), "Use Job Setting");

    shift = {.option = kShiftIndependent, .X1 = 125, .X2 = -3, .Y1 = 10, .Y2 = 0};
    EXPECT_EQ(GenerateImageShiftSummary(bundle, shift, JobContext::Job),
              "Side 1: X: 1.25 in, Y: 0.10 in\nSide 2: X: -0.03 in, Y: 0.00 in");
    shift.inches = false;
    EXPECT_EQ(GenerateImageShiftSummary(bundle, shift, JobContext::Page),
              "Side 1: X: 12.5 mm, Y: 1.0 mm\nSide 2: X: -0.3 mm, Y: 0.0 mm");
}

} // namespace
} // namespace corvane
