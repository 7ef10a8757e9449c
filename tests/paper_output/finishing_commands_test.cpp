// What the scenarios cannot reach: commands that no menu offers, and papers that rule a finishing out.

#include "paper_output/finishing_commands.h"

#include "support/plugin_fixture.h"

namespace corvane {
namespace {

// Runs commands and paper rules against a menu with a single item and a context that the tests
// fill in by hand. Settings carry over from one call to the next within a test, so each loop sets
// again what an earlier turn may have cleared.
class FinishingCommands : public PlugInTest {
protected:
    FinishingCommands() { menu.append({"Coil Punch", "Coil", 41}); }

    /// As if the menu's only item had sent it.
    void perform(FourCC command)
    {
        PerformFinishingCommand(bundle, {.id = command, .menu = menu, .item = 1}, menu, context);
    }

    // Changes only the type and weight of the job's paper, then lets the rules adjust both the
    // menu item and the context.
    void usePaper(int type, int gsm)
    {
        context.jobStock.setType(type);
        context.jobStock.setWeight(gsm);
        RestrictFinishingToPaper(menu, context);
    }

    const Menu menu = Menu::create();
    PaperOutputContext context;
};

TEST_F(FinishingCommands, PlainKindsClearThePositionsAndOnlyASignatureBookletKeepsItsTrim)
{
    for (const auto& [command, kind] : {std::pair<FourCC, int>{"Pdef", 0}, {"None", 1}, {"FSBM", 3}}) {
        context.staple2Position = 10;
        context.foldValue = 43;
        // These start out on, so a command that merely left them alone would fail for the kinds 0
        // and 1.
        context.squareFoldEnabled = context.trimEnabled = true;
        perform(command);
        EXPECT_EQ(context.finishingKind, kind);
        EXPECT_EQ(context.staple2Position, 0);
        EXPECT_EQ(context.foldValue, 0);
        EXPECT_EQ(context.squareFoldEnabled, kind == 3);
        EXPECT_EQ(context.trimEnabled, kind == 3);
    }
}

TEST_F(FinishingCommands, OfficeCommandsGiveUpTheBookletFoldButNotTheLayout)
{
    const struct {
        FourCC command;
        int kind, fold, staple, holes;
    } cases[] = {
        {"Stp0", 0, 1, 1, 32},  {"Fld0", 0, 41, 5, 32}, {"Bfld", 40, 41, 1, 1},
        {"Cfld", 40, 41, 1, 1}, {"Zfld", 40, 41, 1, 1},
    };
    for (const auto& [command, kind, fold, staple, holes] : cases) {
        // Assigning through the base replaces the finishing settings as a whole, so nothing from
        // the previous case survives. From here "Stp0" changes the fold from 53 to 1 and keeps the
        // holes at 32, while "Bfld" resets staple and holes to 1.
        static_cast<FinishingSettings&>(context) = {.finishingKind = 24,
                                                    .staple1Position = 5,
                                                    .foldValue = 53,
                                                    .holePunchPosition = 32,
                                                    .bookletLayout = 1};
        context.duplex = 3;
        perform(command);
        EXPECT_EQ(std::tuple(context.finishingKind, context.foldValue, context.staple1Position,
                             context.holePunchPosition),
                  std::tuple(kind, fold, staple, holes));
        // The booklet layout outlives the booklet fold, and duplex goes from 3 to 2 with each of
        // these commands.
        EXPECT_TRUE(context.isBooklet());
        EXPECT_EQ(context.duplex, 2);
    }
}

TEST_F(FinishingCommands, ThePaperDecidesOnCoilPunchSquareFoldAndTrim)
{
    installFeatures({"AdvancedPunchKey", "SquareFoldTrimmerKey"});
    // Coil punching takes 80 to 216 gsm, so 79 and 217 fail just outside; a weight left to the
    // printer passes. Labels and transparencies rule out everything, while the tab papers lose
    // only square fold and trim.
    const struct {
        int type, gsm;
        bool coil, squareFoldAndTrim;
    } cases[] = {
        {kStockTypePlain, 79, false, true},         {kStockTypePlain, 80, true, true},
        {kPrinterDefaultValue, 217, false, true},   {kPrinterDefaultValue, 216, true, true},
        {kStockTypeLabels, 90, false, false},       {kStockTypePrecutTab, kPrinterDefaultValue, true, false},
        {kStockTypeTransparency, 90, false, false}, {kPrinterDefaultValue, kPrinterDefaultValue, true, true},
        {kStockTypeFullCutTab, 90, true, false},
    };
    for (const auto& [type, gsm, coil, squareFoldAndTrim] : cases) {
        SCOPED_TRACE(qPrintable(Format("type %d, %d gsm", type, gsm)));
        context.coilPunchPosition = 255;
        context.squareFoldEnabled = context.trimEnabled = true;
        usePaper(type, gsm);
        EXPECT_EQ(menu.item(1).enabled, coil);
        EXPECT_EQ(context.coilPunchPosition, coil ? 255 : 0);
        EXPECT_EQ(context.squareFoldTrimAllowed, squareFoldAndTrim);
        EXPECT_EQ(context.squareFoldEnabled, squareFoldAndTrim);
        EXPECT_EQ(context.trimEnabled, squareFoldAndTrim);
    }

    installFeatures({});
    // The last case cleared the trim, so it is set again. The coil punch is still 255 only because
    // that case allowed it; a last case that ruled it out would break the check below.
    context.trimEnabled = true;
    usePaper(kStockTypeLabels, 300);
    EXPECT_TRUE(context.coilPunchPosition == 255 && context.trimEnabled) << "no such finisher, no such rule";
}

TEST_F(FinishingCommands, ACoilPunchThatThePaperRuledOutDoesNotComeBack)
{
    installFeatures({"AdvancedPunchKey"});
    context.finishingKind = 58;
    usePaper(kStockTypePlain, 90);
    usePaper(kStockTypePlain, 300);
    // The kind is still 58 while the heavy paper is in use; the loss shows only once a paper
    // allows the punch again. All three papers are therefore needed, in this order.
    EXPECT_EQ(context.finishingKind, 58);
    usePaper(kStockTypePlain, 90);
    EXPECT_EQ(context.finishingKind, 0);
}

TEST_F(FinishingCommands, ChangeMenuItemStateReachesEveryItemWithTheValue)
{
    const NibWindow window(bundle, "Paper_Output", "Panel");
    const Control popup = window[{"KPDE", 126}];
    for (const int value : {4, 5, 4})
        popup.menu().append({.text = "Tray", .value = value});
    // The 3 is not the number of items changed: only the first and third have the value 4, and the
    // second stays enabled.
    EXPECT_EQ(changeMenuItemState(popup, 4, false), 3);
    for (int item = 1; item <= 3; ++item)
        EXPECT_EQ(popup.menu().item(item).enabled, item == 2);
}

} // namespace
} // namespace corvane
