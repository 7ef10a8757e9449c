/*
 * Plays text scenarios against the covers, inserts and exceptions dialogs. In each test play opens
 * a modal dialog through a callback while the scenario works its controls, and the test then
 * inspects the values the dialog handed back or the ticket. The fixtures keep those values between
 * calls, so a later scenario in the same test can start from what an earlier one confirmed.
 */
#include "common/keys.h"
#include "common/ppd.h"
#include "common/preferences.h"
#include "common/setting_maps.h"
#include "drive/screen.h"
#include "special_pages/covers_dialog.h"
#include "special_pages/exceptions_dialog.h"
#include "special_pages/inserts_dialog.h"
#include "support/plugin_fixture.h"

#include <QSet>

namespace corvane {
namespace {

// The covers member is both input and output of the dialog, so successive edits build on each
// other. The pink paper is the job's, which the dialog shows while no cover has a paper of its
// own.
class CoversDialogTest : public PlugInTest {
protected:
    testing::AssertionResult edit(const QString& scenario)
    {
        return play(scenario, [&] {
            RunModalCoversDialog(bundle, DialogMode::Edit, Stock({{"Color", kStockColorPink}}), ticket(),
                                 covers);
        });
    }

    Covers covers;
};

TEST_F(CoversDialogTest, TheBackFollowsTheFrontWhileTheyAreTheSame)
{
    // Under "Same Covers" the back's controls (311x) are disabled and repeat what is chosen in the
    // front's (310x). The ticket must then hold those values for the back too: CoverPrintSide2 as
    // SidesImaged 3 and "Tray 2" as Source 2.
    ASSERT_TRUE(edit(R"(
        expect window "Covers Dialog Title Add"
        expect KPDE 3120 shows Pink
        expect KPDE 3101 disabled
        choose KPDE 3001 "Same Covers"
        expect KPDE 3111 disabled
        choose KPDE 3101 OtherColor StockColorBlue
        expect KPDE 3110 shows Blue
        choose KPDE 3102 CoverPrintSide2
        expect KPDE 3112 is CoverPrintSide2
        choose KPDE 3107 "Tray 2"
        expect KPDE 3117 is "Tray 2"
        ok
        expect ticket com.corvane.print.SpecialPages.BackCover/SidesImaged 3
        expect ticket com.corvane.print.SpecialPages.BackCover/Stock/Source 2)"));
    EXPECT_EQ(covers.option(), kSameCovers);

    // "Different Covers" unlinks the two, so giving the back side 1 leaves the front on side 2.
    // "Back Cover Only" then empties the front's paper and takes FrontCover out of the ticket.
    ASSERT_TRUE(edit(R"(
        expect window "Covers Dialog Title Edit"
        expect KPDE 3001 is "Same Covers"
        expect KPDE 3112 disabled
        choose KPDE 3001 "Different Covers"
        choose KPDE 3112 CoverPrintSide1
        expect KPDE 3102 is CoverPrintSide2
        choose KPDE 3001 "Back Cover Only"
        expect KPDE 3100 is ""
        ok
        expect ticket com.corvane.print.SpecialPages.FrontCover absent
        expect ticket com.corvane.print.SpecialPages.BackCover/SidesImaged 2)"));

    // Defaults changes the controls alone. After Cancel the back cover of the previous edit must
    // still be in both covers and the ticket.
    ASSERT_TRUE(
        edit("press Defaults\n expect KPDE 3001 is \"No Covers\"\n expect KPDE 3117 disabled\n cancel"));
    EXPECT_EQ(covers.option(), kBackCoverOnly);
    EXPECT_TRUE(ticket().contains(keys::BackCover));
}

TEST_F(CoversDialogTest, TheSourcePopupShowsWhatIsStoredAndAutomaticHidesNoPaper)
{
    // Picking blue while "Tray 3" is set puts the source back to Automatic. In the ticket
    // Automatic takes two forms here: no Source for the front, and Source 0 for the back that
    // "Different Covers" has just added.
    ASSERT_TRUE(edit(R"(
        choose KPDE 3001 "Front Cover Only"
        choose KPDE 3101 OtherWeight 120
        expect KPDE 3100 shows 120
        choose KPDE 3107 "Tray 3"
        choose KPDE 3101 OtherColor StockColorBlue
        expect KPDE 3107 is Automatic
        choose KPDE 3001 "Different Covers"
        expect KPDE 3100 shows Blue
        ok
        expect ticket com.corvane.print.SpecialPages.FrontCover/Stock/Source absent
        expect ticket com.corvane.print.SpecialPages.BackCover/Stock/Source 0)"));

    // A stored source that the popup does not list shows as "Unlisted Setting", and OK must keep
    // it, not replace it with a listed one.
    covers.front->stock().setSource(kSourcePostPrintInserter);
    ASSERT_TRUE(edit("expect KPDE 3107 is \"Unlisted Setting\"\n ok"));
    EXPECT_EQ(covers.front->stock().source(), kSourcePostPrintInserter);
}

TEST_F(CoversDialogTest, APrinterWithoutCoverSourcesLeavesTheSourceUnset)
{
    // The current PPD is closed before the path changes, so that the dialog works from the other
    // printer's file.
    PPDCloseCurrent();
    session.currentPrinter.ppdPath = BuildPath("printers/other-maker.ppd");
    ASSERT_TRUE(edit("choose KPDE 3001 \"Different Covers\"\n ok"));
    EXPECT_EQ(covers, Covers({Cover(), Cover()}));

    // Choosing UseJobSetting erases a stored source altogether, which makes the front equal to a
    // newly made Cover again.
    covers.front->stock().setSource(kSourcePostPrintInserter);
    ASSERT_TRUE(edit("choose KPDE 3107 UseJobSetting\n ok"));
    EXPECT_EQ(covers.front, Cover());
}

TEST_F(CoversDialogTest, ABookletCoverIsBlankOrPrintedOnBothSides)
{
    ticket() = Ticket({{keys::BookletLayout, true}});
    // Each case gives the stored value before, the popup item it shows as, and the value after OK.
    // Printing on side 1 alone is not offered for a booklet, so it turns into a blank cover, while
    // printing on both sides is kept.
    const std::tuple<int, QString, int> cases[] = {
        {kCoverPrintSide1, "CoverBlankorPreprinted", kCoverBlank},
        {kCoverPrintBothSides, "CoverPrintSide1And2", kCoverPrintBothSides}};
    for (const auto& [before, shown, stored] : cases) {
        covers.front = covers.back = Cover({{"SidesImaged", before}});
        ASSERT_TRUE(edit(Format(R"(
            expect KPDE 3001 item "Front Cover Only" disabled
            expect KPDE 3001 item "Different Covers" disabled
            expect KPDE 3102 item CoverPrintSide2 disabled
            expect KPDE 3102 is %@
            ok)",
                                shown)));
        EXPECT_EQ(covers.front->sidesImaged(), stored);
        EXPECT_EQ(covers.back->sidesImaged(), stored);
    }
}

class InsertsDialogTest : public PlugInTest {
protected:
    // A null insert opens the dialog for adding and a given one opens it for editing. What OK
    // confirms arrives in inserts in both cases.
    testing::AssertionResult edit(const Insert* insert, const QString& scenario)
    {
        return play(scenario, [&] { RunModalInsertsDialog(bundle, std::nullopt, insert, inserts); });
    }

    std::vector<Insert> inserts;
};

TEST_F(InsertsDialogTest, MakesAnInsertForEachPageOnceTheInputIsSound)
{
    // Each refused OK raises an alert, which the next "ok" closes, leaving the dialog open for
    // another try. The texts fail for different reasons: 5-3 runs backwards, 7- has no end and
    // 12345678 has eight digits. The stray x of "5x-6" is dropped from the field, and a quantity
    // of 0 becomes 1 without an alert. Return after the final quantity must not close the dialog.
    ASSERT_TRUE(edit(nullptr, R"(
        expect KPDE 4010 disabled
        expect KPDE 4120 focused
        choose KPDE 4135 OtherColor StockColorBlue
        type KPDE 4120 5-3
        ok
        expect alert "Invalid Range Order"
        ok
        type KPDE 4120 7-
        ok
        expect alert "Invalid Page Ranges"
        ok
        type KPDE 4120 12345678
        ok
        expect alert "at most 7 digits"
        ok
        type KPDE 4120 "2, 5x-6"
        expect KPDE 4120 is "2, 5-6"
        type KPDE 4110 0
        ok
        expect KPDE 4110 is 1
        type KPDE 4110 3
        key Return
        expect window InsertsDialogTitleAdd
        ok)"));
    // The text "2, 5-6" stands for three pages, and each gets an insert of its own with the same
    // quantity and paper.
    const auto blue = [](int page) {
        return Insert(
            {{"StartPage", page}, {"Quantity", 3}, {"Stock", Dictionary{{"Color", kStockColorBlue}}}});
    };
    EXPECT_THAT(inserts, testing::ElementsAre(blue(2), blue(5), blue(6)));
}

TEST_F(InsertsDialogTest, BeforePageOneNeedsNoPages)
{
    // There is no StartPage here, which the dialog takes as before page 1: the page field is then
    // empty and disabled.
    const Insert first({{"Quantity", 4}, {"Stock", Dictionary{{"Weight", 120}}}});
    ASSERT_TRUE(edit(&first, R"(
        expect window InsertsDialogTitleEdit
        expect KPDE 4100 is SpecialPageSummaryBefore1
        expect KPDE 4120 disabled
        expect KPDE 4120 is ""
        expect KPDE 4110 is 4
        expect KPDE 4130 shows 120
        choose KPDE 4100 "After Page"
        expect KPDE 4010 disabled
        press Defaults
        expect KPDE 4130 is UseJobSetting
        choose KPDE 4100 SpecialPageSummaryBefore1
        ok)"));
    // Defaults has cleared the quantity of 4 and the weight, and the place before page 1 adds no
    // page, so nothing is left that differs from a new Insert.
    EXPECT_THAT(inserts, testing::ElementsAre(Insert()));
}

// The dialog receives range by pointer and puts what OK confirms into ranges, so a test can
// compare the two. The range has settings on both tabs, which lets a test notice one that gets
// lost.
class ExceptionsDialogTest : public PlugInTest {
protected:
    testing::AssertionResult edit(const QString& scenario)
    {
        return play(scenario,
                    [&] { RunModalExceptionsDialog(bundle, std::nullopt, ticket(), &range, ranges); });
    }

    /// No menu lists its halftone screen.
    ExceptionPage range{{{"StartPage", 3},
                         {"EndPage", 7},
                         {"Stock", Dictionary{{"Size", kStockSizeA4}}},
                         {"SidesImaged", 2},
                         {"Antialiasing", 1},
                         {"OutputColor", 1},
                         {"HalftoneScreen", 22},
                         {"FullColorOptionsPage", Dictionary{{"FCTRC", "Warm"}, {"FCLightness", 5}}},
                         {keys::ImageShiftOptionsPage, Dictionary{{"Option", 1}, {"X1", 25}}}}};
    std::vector<ExceptionPage> ranges;
};

TEST_F(ExceptionsDialogTest, ShowsARangeAndHandsItBackUnchanged)
{
    // Stored numbers and shown texts differ: an X1 of 25 reads 0.25 and SidesImaged 2 reads
    // Duplex. Halftone screen 22 can only be shown as unlisted, yet it has to come through OK like
    // the rest.
    ASSERT_TRUE(edit(R"(
        expect window "Edit Exceptions Title"
        expect KPDE 5100 is 3-7
        expect KPDE 5130 is Duplex
        expect KPDE 5110 shows A4
        choose KPDE 5000 ImageOptions
        expect KPDE 5150 shows 0.25
        expect KPDE 5161 shows "Lightness: 5"
        expect KPDE 5171 is "Unlisted Setting"
        expect KPDE 5181 is Off
        expect KPDE 5184 is "Output Grayscale"
        expect KPDE 5187 is Warm
        expect KPDE 5190 hidden
        ok)"));
    EXPECT_THAT(ranges, testing::ElementsAre(range));
}

TEST_F(ExceptionsDialogTest, EverySettingLeftToTheJobShowsThePictureOfTheJobsSetting)
{
    // Several controls can share an ID, so the visible one is taken. If none is visible the result
    // is a null image, which has no pixels and therefore fails the color count below.
    const auto pictureOf = [](int id) {
        for (QWidget* pane : ControlsWithID({"KPDE", id})) {
            if (pane->isVisible())
                return pane->grab().toImage();
        }
        return QImage();
    };
    QList<QImage> unset;
    QImage stochastic;
    // Hooks run at the "call" lines, while the dialog is still open and its panes can be grabbed.
    // The plex pane is taken before the scenario changes tabs.
    hooks["plex"] = [&] { unset += pictureOf(5131); };
    hooks["image options"] = [&] {
        for (const int id : {5172, 5182, 5185})
            unset += pictureOf(id);
    };
    hooks["halftone"] = [&] { stochastic = pictureOf(5172); };
    ASSERT_TRUE(play(R"(
        call plex
        choose KPDE 5000 ImageOptions
        call "image options"
        choose KPDE 5171 Stochastic
        call halftone
        cancel)",
                     [&] { RunModalExceptionsDialog(bundle, std::nullopt, ticket(), nullptr, ranges); }));

    ASSERT_EQ(unset.size(), 4);
    // Four blank panes would also be equal to each other. More than two colors in the first one
    // shows that something was really drawn.
    QSet<QRgb> colors;
    for (int y = 0; y < unset[0].height(); ++y) {
        for (int x = 0; x < unset[0].width(); ++x)
            colors += unset[0].pixel(x, y);
    }
    EXPECT_GT(colors.size(), 2) << "the pane is blank";
    for (const QImage& picture : unset)
        EXPECT_EQ(picture, unset[0]);
    // Choosing a halftone must change the picture; otherwise the comparison above would prove
    // nothing about unset settings.
    EXPECT_NE(stochastic, unset[0]);
}

TEST_F(ExceptionsDialogTest, DefaultsLeavesTheColorOptionsAndPageZeroIsRefused)
{
    // Page 0 spoils the whole text, even though page 9 in front of it is valid. The open range 4-
    // is accepted here and ends at 9999999, the largest number of seven digits.
    ASSERT_TRUE(edit(R"(
        press Defaults
        expect KPDE 5100 is ""
        expect KPDE 5130 is UseJobSetting
        type KPDE 5100 "9, 0-3"
        ok
        expect alert "Invalid Page Numbers Message"
        ok
        type KPDE 5100 4-
        ok)"));
    ASSERT_EQ(ranges.size(), 1u);
    // Sides, halftone, image shift and the other settings are gone after Defaults, and the paper
    // is an empty Stock. Only the color options are still those of range.
    EXPECT_EQ(ranges[0].asTicket(), Dictionary({{"StartPage", 4},
                                                {"EndPage", 9999999},
                                                {"Stock", Stock().asTicket()},
                                                {"FullColorOptionsPage", range.colorOptions().asTicket()}}));
}

TEST_F(ExceptionsDialogTest, RemembersATypedCurveOnlyOnOK)
{
    // The preferences are fetched anew at each call, so the check after OK sees what has been
    // stored in the meantime.
    const auto history = [] {
        return StringsOf((*CopyUserPreferences(kInputHistoryFile))["TRCInputHistory"]);
    };
    const QString typing = "choose KPDE 5000 ImageOptions\n type KPDE 5187 Cool\n";
    ASSERT_TRUE(edit(typing + "cancel"));
    EXPECT_TRUE(ranges.empty());
    EXPECT_TRUE(history().isEmpty());

    // The same typing is confirmed this time. That it now reaches the history shows that the empty
    // history after Cancel was due to Cancel.
    ASSERT_TRUE(edit(typing + "ok"));
    EXPECT_EQ(ranges.at(0).colorOptions().trc(), "Cool");
    EXPECT_EQ(history(), QStringList{"Cool"});
}

TEST_F(ExceptionsDialogTest, EachRangeTypedGetsTheSameSettingsAndAnEmptyCurveChangesNone)
{
    // An empty text counts as no change and keeps "Warm", whereas PrinterDefault is a choice and
    // removes the curve.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"type KPDE 5187 \"\"", "Warm"},
        {"choose KPDE 5187 PrinterDefault", std::nullopt},
    };
    for (const auto& [curve, kept] : cases) {
        ASSERT_TRUE(
            edit(Format("type KPDE 5100 \"2-4, 10\"\n choose KPDE 5000 ImageOptions\n %@\n ok", curve)));
        // The count is 2 in the second round as well, so OK replaces the contents of ranges and
        // does not add to them.
        ASSERT_EQ(ranges.size(), 2u) << curve;
        EXPECT_EQ(ranges[0].colorOptions().trc(), kept) << curve;
        EXPECT_EQ(ranges[1].startPage(), 10);
        EXPECT_EQ(ranges[1].endPage(), 10);
        // Giving a copy of the second range the pages 2 to 4 cancels the only permitted
        // difference, so the comparison covers the remaining settings at once.
        ExceptionPage first = ranges[1];
        first.setStartPage(2);
        first.setEndPage(4);
        EXPECT_EQ(ranges[0], first) << curve;
    }
}

TEST_F(ExceptionsDialogTest, TheColorSetupOfARangeOffersTheJobsSettingOnEveryTab)
{
    // The dialogs are nested: the first "ok" closes the prompt for the profile's name, the second
    // the color setup and the last the exceptions dialog. Clicking 25037 takes saturation off the
    // job's setting before -40 is typed. The summary is checked between the last two, when the
    // range's own pane must already show the new values.
    ASSERT_TRUE(edit(R"(
        choose KPDE 5000 ImageOptions
        click KPDE 5164
        expect KPDE 25012 is 5
        expect KPDE 25037 is UseJobSetting
        click KPDE 25037
        type KPDE 25032 -40
        choose KPDE 25000 "Color Options"
        expect KPDE 25071 is UseJobSetting
        choose KPDE 25091 On
        choose KPDE 25000 "Source Color"
        expect KPDE 25111 is UseJobSetting
        choose KPDE 25119 Custom...
        type KPDE 123456 "Dot gain"
        ok
        choose KPDE 25000 OutputColor
        expect KPDE 25131 is UseJobSetting
        choose KPDE 25131 "System Specified"
        ok
        expect KPDE 5161 is "Lightness: 5\nSaturation: -40\nBlack Overprint: On\nGray Images: Dot gain\nDestination Profile: System Specified"
        ok)"));
    ASSERT_EQ(ranges.size(), 1u);
    // Lightness and the "Warm" curve come from the original range, and the other four were set in
    // the color setup. Settings left at UseJobSetting have no entry.
    EXPECT_EQ(ranges[0].colorOptions().asTicket(), Dictionary({{"FCLightness", 5},
                                                               {"FCSaturation", -40},
                                                               {"FCBlackOverprint", 1},
                                                               {"FCTRC", "Warm"},
                                                               {"GrayImagesProfile", "Dot gain"},
                                                               {"DestinationProfile", 1}}));
}

TEST_F(ExceptionsDialogTest, HelpFollowsTheTab)
{
    // Help is pressed once on each tab of the same open dialog, since its text has to follow the
    // tab.
    ASSERT_TRUE(edit(R"(
        press Help
        expect text "Exceptions: Paper/Output"
        close
        choose KPDE 5000 ImageOptions
        press Help
        expect text "Exceptions: Image Options"
        close)"));
}

} // namespace
} // namespace corvane
