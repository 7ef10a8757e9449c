/*
 * Builds the job summary from settings dictionaries, compares its lines, and then drives the
 * dialog that shows it. The text tests call buildSummaryText with the fixture's bundle; some
 * compare the whole text with headings and tabs, others go through details(), which keeps just the
 * tabbed lines. The dialog test plays a script against DisplayVORNImportExportSummary and checks
 * the status it returns, and for the import also the clipboard against the same builder.
 */
#include "vorn/summary_dialog.h"

#include "common/keys.h"
#include "common/setting_map.h"
#include "support/plugin_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvane {
namespace {

class VornSummaryTest : public PlugInTest {
protected:
    /// The indented lines, without their tabs.
    QString details(const Dictionary& items) const
    {
        // Headings and the one-space separator lines hold no tab, so the filter drops them.
        // Removing the tabs also hides the nesting: a Paper line with two tabs and a Type line
        // with three become "Paper: |Type = Plain".
        return buildSummaryText(bundle, items).filter("\t").join('|').remove('\t');
    }
};

TEST_F(VornSummaryTest, ListsAWholeJobUnderItsHeadings)
{
    // Most numbers select a named choice, so Size 4 prints as A4 and Color 2 as Blue, while Weight
    // is a measure and prints as 90 gsm.
    const Dictionary stock{
        {"Size", 4},    {"Color", 2},       {"Type", 1},         {"CustomName", "Sky"},
        {"Weight", 90}, {"SidesCoated", 3}, {"kCoatingType", 5}, {"Description", "Flyers"}};
    const Dictionary items{
        {keys::JobNotesJobName, "Menu"},
        {keys::JobNotesSenderName, "Ann"},
        {keys::JobNotesRecipient, "Bo"},
        {keys::JobNotesMessage, "Rush"},
        {keys::JobNotesAdditionalInfo, "5%"},
        {keys::FinishingDuplex, 3},
        {keys::JobLevelStock, stock},
        {keys::FinishingSlipSheet, 2},
        {keys::FinishingOptions, 1},
        {keys::FinishingOutputDestination, 3},
        {keys::ImageShiftOptionsJob, Dictionary{{"Option", 6}}},
        {keys::AdvancedRotateImage180, 2},
        {keys::OPISubsitution, 2},
        {keys::OPIPrescan, 4},
    };
    // A line of one space separates the sections, and five such lines close the text. The labels
    // that open a nested list, Paper and Stapling/Finishing, end in a space that the comparison
    // needs.
    const QStringList expected{
        "Job Notes",
        "\t\tJob Name: Menu",
        "\t\tSender Name: Ann",
        "\t\tRecipient Name: Bo",
        "\t\tSpecial Instructions: Rush",
        "\t\tAdditional Information: 5%",
        " ",
        "Job Setup",
        "\t\t2-Sided: 2-Sided, Flip on Short Edge",
        "\t\tPaper: ",
        "\t\t\tSize = A4 (210 x 297 mm)",
        "\t\t\tColor = Blue",
        "\t\t\tType = Plain",
        "\t\t\tName = Sky",
        "\t\t\tWeight = 90 gsm",
        "\t\t\tSides Coated = Two Sided",
        "\t\t\tCoating Type = Matte",
        "\t\t\tDescription = Flyers",
        " ",
        "Output",
        "\t\tSlip Sheets: On",
        "\t\tStapling/Finishing: ",
        "\t\t\tNone",
        "\t\tOutput Location: Top Tray",
        " ",
        "Image Adjustment",
        "\t\tImage Shift: Mirror X, Tandem Y",
        "\t\tRotation: On",
        "\t\tOPI: True",
        "\t\tOPI Prescan: Gather",
        " ",
        " ",
        " ",
        " ",
        " ",
    };
    EXPECT_EQ(buildSummaryText(bundle, items).join('\n'), expected.join('\n'));
}

TEST_F(VornSummaryTest, LeavesOutWhatIsUnsetOrHasNoName)
{
    // Headings and separators do not depend on the items, so an empty dictionary still gives all
    // four headings.
    EXPECT_EQ(buildSummaryText(bundle, {}).join('|'),
              "Job Notes| |Job Setup| |Output| |Image Adjustment| | | | | ");

    // The printer default and an empty string count as unset, which leaves Type as the one line
    // under Paper.
    const Dictionary stock{{"Type", 1},
                           {"Weight", kPrinterDefaultValue},
                           {"SidesCoated", kPrinterDefaultValue},
                           {"Description", ""}};
    EXPECT_EQ(details({{keys::JobLevelStock, stock}}), "Paper: |Type = Plain");
    // Each entry fails in its own way: a number where a name belongs, the printer default, numbers
    // without a name such as 7 and 3, an empty dictionary and a zero.
    EXPECT_EQ(details({{keys::JobNotesJobName, 7},
                       {keys::FinishingDuplex, kPrinterDefaultValue},
                       {keys::FinishingOutputDestination, 7},
                       {keys::ImageShiftOptionsJob, Dictionary()},
                       {keys::AdvancedRotateImage180, 3},
                       {keys::OPISubsitution, 0}}),
              "");
}

TEST_F(VornSummaryTest, OPIValuesCountFromThePrinterDefault)
{
    // Value 1 is the printer default and is printed here, unlike kPrinterDefaultValue, which drops
    // the line. The named choices start at 2.
    EXPECT_EQ(details({{keys::OPISubsitution, 1}, {keys::OPIPrescan, 1}}),
              "OPI: Printer Default|OPI Prescan: Printer Default");
    EXPECT_EQ(details({{keys::OPISubsitution, 3}, {keys::OPIPrescan, 2}}), "OPI: False|OPI Prescan: None");
}

TEST_F(VornSummaryTest, TheFinishingKindPicksAmongThePositions)
{
    const QString staple = "|2 Staples, Portrait - Top, Landscape - Right";
    const QString punch = "|Hole Punch, Portrait - Bottom, Landscape - Left";
    const QString zFold = "|Z-Fold Half Sheet, Right Bind";
    // The changes come last so that a case without any can leave them out and get an empty
    // dictionary.
    const struct {
        int kind;
        QString lines;
        Dictionary changes;
    } cases[] = {
        {9, staple},
        {9, staple, {{keys::FinishingStaple1Value, kPrinterDefaultValue}}},
        {4, "|1 Staple, Portrait - Top Right, Landscape - Bottom Right", {{keys::FinishingStaple1Value, 7}}},
        {25, "|Center Staple, Portrait - Right, Landscape - Bottom", {{keys::FinishingStaple2Value, 0}}},
        {14, "|Bind, Portrait - Left, Landscape - Top"},
        {14, "", {{keys::FinishingBindValue, 17}}},
        {18, "|Z-Fold", {{keys::FinishingFoldValue, 20}}},
        {18, ""},
        {40, "|C-Fold, Print Outside"},
        {22, "|Saddle"},
        {24, "|Booklet Fold and Staple"},
        {30, punch},
        {30, "", {{keys::FinishingHolePunchValue, 10}}},
        {32, "|Hole Punch, Portrait - Left, Landscape - Top"},
        {36, zFold},
        {49, punch + staple},
        {50, zFold + punch + staple},
        {51, zFold + staple},
        {52, zFold + punch},
        {58, ""},
    };
    for (const auto& [kind, lines, changes] : cases) {
        // Positions for many kinds are present at once, so a line from the wrong one would show
        // up. Kind 9 reads the two-staple value 11, and kind 50 joins Z-fold, punch and staple in
        // that order.
        Dictionary items{{keys::FinishingOptions, kind},         {keys::FinishingStaple2Value, 11},
                         {keys::FinishingStapleCenterValue, 29}, {keys::FinishingHolePunchValue, 34},
                         {keys::FinishingZFoldValue, 39},        {keys::FinishingFoldValue, 46},
                         {keys::FinishingBindValue, 15},         {keys::BookletFoldStaple, 8},
                         {keys::FinishingCustom, "Saddle"}};
        // The changes go in after the shared values and replace them, as when kind 14 gets a bind
        // value without a name and prints nothing.
        for (const auto& [key, value] : changes)
            items.set(key, value);
        EXPECT_EQ(details(items), "Stapling/Finishing: " + lines) << "kind " << kind;
    }
}

TEST_F(VornSummaryTest, TheDialogShowsTheSummaryAndReportsTheAnswer)
{
    const Dictionary items{{keys::JobNotesJobName, "Menu"}};
    // Starting from an error value makes the later noErr prove that the call delivered a status.
    OSStatus status = paramErr;
    EXPECT_TRUE(play(
        R"(
        expect window "Import Corvane Job Ticket “menu.xml”"
        expect KPDE 1 is Import
        expect KPDE 6003 shows "Job Name: Menu"
        press "Copy All"
        ok)",
        [&] { status = DisplayVORNImportExportSummary(items, VORNImportExportMode::Import, "menu.xml"); }));
    EXPECT_EQ(status, noErr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), buildSummaryText(bundle, items).join('\n'));

    // The status still holds noErr from the import here, so kSummaryNotConfirmed can only come
    // from the cancelled export.
    EXPECT_TRUE(
        play(R"(
        expect window "Export Corvane Job Ticket"
        expect KPDE 1 is Export...
        cancel)",
             [&] { status = DisplayVORNImportExportSummary(items, VORNImportExportMode::Export, {}); }));
    EXPECT_EQ(status, kSummaryNotConfirmed);
}

} // namespace
} // namespace corvane
