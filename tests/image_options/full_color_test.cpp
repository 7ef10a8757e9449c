/*
 * Plays scripted scenarios against the modal full colour setup and checks what they leave in a
 * FullColorOptions object. That object belongs to the fixture: a test fills it, the dialog edits
 * it, and then it is read back as a ticket dictionary or as the summary's text. One dictionary
 * with every option set is the expected result in one test and the starting point in others, so
 * its values must agree with the scenario that types them. Controls are addressed by the number
 * after KPDE, which the scenarios share.
 */
#include "image_options/full_color_setup_dialog.h"
#include "image_options/full_color_summary.h"

#include "support/plugin_fixture.h"

namespace corvane {
namespace {

/// No two options of a kind are alike, so that one taken for another shows.
const Dictionary kEverything{
    {"FCLightness", 20},
    {"FCContrast", -100},
    {"FCSaturation", 0},
    {"FCColorCast", Dictionary{{"FCCyanRed", 1}, {"FCMagentaGreen", 2}, {"FCYellowBlue", -3}}},
    {"FCTrapping", 1},
    {"FCTrappingSlowDirection", 4},
    {"FCTrappingFastDirection", 5},
    {"FCBlackOverprint", 2},
    {"FCTRC", "Press 2"},
    {"RGBImagesProfile", 4},
    {"RGBTextAndGraphicsProfile", "Screen"},
    {"CMYKImagesProfile", "Offset"},
    {"CMYKTextAndGraphicsProfile", 6},
    {"GrayImagesProfile", "Dot gain"},
    {"GrayTextAndGraphicsProfile", "Linear"},
    {"DestinationProfile", 1},
    {"ImageRendering", 4},
    {"TextRendering", 5},
    {"GraphicRendering", 1},
};

// Scenarios in one test build on each other, since the options last from one edit to the next.
class FullColorTest : public PlugInTest {
protected:
    // The defaults suit most tests; the mode and context matter where a dialog has to start afresh
    // for a page.
    testing::AssertionResult edit(const QString& scenario, DialogMode mode = DialogMode::Edit,
                                  JobContext context = JobContext::Job)
    {
        return play(scenario, [&] { RunModalFullColorSetup(bundle, mode, context, options); });
    }

    QString summary() const { return GenerateFullColorSummary(bundle, options, "|"); }

