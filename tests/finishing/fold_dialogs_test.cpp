/*
 * Drives the fold, square fold and trim dialogs through scripts and compares the settings they
 * leave. Fold rows depend on the installed features, and trim takes its limits from the paper in
 * the page format ticket. Trim lengths are stored in hundredths of a millimetre, whichever unit is
 * shown. Settings persist between the runs of one test, so the order of runs matters.
 */
#include "finishing/finishing_fixture.h"

namespace corvane {
namespace {

using Fold = FinishingTest;

TEST_F(Fold, EachRowNeedsItsFeatureAndStoresItsCode)
{
    const std::tuple<const char*, int, int> rows[] = {
        {"BiFoldSingleInside", 1101, 41}, {"BiFoldSingleOutside", 1103, 42}, {"BiFoldMultiple", 1105, 43},
        {"CFoldSingleInside", 1107, 45},  {"CFoldSingleOutside", 1109, 46},  {"ZFoldSingleInside", 1111, 47},
        {"ZFoldSingleOutside", 1113, 48},
    };
    for (const auto& [feature, radio, code] : rows) {
        installFeatures({feature});
        // The stored fold 41 has its row in the first case; in the others the dialog must fall
        // back to the one row on offer.
        settings = {.staple1Position = 5, .foldValue = 41};
        ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, Format("expect KPDE %d checked\nok", radio)));
        EXPECT_EQ(settings,
                  (FinishingSettings{.finishingKind = 40, .staple1Position = 5, .foldValue = code}));
    }
}

TEST_F(Fold, HiddenRowsAreClosedUp)
{
    installFeatures({"BiFoldMultiple", "ZFoldSingleOutside"});
    settings.foldValue = 48;
    hooks["layout"] = [&] {
        const NibWindow nib(bundle, "Finishing", "Fold");
        const auto movedUp = [&](ControlID id) { return nib[id].frame().top() - shown(id).frame().top(); };
        // A row is 54 high. Two hidden rows above BiFoldMultiple move it up by 108, five above
        // ZFoldSingleOutside by 270. The window loses 378, so the other 108 come from further
        // down, where KPDE 1115 is hidden.
        EXPECT_EQ(movedUp({"KPDE", 1105}), 108);
        EXPECT_EQ(movedUp({"KPDE", 1112}), 270);
        EXPECT_EQ(nib.contentSize().height() - FrontWindow()->height(), 54 * 7);
    };
    ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, R"(
        call layout
        expect KPDE 1101 hidden
        expect KPDE 1115 hidden
        expect KPDE 1113 checked
        click KPDE 1105
        expect KPDE 1113 unchecked
        ok)"));
    EXPECT_EQ(settings.foldValue, 43);
}

TEST_F(Fold, WithoutAnyRowThereIsNothingToConfirm)
{
    // This feature puts Fold into the menu but has no row in this dialog.
    installFeatures({"BiFoldStapleMultiple"});
    ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, "expect KPDE 1 disabled\ncancel"));
}

TEST_F(Fold, SquareFoldAndTrimGoWithBiFoldsAndAreKeptOnlyByOK)
{
    installFeatures({"BiFoldSingleInside", "CFoldSingleInside"});
    std::vector<bool> enabled;
    hooks["note"] = [&] { enabled.push_back(shown({"KPDE", 1117}).isEnabled()); };
    const QString toCFoldAndBack = "click KPDE 1107\ncall note\nclick KPDE 1101\ncall note\n";
    const QString turnBothOn = "command SFOL\nclick KPDE 4101\nok\ncommand TRIM\nclick KPDE 5101\nok\n";

    // Unlike in the booklet dialog, the outer cancel also undoes what the nested dialogs
    // confirmed.
    ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, toCFoldAndBack + turnBothOn + "cancel"));
    EXPECT_EQ(settings, FinishingSettings());
    ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, turnBothOn + "ok"));
    EXPECT_TRUE(settings.squareFoldEnabled && settings.trimEnabled);

    settings.squareFoldTrimAllowed = false;
    ASSERT_TRUE(edit(RunModalAdvancedFoldFinishingDialog, toCFoldAndBack + "cancel"));
    // The first run notes false for the C-fold and true for the bi-fold; the second, with
    // squareFoldTrimAllowed off, notes false twice.
    EXPECT_EQ(enabled, (std::vector{false, true, false, false}));
}

