/*
 * Plays scenarios on the finishing dialogs that mostly ask for one choice, and compares the whole
 * settings afterwards, so that a field wrongly kept or wrongly cleared shows up. Tables of cases
 * run the same steps on several dialogs, through wrappers where the signatures differ. The
 * fixture's settings carry over from one scenario to the next, which is how preselection is
 * tested; tests that need a fresh start assign them first. Paper and installed features have to be
 * set before a dialog that depends on them is opened.
 */
#include "finishing/booklet_creation_dialog.h"
#include "finishing/finishing_fixture.h"
#include "finishing/template_dialog.h"

namespace corvane {
namespace {

using SingleChoice = FinishingTest;
using Dialog = std::function<DialogResult(const Bundle&, FinishingSettings&)>;

// Binds the hole count, so that this dialog fits the two-argument Dialog type that the other
// position dialogs have.
Dialog HolePunchDialog(int holes)
{
    return [holes](const Bundle& bundle, FinishingSettings& settings) {
        return RunModalHolePunchFinishingDialog(bundle, holes, settings);
    };
}

// What one dialog is given and what its OK has to store.
struct PositionCase {
    Dialog dialog;
    const char* title;
    int kind;
    // A pointer to member, so that one loop can write the expected code into a different field for
    // each dialog.
    int FinishingSettings::*field;
    /// The number of each radio button, and its code.
    std::vector<std::pair<int, int>> choices;
    // True where the dialog leaves square fold and trim switched on; otherwise OK has to switch
    // both off.
    bool keepsSquareFoldAndTrim = false;
    int holes = 0;
};

TEST_F(SingleChoice, EachPositionReplacesTheOtherFinishingsAndIsPreselectedNextTime)
{
    using S = FinishingSettings;
    // The count given to HolePunchDialog is one more than the number in the title: 3 opens "2 Hole
    // Punch", and 3 is also what holePunchCount has to hold after OK.
    const PositionCase cases[] = {
        {RunModal1StapleFinishingDialog,
         "1 Staple",
         4,
         &S::staple1Position,
         {{1001, 5}, {1003, 6}, {1005, 7}, {1008, 8}}},
        {RunModal2StaplesFinishingDialog,
         "2 Staples",
         9,
         &S::staple2Position,
         {{1101, 10}, {1103, 11}, {1105, 12}, {1107, 13}},
         true},
        {RunModalCenterStapleFinishingDialog,
         "Center Staple",
         25,
         &S::centerStaplePosition,
         {{1801, 26}, {1803, 27}, {1805, 28}, {1807, 29}}},
        {HolePunchDialog(3), "2 Hole Punch", 30, &S::holePunchPosition, {{1902, 32}, {1904, 33}}, false, 3},
        {HolePunchDialog(4), "3 Hole Punch", 30, &S::holePunchPosition, {{1906, 34}}, false, 4},
        {HolePunchDialog(5), "4 Hole Punch", 30, &S::holePunchPosition, {{1908, 35}}, false, 5},
        {RunModalBindFinishingDialog, "Bind", 14, &S::bindPosition, {{1201, 15}, {1203, 16}}, true},
        {RunModalFoldFinishingDialog, "Fold", 18, &S::foldValue, {{1301, 19}, {1303, 20}}, true},
    };
    // Radio button 1008 is among those clicked, and it is not shown when only the top left staple
    // is installed.
    installEveryStapleAndPunch();
    for (const PositionCase& c : cases) {
        for (const auto& [radio, code] : c.choices) {
            SCOPED_TRACE(radio);
            // Other finishings are set beforehand, so that one which OK fails to clear makes the
            // comparison fail. The kind 50 belongs to none of the cases, so a kind that is not
            // replaced is noticed too.
            const S before{.finishingKind = 50,
                           .staple1Position = 8,
                           .staple2Position = 13,
                           .centerStaplePosition = 29,
                           .foldValue = 20,
                           .bindPosition = 16,
                           .holePunchPosition = 35,
                           .zFoldValue = 39,
                           .squareFoldEnabled = true,
                           .trimEnabled = true};
            settings = before;
            // The click comes before Cancel, to show that a choice reaches the settings only
            // through OK.
            ASSERT_TRUE(edit(c.dialog, Format("expect window '%s'\nclick Kshl %d\ncancel", c.title, radio)));
            EXPECT_EQ(settings, before);

            // Fields not named here have to be back at their defaults. For radio button 1904 the
            // result is kind 30, position 33 and count 3, with square fold and trim off.
            S expected{.finishingKind = c.kind,
                       .holePunchPosition = 0,
                       .holePunchCount = c.holes,
                       .squareFoldEnabled = c.keepsSquareFoldAndTrim,
                       .trimEnabled = c.keepsSquareFoldAndTrim};
            // This has to follow the initializer: in the hole punch cases it replaces the 0 that
            // holePunchPosition was just given.
            expected.*c.field = code;
            ASSERT_TRUE(edit(c.dialog, Format("click Kshl %d\nok", radio)));
            EXPECT_EQ(settings, expected);
            // No click this time: the stored code alone has to check the button, and OK has to
            // store the same settings again.
            ASSERT_TRUE(edit(c.dialog, Format("expect Kshl %d checked\nok", radio)));
            EXPECT_EQ(settings, expected);
        }
    }
}

TEST_F(SingleChoice, BottomRightStapleNeedsItsFeature)
{
    installFeatures({"1StapleTL"});
    // 8 is the code of button 1008, which is hidden here. The dialog has to fall back to 1001, so
    // that OK stores 5 and not a position that cannot be seen.
    settings.staple1Position = 8;
    hooks["three"] = [] { EXPECT_FALSE(shown({"Kshl", 1008})); };
    ASSERT_TRUE(edit(RunModal1StapleFinishingDialog, "call three\nexpect Kshl 1001 checked\nok"));
    EXPECT_EQ(settings.staple1Position, 5);
}

TEST_F(SingleChoice, RowsShowTheirPictureOverTheSheetAndAreOneTabStop)
{
    hooks["picture"] =
        expectPictures({"Kshl", 1000}, {"ProductionFinishing_Normal.gif", "ProductionFinishing_3Hp_LT.gif"});
    // 34 is the code of button 1906, so that row starts with the focus. Tab must leave the rows
    // for control 3 in one step, and Backtab must come back to the same row.
    settings.holePunchPosition = 34;
    EXPECT_TRUE(edit(HolePunchDialog(4), R"(
        call picture
        expect Kshl 1906 is "Portrait - Bottom or Landscape - Left"
        expect Kshl 1906 focused
        key Tab
        expect Kshl 3 focused
        key Backtab
        expect Kshl 1906 focused
        cancel)"));
}

TEST_F(SingleChoice, ArrowKeysChooseThePositionAndReturnStoresTheOneThatHasTheFocus)
{
    // The steps to play, the button that they end on, and the code that Return then has to store.
    struct KeysCase {
        const char* keys;
        int radio;
        int code;
    };
    // The rows run 1902, 1904, 1906, 1908 and do not wrap: a fourth Down stays on 1908, and Up on
    // 1902 stays there. Right and Left move like Down and Up, so Right, Right, Left ends on 1904.
    // The arrows also reach the rows for three and four holes, though the dialog was opened for
    // two.
    const KeysCase cases[] = {
        {"", 1902, 32},
        {"key Down \n key Down", 1906, 34},
        {"key Down \n key Down \n key Down \n key Down", 1908, 35},
        {"key Down \n key Up", 1902, 32},
        {"key Up", 1902, 32},
        {"key Right \n key Right \n key Left", 1904, 33},
    };
    installEveryStapleAndPunch();
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // Without the reset, the position stored by the case before would be preselected, and 1902
        // would not start with the focus.
        settings = {};
        ASSERT_TRUE(edit(HolePunchDialog(3), Format(R"(
            expect window "2 Hole Punch"
            expect Kshl 1902 focused
            %s
            expect Kshl %d focused
            expect Kshl %d checked
            key Return)",
                                                    c.keys, c.radio, c.radio)));
        EXPECT_EQ(settings.holePunchPosition, c.code);
    }
}

TEST_F(SingleChoice, TemplateFitsItsWidestTitleOrElseItsButtons)
{
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself.
    const auto rightEdge = [](const Control& control) { return control.frame().right() + 1; };
    const FinishingChoice longRow{"Portrait - Bottom Right or Landscape - Bottom Left"_key, {}, 10};
    const FinishingChoice shortRow{"Bind"_key, {}, 11};

    ModalDialog wide(bundle, "Finishing", "Template");
    // Read before CreateFinishingDialog changes the size. The second row then adds 64 + 20 = 84 to
    // this height, while the single row of the narrow dialog adds nothing.
    const int oneRowHigh = wide.contentSize().height();
    const auto radios = CreateFinishingDialog(wide, {"Bind"_key, {}, {longRow, shortRow}});
    // The long title decides the width: its right edge and a margin of 20. The default button
    // moves out to the same margin.
    EXPECT_EQ(wide.contentSize(), QSize(rightEdge(radios[0]) + 20, oneRowHigh + 64 + 20));
    EXPECT_EQ(rightEdge(wide.defaultButton()), wide.contentSize().width() - 20);

    ModalDialog narrow(bundle, "Finishing", "Template");
    CreateFinishingDialog(narrow, {"Bind"_key, {}, {shortRow}});
    // Here the buttons decide the width. From left to right they are control 3, a gap of 40,
    // Cancel, a gap of 8 and the default button, followed by the margin of 20.
    EXPECT_EQ(narrow.cancelButton().frame().left(), rightEdge(narrow[{"Kshl", 3}]) + 40);
    EXPECT_EQ(narrow.defaultButton().frame().left(), rightEdge(narrow.cancelButton()) + 8);
    EXPECT_EQ(narrow.contentSize(), QSize(rightEdge(narrow.defaultButton()) + 20, oneRowHigh));
}

TEST_F(SingleChoice, ZFoldHalfSheet)
{
    settings = {
        .staple2Position = 10, .holePunchPosition = 32, .squareFoldEnabled = true, .trimEnabled = true};
    // The staple, the punch, the square fold and the trim set above have to be gone after OK.
    const FinishingSettings rightBind{.finishingKind = 36, .holePunchPosition = 0, .zFoldValue = 39};
    hooks["picture"] = expectPictures({"Kshl", 2002}, {"ProductionFinishing_ZFold_Half_Right.gif"});
    ASSERT_TRUE(edit(RunModalZFoldFinishingDialog, "call picture\nchoose Kshl 2000 'Right Bind'\nok"));
    EXPECT_EQ(settings, rightBind);
    // OK alone keeps the stored 39. With fresh settings, as below, it stores 38.
    ASSERT_TRUE(edit(RunModalZFoldFinishingDialog, "ok"));
    EXPECT_EQ(settings, rightBind);

    settings = {};
    ASSERT_TRUE(edit(RunModalZFoldFinishingDialog, "ok"));
    EXPECT_EQ(settings.zFoldValue, 38);
}

TEST_F(SingleChoice, CustomFinishingNeedsATextOfAtMostThirtyCharacters)
{
    // Unlike the position dialogs, this one keeps the staple that is already set.
    settings.staple1Position = 5;
    // KPDE 1 is enabled only while there is text. The paste brings 29 characters, so of the two
    // typed after it only the "a" fits, which makes 30.
    ASSERT_TRUE(edit(RunModalCustomFinishingDialog, R"(
        expect KPDE 1401 focused
        expect KPDE 1 disabled
        keys x
        expect KPDE 1 enabled
        key Backspace
        expect KPDE 1 disabled
        paste KPDE 1401 12345678901234567890123456789
        keys ab
        ok)"));
    EXPECT_EQ(settings, (FinishingSettings{.finishingKind = 22,
                                           .staple1Position = 5,
                                           .customFinishingText = "12345678901234567890123456789a"}));
}

TEST_F(SingleChoice, CoilPunchIsKeptByOKAndSwitchedOffByCancel)
{
    // The dialog refuses some papers, na-legal for one, and would then show an alert in place of
    // its buttons.
    setPaper("iso-a4");
    ASSERT_TRUE(edit(RunModalCoilPunchFinishingDialog, "ok"));
    EXPECT_EQ(settings, (FinishingSettings{.finishingKind = 58, .coilPunchPosition = 255}));
    ASSERT_TRUE(edit(RunModalCoilPunchFinishingDialog, "click KPDE 3107\nok"));
    EXPECT_EQ(settings.coilPunchPosition, 257);
    ASSERT_TRUE(edit(RunModalCoilPunchFinishingDialog, "expect KPDE 3107 checked\ncancel"));
    // Cancel does not bring back the settings from before the dialog, as it does elsewhere: the
    // stored 257 and the kind 58 are both cleared.
    EXPECT_EQ(settings, FinishingSettings());
}

TEST_F(SingleChoice, UnsuitablePaperIsRefusedWithTheSizesThatWouldDo)
{
    const std::tuple<decltype(&RunModalSquareFoldDialog), const char*, const char*> cases[] = {
        {RunModalCoilPunchFinishingDialog, "na-legal", "sizes: A4 and Letter."},
        {RunModalSquareFoldDialog, "iso-a5",
         "Square fold is available for these sizes: A4, 11 x 15”, Letter"},
        {RunModalTrimOutsideEdgeDialog, "iso-a5",
         "Trimming is available for these sizes: A4, 11 x 15”, Letter"},
    };
    const FinishingSettings before{.finishingKind = 24, .squareFoldEnabled = true, .trimEnabled = true};
    for (const auto& [dialog, paper, message] : cases) {
        setPaper(paper);
        settings = before;
        OSStatus status = noErr;
        // Closing the alert has to end the call, with no dialog opened after it. The init-capture
        // gives the lambda a variable of its own in place of the structured binding.
        EXPECT_TRUE(play(Format("expect alert '%s'\nok\nexpect closed", message),
                         [&, dialog = dialog] { status = dialog(bundle, settings); }));
        EXPECT_EQ(status, 1061109567);
        EXPECT_EQ(settings, before);
    }
}

TEST_F(SingleChoice, MissingNibChangesNothing)
{
    const FinishingSettings before{
        .finishingKind = 58, .coilPunchPosition = 257, .squareFoldEnabled = true, .trimEnabled = true};
    settings = before;
    // There are two loops because the dialogs report the missing nib in two ways, as a
    // DialogResult or as an OSStatus, and a braced list needs a single type. The settings are
    // compared once, after both.
    for (const auto dialog : {RunModal2StaplesFinishingDialog, RunModalZFoldFinishingDialog,
                              RunModalCustomFinishingDialog, RunModalAdvancedFoldFinishingDialog,
                              RunModalMultipleFinishingDialog, RunModalOffsetFinishingDialog})
        EXPECT_EQ(dialog(Bundle(), settings), DialogResult::Unavailable);
    for (const auto dialog :
         {RunModalCoilPunchFinishingDialog, RunModalSquareFoldDialog, RunModalTrimOutsideEdgeDialog})
        EXPECT_EQ(dialog(Bundle(), settings), kNibNotFoundErr);
    EXPECT_EQ(settings, before);
}

TEST_F(SingleChoice, HelpOpensTheDialogsPageExceptForTheCenterStaple)
{
    // "close" ends the help page, and "cancel" then ends the dialog beneath it.
    EXPECT_TRUE(edit(RunModal2StaplesFinishingDialog,
                     "press Help\nexpect text 'two staples along one edge'\nclose\ncancel"));
    EXPECT_TRUE(edit(RunModalCenterStapleFinishingDialog, "expect Kshl 3 hidden\ncancel"));
}

TEST_F(SingleChoice, EachDialogsHelpShowsItsOwnPage)
{
    // Coil punch, square fold and trim all accept Letter; on a paper that they refuse, no dialog
    // with a Help button would open.
    setPaper("na-letter");
    // The booklet dialogs take parameters of their own, so these wrappers supply fresh ones and
    // fit the common signature.
    const auto booklet = [](const Bundle& plugIn, FinishingSettings& finishing) {
        BookletCreationParams params;
        RunModalBookletCreationDialog(plugIn, params, finishing, Menu::create());
    };
    const auto bookletOptions = [](const Bundle& plugIn, FinishingSettings&) {
        BookletCreationParams params;
        RunModalBookletOptionsDialog(plugIn, params);
    };
    // A std::function that returns void accepts a callable with a result and drops it, so dialogs
    // that return DialogResult and OSStatus can stand in one table.
    const std::pair<std::function<void(const Bundle&, FinishingSettings&)>, const char*> cases[] = {
        {RunModal1StapleFinishingDialog, "one staple in a corner"},
        {HolePunchDialog(4), "Punches each sheet along one edge"},
        {RunModalBindFinishingDialog, "Binds each set along one edge"},
        {RunModalFoldFinishingDialog, "Folds the printed sheets"},
        {RunModalAdvancedFoldFinishingDialog, "Folds the printed sheets"},
        {RunModalZFoldFinishingDialog, "in a zigzag to half its size"},
        {RunModalCustomFinishingDialog, "set up under a name at the printer"},
        {RunModalCoilPunchFinishingDialog, "a row of holes for a coil binding"},
        {RunModalSquareFoldDialog, "Presses the spine of a folded booklet"},
        {RunModalTrimOutsideEdgeDialog, "Cuts the open edge of a folded booklet"},
        {RunModalMultipleFinishingDialog, "Combines a staple, a hole punch"},
        {RunModalOffsetFinishingDialog, "Staggers the output in the tray"},
        {booklet, "Arranges the pages two to a side"},
        {bookletOptions, "Arranges the pages two to a side"},
    };
    for (const auto& [dialog, page] : cases)
        EXPECT_TRUE(edit(dialog, Format("press Help\nexpect text '%s'\nclose\ncancel", page))) << page;
}

} // namespace
} // namespace corvane
