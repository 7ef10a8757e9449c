/*
 * Carries out the commands of the finishing menu on the job's settings and keeps choices that
 * exclude each other apart. PerformFinishingCommand finds the command in one of two tables or in
 * its chain of branches, which open a dialog, change the settings directly or do both. The small
 * helpers at the top each give up one group of settings, so that a new choice can clear what it
 * cannot be combined with. Separately, RestrictFinishingToPaper withdraws finishings that the
 * job's stock rules out, and it reads the menu's present state to do so.
 */
#include "paper_output/finishing_commands.h"

#include "common/features.h"
#include "common/installed_options.h"
#include "common/pde.h"
#include "finishing/booklet_creation_dialog.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/finishing_menu.h"
#include "model/booklet_layout.h"

#include <map>

namespace corvane {

namespace {

/// The commands that only open a dialog.
const std::map<FourCC, DialogResult (*)(const Bundle&, FinishingSettings&)> kFinishingDialogs = {
    {commands::OneStaple, RunModal1StapleFinishingDialog},
    {commands::TwoStaples, RunModal2StaplesFinishingDialog},
    {commands::CenterStaple, RunModalCenterStapleFinishingDialog},
    {commands::Bind, RunModalBindFinishingDialog},
    {commands::ZFoldHalfSheet, RunModalZFoldFinishingDialog},
    {commands::CustomFinishing, RunModalCustomFinishingDialog},
    {commands::MultipleFinishing, RunModalMultipleFinishingDialog},
};

// These commands share one dialog and differ only in the number of holes passed to it.
const std::map<FourCC, int> kHolePunches = {
    {commands::TwoHolePunch, kTwoHoles},
    {commands::ThreeHolePunch, kThreeHoles},
    {commands::FourHolePunch, kFourHoles},
};

// For kinds that need no further details. Positions left from an earlier finishing are cleared,
// and square fold and trim survive only for the signature booklet.
void SetPlainKind(FinishingSettings& finishing, FinishingKind kind)
{
    finishing.finishingKind = kind;
    finishing.clearPositions();
    if (kind != kFinishingSignatureBooklet)
        finishing.turnOffSquareFoldAndTrim();
}

// Kind and fold are reset together, so that neither a fold kind without a fold nor a fold without
// its kind is left behind.
void GiveUpFold(FinishingSettings& finishing)
{
    finishing.finishingKind = kFinishingPrinterDefault;
    finishing.foldValue = kPositionOff;
}

/// Folded sheets cannot be stacked with an offset.
void GiveUpOffset(FinishingSettings& finishing)
{
    finishing.offsetSubsetEnabled = false;
    finishing.offsetPagesPerSubset = 0;
    finishing.offsetMode = kOffsetPrinterDefault;
}

// Leaves the finishing kind alone; both callers set it themselves. The centre staple is not among
// these positions, so TakeBookletFold clears it separately.
void TurnOffStaplesAndHoles(FinishingSettings& finishing)
{
    finishing.staple1Position = finishing.staple2Position = kPositionOff;
    finishing.holePunchPosition = finishing.holePunchCount = kPositionOff;
}

void ChooseCoilPunch(const Bundle& bundle, FinishingSettings& finishing)
{
    if (RunModalCoilPunchFinishingDialog(bundle, finishing) != noErr)
        return;
    if (finishing.coilPunchPosition == kCoilPunchLeft || finishing.coilPunchPosition == kCoilPunchRight) {
        finishing.finishingKind = kFinishingCoilPunch;
        finishing.turnOffSquareFoldAndTrim();
    }
}

void ChooseFold(const Bundle& bundle, FinishingSettings& finishing)
{
    RunModalAdvancedFoldFinishingDialog(bundle, finishing);
    // The kind found after the dialog decides, not the dialog's result, so an offset is also
    // cleared when an advanced fold was already in force.
    if (finishing.finishingKind == kFinishingAdvancedFold)
        GiveUpOffset(finishing);
}

void ChooseOffset(const Bundle& bundle, FinishingSettings& finishing)
{
    // Only an offset that OK confirms gives up a fold; Cancel leaves the finishing as it was, fold and all.
    if (RunModalOffsetFinishingDialog(bundle, finishing) != DialogResult::Ok)
        return;
    if (finishing.finishingKind == kFinishingBookletFold ||
        finishing.finishingKind == kFinishingAdvancedFold) {
        GiveUpFold(finishing);
        finishing.turnOffSquareFoldAndTrim();
    }
}

/// For a menu whose items carry the folds themselves.
void TakeFoldOfItem(const CommandEvent& command, PaperOutputContext& context)
{
    if (command.id != commands::NoFold) {
        context.finishingKind = kFinishingAdvancedFold;
        TurnOffStaplesAndHoles(context);
    }
    // This has to come before the new fold is stored: if a booklet fold is in force,
    // UnselectBooklet resets the fold value and would wipe out the item's. For a real fold the
    // kind has already changed above, so only the duplex setting is affected.
    UnselectBooklet(context);
    context.foldValue = command.itemValue();
}

// Slip sheets and pads exclude each other. Turning slip sheets on turns pads off, and ChoosePads
// does the reverse, but turning either off does not bring the other back.
void ToggleSlipSheets(PaperOutputContext& context)
{
    context.slipSheet = context.slipSheet == kSlipSheetOn ? kSlipSheetOff : kSlipSheetOn;
    if (context.slipSheet == kSlipSheetOn)
        context.pads.enabled = false;
}

void ChoosePads(const Bundle& bundle, PaperOutputContext& context)
{
    // The dialog edits a copy. If pads come back disabled, only that flag is taken over, and the
    // context keeps its earlier pad settings for the next time.
    PadPrintCreationParam chosen = context.pads;
    RunModalPadPrintDialog(bundle, chosen, context.padStock);
    context.pads.enabled = chosen.enabled;
    if (chosen.enabled) {
        context.pads = chosen;
        context.slipSheet = kSlipSheetOff;
    }
}

/// The ticket learns of it at once, since other dialogs look there.
void SwitchBookletLayout(int bookletLayout, PaperOutputContext& context)
{
    // Read before the layout changes, because only the step from no booklet to a booklet may write
    // the duplex setting. A change from one booklet layout to another must not overwrite the value
    // saved at that step.
    const bool wasBooklet = context.isBooklet();
    context.bookletLayout = bookletLayout;
    // Without a ticket the context still has the new layout, but nothing is written and the
    // system's duplex setting is not followed.
    Ticket* ticket = GetCurrentPrintSettings();
    if (!ticket)
        return;
    // What the pop-up shows is what is given back when the booklet is turned off.
    if (context.isBooklet() && !wasBooklet)
        WriteDuplex(*ticket, context.duplex);
    SetBookletLayout(*ticket, context.isBooklet());
    FollowSystemDuplex(*ticket, context);
}

// Sorts the dialog's answer into three cases. A booklet fold takes over and clears staples, holes,
// binding, Z-fold and offset. If the answer is no booklet fold but one was in force, kind and fold
// are both reset: kFinishingBookletFold becomes kFinishingPrinterDefault with kPositionOff.
// Otherwise the answer is stored as the fold, except that an advanced fold with a code of its own
// stays untouched.
void TakeBookletFold(int bookletFold, FinishingSettings& finishing)
{
    if (IsBookletFold(bookletFold)) {
        finishing.finishingKind = kFinishingBookletFold;
        finishing.foldValue = bookletFold;
        TurnOffStaplesAndHoles(finishing);
        finishing.centerStaplePosition = finishing.bindPosition = finishing.zFoldValue = kPositionOff;
        GiveUpOffset(finishing);
    } else if (finishing.finishingKind == kFinishingBookletFold || IsBookletFold(finishing.foldValue)) {
        // The booklet fold that the dialog showed is given up with its kind, so that no booklet-fold kind
        // stays without a fold. An advanced fold with the booklet fold's code is among them: the dialog
        // showed it so.
        GiveUpFold(finishing);
    } else if (finishing.finishingKind != kFinishingAdvancedFold) {
        // The dialog's "None" comes back as the fold. An advanced fold in force keeps its code, though: the
        // dialog offers only the booklet folds, and its "None" says that the job is no folded booklet, not
        // that the fold chosen in the fold dialog is given up.
        finishing.foldValue = bookletFold;
    }
}

void ChooseBooklet(const Bundle& bundle, const Menu& finishingMenu, PaperOutputContext& context)
{
    // The dialog gets copies of these six values. They reach the context only after OK, and layout
    // and fold go through their own functions because other settings depend on them.
    BookletCreationParams booklet{.bookletFold = context.foldValue,
                                  .bookletLayout = context.bookletLayout,
                                  .drawOutlines = context.bookletDrawOutlines,
                                  .newPaperSize = context.bookletPaperSize,
                                  .gutter = context.gutter,
                                  .creep = context.creep};
    if (RunModalBookletCreationDialog(bundle, booklet, context, finishingMenu) != DialogResult::Ok)
        return;
    context.bookletDrawOutlines = booklet.drawOutlines;
    context.bookletPaperSize = booklet.newPaperSize;
    context.gutter = booklet.gutter;
    context.creep = booklet.creep;
    SwitchBookletLayout(booklet.bookletLayout, context);
    TakeBookletFold(booklet.bookletFold, context);
    // A booklet cannot also be made into pads, so pads are turned off and their menu item is
    // disabled. Leaving the booklet enables the item again but does not turn pads back on.
    if (context.isBooklet())
        context.pads.enabled = false;
    EnablePadsItem(finishingMenu, !context.isBooklet());
}

void RestrictCoilPunch(const Menu& finishingMenu, PaperOutputContext& context)
{
    constexpr int kLightestCoilGsm = 80, kHeaviestCoilGsm = 216;
    const int type = context.jobStock.type();
    const int weight = context.jobStock.weight();
    // Both limits are included, so 80 and 216 gsm pass while 79 and 217 do not. An unset weight
    // passes as well, since nothing is known against it.
    const bool canPunch =
        type != kStockTypeLabels && type != kStockTypeTransparency &&
        (weight == kPrinterDefaultValue || (weight >= kLightestCoilGsm && weight <= kHeaviestCoilGsm));
    const int item = finishingMenu.findCommand(commands::CoilPunch);
    // The item's enabled state still tells how the previous paper was judged, so it must be read
    // before the last line updates it. With 220 gsm the position is cleared but the kind stays. On
    // a change to 90 gsm the item is still disabled, and a coil punch kind left over from before
    // becomes the printer's default.
    if (!canPunch)
        context.coilPunchPosition = kCoilPunchNone;
    else if (!finishingMenu.item(item).enabled && context.finishingKind == kFinishingCoilPunch)
        context.finishingKind = kFinishingPrinterDefault;
    finishingMenu.setEnabled(item, canPunch);
}

void RestrictSquareFoldAndTrim(PaperOutputContext& context)
{
    const int type = context.jobStock.type();
    // The answer is kept in the context and worked out anew on each call. A paper that allows
    // square fold and trim again only lifts the ban; what was turned off stays off.
    context.squareFoldTrimAllowed = type != kStockTypeLabels && type != kStockTypeTransparency &&
                                    type != kStockTypePrecutTab && type != kStockTypeFullCutTab;
    if (!context.squareFoldTrimAllowed)
        context.turnOffSquareFoldAndTrim();
}

} // namespace

void PerformFinishingCommand(const Bundle& bundle, const CommandEvent& command, const Menu& finishingMenu,
                             PaperOutputContext& context)
{
    // The context is handed to the helpers as its FinishingSettings part where they need no more
    // than that. An id that matches neither a table nor a branch falls through without effect.
    const FourCC id = command.id;
    if (kFinishingDialogs.contains(id)) {
        kFinishingDialogs.at(id)(bundle, context);
    } else if (kHolePunches.contains(id)) {
        RunModalHolePunchFinishingDialog(bundle, kHolePunches.at(id), context);
    } else if (id == commands::FinishingPrinterDefault) {
        SetPlainKind(context, kFinishingPrinterDefault);
    } else if (id == commands::FinishingNone) {
        SetPlainKind(context, kFinishingNone);
    } else if (id == commands::SignatureBooklet) {
        SetPlainKind(context, kFinishingSignatureBooklet);
    } else if (id == commands::NoStaple) {
        // Choosing no staple also gives up a booklet fold, then clears both staple positions. The
        // finishing kind is otherwise left as it is.
        UnselectBooklet(context);
        context.staple1Position = context.staple2Position = kPositionOff;
    } else if (id == commands::CoilPunch) {
        ChooseCoilPunch(bundle, context);
    } else if (id == commands::Fold) {
        ChooseFold(bundle, context);
    } else if (id == commands::OffsetSubset) {
        ChooseOffset(bundle, context);
    } else if (id == commands::BiFold || id == commands::CFold || id == commands::ZFold ||
               id == commands::NoFold) {
        TakeFoldOfItem(command, context);
    } else if (id == commands::SlipSheets) {
        ToggleSlipSheets(context);
    } else if (id == commands::Pads) {
        ChoosePads(bundle, context);
    } else if (id == commands::BookletCreation) {
        ChooseBooklet(bundle, finishingMenu, context);
    }
}

void RestrictFinishingToPaper(const Menu& finishingMenu, PaperOutputContext& context)
{
    // Each rule applies only if its device is installed; without it the related settings and menu
    // item are not touched here.
    if (getInstalledFeature(features::AdvancedPunch))
        RestrictCoilPunch(finishingMenu, context);
    if (getInstalledFeature(features::SquareFoldTrimmer))
        RestrictSquareFoldAndTrim(context);
}

void UnselectBooklet(PaperOutputContext& context)
{
    // The duplex setting goes back to what shownDuplex reports, whether or not a fold is given up.
    // Other fold kinds are kept.
    context.duplex = context.shownDuplex();
    if (context.finishingKind == kFinishingBookletFold)
        GiveUpFold(context);
}

void EnablePadsItem(const Menu& finishingMenu, bool enabled)
{
    finishingMenu.setEnabled(finishingMenu.findCommand(commands::Pads), enabled);
}

int changeMenuItemState(const Control& control, int value, bool enabled)
{
    const Menu menu = control.menu();
    // Menu items count from 1. The loop goes on after a match, so items that share a value are
    // switched together, and a value that no item carries changes nothing.
    for (int item = 1; item <= menu.count(); ++item) {
        if (menu.item(item).value == value)
            menu.setEnabled(item, enabled);
    }
    return menu.count();
}

} // namespace corvane
