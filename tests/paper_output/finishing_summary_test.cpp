/*
 * Checks the text that describes a job's finishing and the check marks in the finishing menu, both
 * worked out from one PaperOutputContext. A test puts settings into the context, then either
 * compares the summary as one string or marks a menu and reads back the checked items. Finishing
 * settings are replaced as a whole between cases, while the pads are a separate part of the
 * context and stay as they were.
 */
#include "paper_output/finishing_summary.h"

#include "finishing/finishing_menu.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class FinishingSummary : public PlugInTest {
protected:
    // The cast selects the FinishingSettings base of the context. Assigning to it returns fields
    // that a case doesn't name to their defaults, so nothing leaks from one case to the next.
    void use(const FinishingSettings& finishing) { static_cast<FinishingSettings&>(context) = finishing; }
    QString summary() { return CreateFinishingString(bundle, context).replace('\n', '|'); }

    PaperOutputContext context;
};

TEST_F(FinishingSummary, NamesOnlyThePartsOfTheKind)
{
    const QString top = "Portrait - Top or Landscape - Right";
    const QString corner = "Portrait - Top Left or Landscape - Top Right";
    // The kind decides which fields count: a staple position set under kind 30 is ignored, and
    // fold value 43 names a fold under kind 40 but not under 24. The hole code is one more than
    // the holes, so 4 reads as "3 Hole Punch". Staple position 11 and punch position 33 have the
    // same wording, so they share one line; without a punch position each part gets its own. The
    // custom text holds %d to show that it isn't used as a format.
    const std::pair<FinishingSettings, QString> cases[] = {
        {{.finishingKind = 0, .staple1Position = 5}, "Printer Default"},
        {{.finishingKind = 777}, "Printer Default"},
        {{.finishingKind = 4, .staple1Position = 99}, "Printer Default"},
        {{.finishingKind = 4, .staple1Position = 5, .holePunchPosition = 33, .holePunchCount = 3},
         "1 Staple|" + corner},
        {{.finishingKind = 30, .staple1Position = 5, .holePunchPosition = 31, .holePunchCount = 5},
         "4 Hole Punch"},
        {{.finishingKind = 49, .staple1Position = 5, .holePunchPosition = 33, .holePunchCount = 3},
         "1 Staple|" + corner + "|2 Hole Punch|" + top},
        {{.finishingKind = 49, .staple2Position = 11, .holePunchPosition = 33, .holePunchCount = 4},
         "2 Staples, 3 Hole Punch|" + top},
        {{.finishingKind = 49, .staple2Position = 11, .holePunchCount = 4},
         "2 Staples|" + top + "|3 Hole Punch"},
        {{.finishingKind = 51, .centerStaplePosition = 27, .zFoldValue = 39},
         "Center Staple|" + top + "|Z-Fold Half Sheet, Right Bind"},
        {{.finishingKind = 18, .foldValue = 20}, "Z-Fold"},
        {{.finishingKind = 40, .foldValue = 43}, "Bi-Fold, Multiple Sheets, Print Inside"},
        {{.finishingKind = 24, .foldValue = 43}, "Booklet Fold"},
        {{.finishingKind = 22, .customFinishingText = "100%d"}, "Custom: 100%d"},
    };
    for (const auto& [finishing, lines] : cases) {
        use(finishing);
        EXPECT_EQ(summary(), lines + "|Offset: Printer Default");
    }
}

TEST_F(FinishingSummary, ListsTheAdditionsInTheirOrder)
{
    // Unset fields add lines too: the kind gives "Printer Default" and the square fold "Normal".
    // The typed length 5 with unit code 67 is shown as 5 x 25.4 = 127.00 mm.
    use({.offsetMode = 5,
         .slipSheet = 2,
         .bookletLayout = 1,
         .squareFoldEnabled = true,
         .trimEnabled = true,
         .trimUnits = 67,
         .trimTypedLength = 5});
    context.pads = {.pagesPerPad = 50, .numberOfPads = 3, .enabled = true};
    EXPECT_EQ(summary(), "Printer Default|Booklet Layout|Slip Sheets|Offset: Each Set and Subset|"
                         "3 Pads, 50 Pages Per Pad|Square Fold: Normal|Trimmed Length: 127.00 mm");

    // A count left to the printer drops out of the pads line, and with both left out "Pads
    // Enabled" remains. Level 70 has no text, so its line is missing and the trim line follows the
    // pads directly.
    const std::tuple<bool, bool, int, const char*> cases[] = {
        {true, false, 62, "|50 Pages Per Pad|Square Fold: More Square|"},
        {false, true, 63, "|3 Pads|Square Fold: 1|"},
        {true, true, 65, "|Pads Enabled|Square Fold: -1|"},
        {true, true, 70, "|Pads Enabled|Trimmed"},
    };
    for (const auto& [noPadCount, noPagesPerPad, level, lines] : cases) {
        context.pads.noPadCount = noPadCount;
        context.pads.noPagesPerPad = noPagesPerPad;
        context.squareFoldLevel = level;
        // The bars around the expected text tie it to whole lines, so a longer line containing the
        // same words doesn't match.
        EXPECT_THAT(summary().toStdString(), testing::HasSubstr(lines));
    }
}

TEST_F(FinishingSummary, MarksWhatIsInForceAndNothingElse)
{
    // Each code serves as both the text and the command of its item, so marked items can be read
    // back by name. They are collected in menu order, which the expected strings must follow.
    const QStringList commands = QString("Pdef None FSBM Stp1 Stp2 CStp Bind Cust Zfol Coil FMul Hpn2 Hpn3 "
                                         "Hpn4 Fold Bkcr Ofsb Spsh PADS")
                                     .split(' ');
    const Menu menu = Menu::create();
    for (const QString& command : commands)
        menu.append({command, FourCC::fromString(command)});

    // Offset mode 1 leaves Ofsb unmarked and 2 marks it. Kinds 49 and 52 mark FMul alone, even
    // with a hole count that would mark Hpn3 under kind 30. Booklet layout 1 takes the mark away
    // from Fold, while 2 leaves both marked.
    const std::pair<FinishingSettings, const char*> cases[] = {
        {{.finishingKind = 0, .offsetMode = 1, .bookletLayout = 1}, "Pdef Bkcr"},
        {{.finishingKind = 1, .offsetMode = 2, .slipSheet = 2}, "None Ofsb Spsh"},
        {{.finishingKind = 30, .holePunchCount = 4, .offsetMode = 1}, "Hpn3"},
        {{.finishingKind = 49, .holePunchCount = 4, .offsetMode = 1}, "FMul"},
        {{.finishingKind = 52, .offsetMode = 1}, "FMul"},
        {{.finishingKind = 58, .offsetMode = 1}, "Coil"},
        {{.finishingKind = 24, .offsetMode = 1, .bookletLayout = 2}, "Fold Bkcr"},
        {{.finishingKind = 24, .offsetMode = 1, .bookletLayout = 1}, "Bkcr"},
        {{.finishingKind = 18, .offsetMode = 1}, ""},
    };
    for (const auto& [finishing, expected] : cases) {
        use(finishing);
        // The same menu goes through all cases, so marking must also clear what the previous case
        // checked.
        MarkFinishingMenu(menu, context);
        QStringList marked;
        for (int item = 1; item <= menu.count(); ++item) {
            if (menu.item(item).checked)
                marked += menu.item(item).text;
        }
        EXPECT_EQ(marked.join(' '), expected);
    }
}

} // namespace
} // namespace corvane