    FullColorOptions options;
};

TEST_F(FullColorTest, EveryControlSetsItsOption)
{
    // No step below touches the curve, so it is set beforehand and has to pass through the dialog
    // unharmed.
    options.setTRC("Press 2");
    EXPECT_TRUE(edit(R"(
        expect KPDE 25012 disabled
        click KPDE 25017
        type KPDE 25012 20
        click KPDE 25027
        type KPDE 25022 -250
        click KPDE 25037
        click KPDE 25059
        up KPDE 25043
        type KPDE 25048 2
        type KPDE 25054 -3

        choose KPDE 25000 "Color Options"
        choose KPDE 25071 On
        click KPDE 25079
        type KPDE 25076 4
        click KPDE 25075
        type KPDE 25072 5
        choose KPDE 25091 Off

        choose KPDE 25000 "Source Color"
        choose KPDE 25111 sRGB
        choose KPDE 25113 Custom...
        type KPDE 123456 Screen
        ok
        choose KPDE 25115 Custom...
        type KPDE 123456 Offset
        ok
        choose KPDE 25117 "FOGRA Uncoated CMYK"
        choose KPDE 25119 Custom...
        type KPDE 123456 "Dot gain"
        ok
        choose KPDE 25121 Custom...
        type KPDE 123456 Linear
        ok

        choose KPDE 25000 OutputColor
        choose KPDE 25131 "System Specified"
        click KPDE 25132
        choose KPDE 25134 Perceptual
        choose KPDE 25136 Pure
        choose KPDE 25138 Saturation
        ok)"));
    // The -250 typed for the contrast arrives as -100, the lowest value taken. Saturation is 0 and
    // yet present, because clicking its box alone sets it. The cyan-red 1 comes from a single step
    // up from zero. The click on 25132 unlinks the three renderings, which can then differ as 4, 5
    // and 1.
    EXPECT_EQ(options.asTicket(), kEverything);
}

TEST_F(FullColorTest, TabLeadsFromACheckBoxToTheNumberItHasJustEnabled)
{
    // The boxes start checked, and a checked one keeps its number disabled. Tab therefore goes
    // from 25017 straight to 25027, but once Space has unchecked 25027 it stops at 25021 and 25022
    // before the next box. The focus order has to be right at the moment of the key press, not
    // just when the panel opens. In the second panel 25079 frees 25076 and 25075 frees 25072, so
    // the order isn't that of the numbers.
    EXPECT_TRUE(edit(R"(
        key Tab
        expect KPDE 25017 focused
        key Tab
        expect KPDE 25027 focused
        key Space
        expect KPDE 25027 unchecked
        key Tab
        expect KPDE 25021 focused
        key Tab
        expect KPDE 25022 focused
        key Tab
        expect KPDE 25037 focused
        key Tab
        expect KPDE 25059 focused
        key Space
        key Tab
        expect KPDE 25041 focused

        choose KPDE 25000 "Color Options"
        choose KPDE 25071 On
        key Tab
        key Tab
        expect KPDE 25071 focused
        key Tab
        expect KPDE 25079 focused
        key Space
        key Tab
        expect KPDE 25076 focused
        key Tab
        expect KPDE 25075 focused
        key Space
        key Tab
        expect KPDE 25072 focused
        cancel)"));
}

TEST_F(FullColorTest, OptionsLastUntilDefaultsAreConfirmed)
{
    options.fromTicket(kEverything);
    EXPECT_TRUE(edit("ok"));
    // Pressing Defaults changes the controls at once but the options only on ok, so after cancel
    // everything is still there. The check that follows covers the plain ok before it as well.
    EXPECT_TRUE(edit("press Defaults\nexpect KPDE 25012 is 0\nexpect KPDE 25011 disabled\ncancel"));
    EXPECT_EQ(options.asTicket(), kEverything);

    // The curve outlives Defaults, as the dialog has no control that would clear it.
    const Dictionary onlyTheCurve{{"FCTRC", "Press 2"}};
    EXPECT_TRUE(edit("press Defaults\nok"));
    EXPECT_EQ(options.asTicket(), onlyTheCurve);

    // In the New mode the dialog ignores the options it is handed and opens at the defaults; ok
    // then stores those, which again leaves the curve alone.
    options.fromTicket(kEverything);
    EXPECT_TRUE(edit("expect KPDE 25017 is UseJobSetting\nok", DialogMode::New, JobContext::Page));
    EXPECT_EQ(options.asTicket(), onlyTheCurve);
}

TEST_F(FullColorTest, AnUnsetAxisOfACastOpensAtZero)
{
    // Just one of three axes is set. The summary leaves out such a cast, while the dialog shows
    // the missing axes as 0 without a beep, and ok stores them as real zeros: 30 alone becomes 0,
    // 30, 0.
    options.setColorCast({.magentaGreen = 30});
    EXPECT_EQ(summary(), "");
    EXPECT_TRUE(edit(R"(
        expect KPDE 25059 unchecked
        expect KPDE 25042 is 0
        expect KPDE 25042 enabled
        expect beeps 0
        ok)"));
    EXPECT_EQ(options.colorCast(), (ColorCast{0, 30, 0}));
}

TEST_F(FullColorTest, TrappingAmountsAreOfferedOnlyWhileItIsOn)
{
    // With a width but no height, 25076 is enabled and 25072 is not. Off disables the amounts
    // without forgetting them, so that On brings the 3 back. Once Off is stored, the summary no
    // longer mentions the width.
    options.fromTicket({{"FCTrapping", 1}, {"FCTrappingSlowDirection", 3}});
    EXPECT_EQ(summary(), "Trapping: On|Trapping Width: 3");
    EXPECT_TRUE(edit(R"(
        choose KPDE 25000 "Color Options"
        choose KPDE 25071 Off
        expect KPDE 25076 disabled
        expect KPDE 25079 disabled
        choose KPDE 25071 On
        expect KPDE 25076 is 3
        expect KPDE 25076 enabled
        expect KPDE 25075 enabled
        expect KPDE 25072 disabled
        expect KPDE 25082 disabled
        choose KPDE 25071 Off
        ok)"));
    EXPECT_EQ(summary(), "Trapping: Off");
}

TEST_F(FullColorTest, ACustomProfileNeedsANameAndRemembersIt)
{
    // The RGB images have no custom name yet, so cancelling the name falls back to sRGB. The CMYK
    // images have Offset: it is offered again even after Native was chosen, and cancelling drops
    // the typed Other but leaves the menu on Custom... with the old name. Hence the options end as
    // they began.
    options.fromTicket({{"RGBImagesProfile", 4}, {"CMYKImagesProfile", "Offset"}});
    const FullColorOptions before = options;
    EXPECT_TRUE(edit(R"(
        choose KPDE 25000 "Source Color"
        choose KPDE 25111 Custom...
        cancel
        expect KPDE 25111 is sRGB
        choose KPDE 25115 Native
        choose KPDE 25115 Custom...
        expect KPDE 123456 is Offset
        type KPDE 123456 Other
        cancel
        expect KPDE 25115 is Custom...
        ok)"));
    EXPECT_EQ(options, before);
}

TEST_F(FullColorTest, LinkedRenderingFollowsAnyOfTheThree)
{
    // One rendering is set and two are not, so the dialog opens unlinked, and the click links
    // them. From then on a choice in any menu moves all three, and the last one, Perceptual, is
    // stored as 4 three times.
    options.fromTicket({{"ImageRendering", 2}});
    EXPECT_TRUE(edit(R"(
        choose KPDE 25000 OutputColor
        expect KPDE 25154 hidden
        click KPDE 25132
        expect KPDE 25154 enabled
        expect KPDE 25134 is PrinterDefault
        choose KPDE 25138 Pure
        expect KPDE 25134 is Pure
        choose KPDE 25136 Perceptual
        ok)"));
    EXPECT_EQ(options.asTicket(),
              (Dictionary{{"ImageRendering", 4}, {"TextRendering", 4}, {"GraphicRendering", 4}}));
    // Three equal values are enough for the dialog to open linked.
    EXPECT_TRUE(edit("choose KPDE 25000 OutputColor\nexpect KPDE 25132 checked\ncancel"));
}

TEST_F(FullColorTest, AProfileThatNoMenuListsIsKept)
{
    // No menu has an item for 9. An ok without a choice must not replace it with one that is
    // listed, and the summary has to find words for it.
    options.fromTicket({{"CMYKImagesProfile", 9}});
    EXPECT_TRUE(edit("ok"));
    EXPECT_EQ(options.cmykImagesProfile().selector, 9);
    EXPECT_EQ(summary(), "CMYK Images: As in the Job Ticket");
}

TEST_F(FullColorTest, TheSummaryListsWhatIsSet)
{
    EXPECT_EQ(summary(), "");
    EXPECT_EQ(ShowFullColorSummary(bundle, {}, options, JobContext::Job), paramErr);

    options.fromTicket(kEverything);
    // Numbers appear under their menu names, so 6 reads as FOGRA Uncoated CMYK, while custom
    // profiles appear under their own. The height, 5, is the fast direction and comes before the
    // width, 4, which is the slow one. The curve is set too but has no line.
    EXPECT_EQ(summary(), "Lightness: 20|Contrast: -100|Saturation: 0|"
                         "Cyan-Red Color Cast: 1|Magenta-Green Color Cast: 2|Yellow-Blue Color Cast: -3|"
                         "Trapping: On|Trapping Height: 5|Trapping Width: 4|Black Overprint: Off|"
                         "RGB Images: sRGB|RGB Text and Graphics: Screen|"
                         "CMYK Images: Offset|CMYK Text and Graphics: FOGRA Uncoated CMYK|"
                         "Gray Images: Dot gain|Gray Text and Graphics: Linear|"
                         "Destination Profile: System Specified|"
                         "Image Rendering: Perceptual|Text Rendering: Pure|Graphic Rendering: Saturation");
}

} // namespace
} // namespace corvane