using SquareFold = FinishingTest;

TEST_F(SquareFold, OKKeepsTheLevelAndCancelSwitchesOff)
{
    ASSERT_TRUE(edit(RunModalSquareFoldDialog, R"(
        expect KPDE 4102 disabled
        click KPDE 4101
        choose KPDE 4102 LessSquare
        ok)"));
    EXPECT_EQ(settings, (FinishingSettings{.squareFoldEnabled = true, .squareFoldLevel = 66}));

    // The earlier ok left square fold on, so KPDE 4102 is enabled at once. The printer default
    // turns into 64, while a real level is kept.
    for (const auto& [stored, kept] : {std::pair{62, 62}, {63, 63}, {kPrinterDefaultValue, 64}, {65, 65}}) {
        settings.squareFoldLevel = stored;
        ASSERT_TRUE(edit(RunModalSquareFoldDialog, "expect KPDE 4102 enabled\nok"));
        EXPECT_EQ(settings.squareFoldLevel, kept);
    }
    ASSERT_TRUE(edit(RunModalSquareFoldDialog, "cancel"));
    EXPECT_EQ(settings, FinishingSettings());
}

class Trim : public FinishingTest {
protected:
    // The limits follow from the paper: 792 points are 279.4 mm, half of that is 139.7, and the
    // range lies 20 to 2 below it, 119.70 to 137.70.
    Trim() { setPaper("na-letter"); }

    testing::AssertionResult trim(const QString& scenario)
    {
        return edit(RunModalTrimOutsideEdgeDialog, scenario);
    }
};

TEST_F(Trim, LengthIsConvertedKeptAndForgottenByCancel)
{
    // Choosing Inches a second time must not convert again, so 132.08 mm stays 5.20. The 9 is out
    // of range and gives way to the lower limit when the unit changes. At the end 5 inches are
    // 127.00 mm, stored as 12700.
    ASSERT_TRUE(trim(R"(
        expect KPDE 5103 disabled
        click KPDE 5101
        expect KPDE 5103 is 119.70
        expect KPDE 5109 is "119.70 - 137.70"
        type KPDE 5103 132.08
        choose KPDE 5106 Milimeter
        expect KPDE 5103 is 132.08
        choose KPDE 5106 Inches
        choose KPDE 5106 Inches
        expect KPDE 5103 is 5.20
        expect KPDE 5109 is "4.71 - 5.42"
        type KPDE 5103 9
        choose KPDE 5106 Milimeter
        expect KPDE 5103 is 119.70
        choose KPDE 5106 Inches
        type KPDE 5103 5
        ok)"));
    EXPECT_TRUE(settings.trimEnabled);
    EXPECT_EQ(settings.trimLength, 12700);
    EXPECT_EQ(settings.trimUnits, 67);

    ASSERT_TRUE(trim("expect KPDE 5103 is 5.00\nexpect KPDE 5109 is '4.71 - 5.42'\ncancel"));
    EXPECT_FALSE(settings.trimEnabled);
    EXPECT_EQ(settings.trimLength, 0);
    // Cancel has dropped the unit along with the length, so the lower limit appears in millimetres
    // again.
    ASSERT_TRUE(trim("expect KPDE 5103 is 119.70\ncancel"));
}

TEST_F(Trim, LengthIsRoundedNotCutOff)
{
    // 128.14 * 100 is 12813.999... in binary.
    ASSERT_TRUE(trim("click KPDE 5101\ntype KPDE 5103 128.14\nok"));
    EXPECT_EQ(settings.trimLength, 12814);
}

TEST_F(Trim, ALengthOutsideTheLimitsIsNeverStored)
{
    // The first ok raises the alert and the second closes it, with the trim dialog still open. The
    // last click on KPDE 5101 turns trim off, after which the bad text no longer blocks ok.
    QString scenario = "click KPDE 5101\ntype KPDE 5103 x\nkey Backspace\nok\nexpect alert\nok\n";
    for (const char* text : {"119.6", "137.8", "nan", "1e300"})
        scenario += Format("type KPDE 5103 %s\nok\nexpect alert '119.70 - 137.70'\nok\n", text);
    ASSERT_TRUE(trim(scenario + "click KPDE 5101\nok"));
    EXPECT_FALSE(settings.trimEnabled);
    EXPECT_EQ(settings.trimLength, 0);
}

TEST_F(Trim, BothEdgesTakeTheSameLeewayOnEveryPaperAndInEitherUnit)
{
    constexpr std::optional<int> kRefused;
    const struct {
        const char* paper;
        double lengthPoints;
        const char* units;
        const char* text;
        std::optional<int> stored;
    } cases[] = {
        {"na-letter", 792, "Milimeter", "119.69", 11969},
        {"na-letter", 792, "Milimeter", "119.68", kRefused},
        {"na-letter", 792, "Milimeter", "137.71", 13771},
        {"na-letter", 792, "Milimeter", "137.705", 13771},
        {"na-letter", 792, "Milimeter", "137.72", kRefused},
        {"na-letter", 792, "Inches", "4.70", kRefused},
        {"na-letter", 792, "Inches", "4.71", 11963},
        {"na-letter", 792, "Inches", "5.43", 13792},
        {"na-letter", 792, "Inches", "5.44", kRefused},
        {"na-legal", 1008, "Milimeter", "157.79", 15779},
        {"na-legal", 1008, "Milimeter", "175.81", 17581},
        {"na-legal", 1008, "Milimeter", "175.82", kRefused},
        {"na-legal", 1008, "Inches", "6.93", 17602},
        {"na-legal", 1008, "Inches", "6.94", kRefused},
        {"tabloid", 1224, "Milimeter", "195.89", 19589},
        {"tabloid", 1224, "Milimeter", "195.88", kRefused},
        {"tabloid", 1224, "Milimeter", "213.91", 21391},
        {"tabloid", 1224, "Inches", "7.71", 19583},
        {"tabloid", 1224, "Inches", "8.43", 21412},
        {"tabloid", 1224, "Inches", "8.44", kRefused},
    };
    for (const auto& [paper, lengthPoints, units, text, stored] : cases) {
        SCOPED_TRACE(Format("%s %s on %s", text, units, paper).toStdString());
        setPaper(paper, Array{0.0, 0.0, lengthPoints, 612.0});
        settings = {};
        const QString typed =
            Format("click KPDE 5101\nchoose KPDE 5106 %s\ntype KPDE 5103 %s\nok\n", units, text);
        // A refused length leaves the dialog open, so the script closes the alert and then
        // cancels.
        ASSERT_TRUE(trim(typed + (stored ? "" : "expect alert\nok\ncancel")));
        EXPECT_EQ(settings.trimEnabled, stored.has_value());
        EXPECT_EQ(settings.trimLength, stored.value_or(0));
    }
}

TEST_F(Trim, ArrowsStepByHundredthsWithinTheLimits)
{
    // Within the limits a step is 0.01. From outside, it is a whole unit counted from the nearer
    // limit, 3 giving 120.70, and it is cut off at the other limit: 4.71 + 1 inches gives 5.42. At
    // the upper limit the value stays and there is a beep.
    EXPECT_TRUE(trim(R"(
        click KPDE 5101
        up KPDE 5104
        expect KPDE 5103 is 119.71
        down KPDE 5104
        expect KPDE 5103 is 119.70
        type KPDE 5103 3
        up KPDE 5104
        expect KPDE 5103 is 120.70
        type KPDE 5103 500
        down KPDE 5104
        expect KPDE 5103 is 136.70
        expect beeps 0
        type KPDE 5103 137.70
        up KPDE 5104
        expect KPDE 5103 is 137.70
        expect beeps 1
        choose KPDE 5106 Inches
        type KPDE 5103 1
        up KPDE 5104
        expect KPDE 5103 is 5.42
        cancel)"));
}

TEST_F(Trim, PaperOfUnknownLengthIsRefused)
{
    // No rect, one that is too short and an absurd length each bring the alert instead of the
    // dialog, so a single ok ends the run.
    for (const Value& rect : {Value(), Value(Array{0.0}), Value(Array{0.0, 0.0, 1e300, 612.0})}) {
        setPaper("na-letter", rect);
        EXPECT_TRUE(trim("expect alert TrimPaperSizeError\nok"));
    }
}

} // namespace
} // namespace corvane
