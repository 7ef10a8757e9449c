/*
 * Drives the whole print dialog with short text scenarios that open the Advanced panel, and checks
 * both what its controls show and what the finished job carries. The starting settings go in
 * beside the scenario; the outcome is read back from printed or by ticket lines inside the script
 * itself.
 */
#include "common/keys.h"
#include "common/setting_map.h"
#include "support/dialog_fixture.h"

namespace corvane {
namespace {

using AdvancedPanel = WholeDialogTest;

TEST_F(AdvancedPanel, KeepsARangeAndASizeThatItsMenuLacksWhetherShownOrNot)
{
    constexpr int kExecutive = 21;
    const Dictionary settings{{keys::PagesToPrintSelected, 1},
                              {keys::PagesToPrintFrom, 4},
                              {keys::PagesToPrintTo, 17},
                              {keys::JobLevelStock, Dictionary{{"Size", kExecutive}}}};
    // The first scenario accepts the dialog without opening the panel, the second opens it and
    // looks at its controls. The same range and size must come out of both, so neither path may
    // replace a value that the menu does not list.
    for (const char* scenario : {"ok", R"(
        panel Advanced
        expect KPDE 660 checked
        expect KPDE 663 enabled
        expect KPDE 663 is 4
        expect KPDE 664 is 17
        expect KPDE 681 shows Executive
        ok
    )"}) {
        ASSERT_TRUE(drive(scenario, settings));
        EXPECT_EQ(printed[keys::PagesToPrintFrom], Value(4));
        EXPECT_EQ(printed[keys::PagesToPrintTo], Value(17));
        EXPECT_EQ(printed[keys::JobLevelStock].dictionary().value()["Size"], Value(kExecutive));
    }
}

TEST_F(AdvancedPanel, OffersACustomSizeOnlyWhenThePrinterTakesOne)
{
    EXPECT_TRUE(drive("panel Advanced\nexpect KPDE 681 item Custom... enabled"));
    // The new options apply to the drive below; the one above ran with the fixture's own printer
    // description.
    options = {"--ppd", home.write("plain.ppd", SamplePPDWithoutCustomSizes())};
    EXPECT_TRUE(drive("panel Advanced\nexpect KPDE 681 item Custom... disabled"));
}

TEST_F(AdvancedPanel, WhatNoControlCanShowCountsAsAbsent)
{
    // Each setting passed in has a value its control cannot show, so the panel falls back to a
    // default: the ranges -2 and 1LL << 40 leave their fields empty. The LL matters, because
    // shifting a 32-bit int by 40 is undefined.
    EXPECT_TRUE(drive(R"(
        panel Advanced
        expect KPDE 602 is LeftToRight
        expect KPDE 604 is PrinterDefault
        expect KPDE 610 is PrinterDefault
        expect KPDE 612 is PrinterDefault
        expect KPDE 640 checked
        expect KPDE 663 is ""
        expect KPDE 664 is ""
        expect KPDE 681 is Off
        ok
        expect ticket com.corvane.print.AdvancedRotateImage180 0
        expect ticket com.corvane.print.OPIPrescan 1
    )",
                      {{keys::AdvancedBookletLayoutOrderStr, 3},
                       {keys::AdvancedRotateImage180, std::numeric_limits<int>::max()},
                       {keys::OPISubsitution, kPrinterDefaultValue},
                       {keys::OPIPrescan, "Scan"},
                       {keys::EmitVORN, "no"},
                       {keys::PagesToPrintFrom, -2},
                       {keys::PagesToPrintTo, 1LL << 40},
                       {keys::JobLevelStock, Dictionary{{"Size", kPrinterDefaultValue}}}}));
}

} // namespace
} // namespace corvane
