/*
 * Ties the controls of a booklet window to a private copy of the parameters. The constructor sets
 * up the controls and fills them from the copy. After that a hit in the dialog reads the controls
 * into the copy and writes them back, which brings the enabled states and the preview up to date.
 * run() hands the copy to the caller on OK only. The paper is held apart in stock_, which
 * FinalizeUI() writes to the job's ticket.
 */
#include "finishing/booklet_creation_context.h"

#include "common/images.h"
#include "common/keys.h"
#include "common/localization.h"
#include "common/pde.h"
#include "model/booklet_layout.h"

namespace corvane {
namespace {

constexpr ControlID kNoFoldRadio{"KPDE", 1600};
constexpr ControlID kFoldRadio{"KPDE", 1601};
constexpr ControlID kFoldAndStapleRadio{"KPDE", 1602};
constexpr ControlID kNoLayoutRadio{"KPDE", 1603};
constexpr ControlID kLayoutRadio{"KPDE", 1604};
constexpr ControlID kOutlinesBox{"KPDE", 1605};
constexpr ControlID kNewSizePopup{"KPDE", 1607};
constexpr ControlID kPreview{"KPDE", 1608};
constexpr ControlID kGutterArrows{"KPDE", 1613};
constexpr ControlID kGutterRangeLabel{"KPDE", 1614};
constexpr ControlID kCreepArrows{"KPDE", 1617};
constexpr ControlID kCreepRangeLabel{"KPDE", 1618};
constexpr ControlID kGutterIcon{"KPDE", 1619};
constexpr ControlID kCreepIcon{"KPDE", 1620};
constexpr ControlID kSquareFoldPane{"KPDE", 1621};

constexpr int kWidestGutter = 216;
// Counted in units of the last decimal: with kCreepDecimals at 1, 10 is shown as 1.0.
constexpr int kMostCreep = 10;
constexpr int kCreepDecimals = 1;

} // namespace

BookletCreationContext::BookletCreationContext(ModalDialog& dialog, const BookletCreationParams& params,
                                               FinishingSettings* finishing)
    : dialog_(dialog), params_(params),
      gutter_(dialog[kGutterArrows], 0, kWidestGutter, SpinControl::ReturnKey::Refused),
      creep_(dialog[kCreepArrows], 0, kMostCreep, SpinControl::ReturnKey::Refused)
{
    // This must exist before WriteValuesToUI() runs below, which enables or disables it to suit
    // the fold.
    if (finishing)
        squareFoldAndTrim_.emplace(dialog, kSquareFoldPane, *finishing);
    InitializeUI(finishing && KindHasStaple(finishing->finishingKind));
    WriteValuesToUI();
}

DialogResult BookletCreationContext::run(BookletCreationParams& params)
{
    const DialogResult result = dialog_.run();
    if (result == DialogResult::Ok) {
        // A number may have been typed since the last hit, so the controls are read once more.
        ReadValuesFromUI();
        params = params_;
    }
    return result;
}

OSStatus BookletCreationContext::FinalizeUI()
{
    Ticket* ticket = GetCurrentPrintSettings();
    if (!ticket)
        return kInvalidParameterErr;
    // A window without the size pop-up leaves the job's paper untouched.
    if (sizeMenu_)
        ticket->writer(creators::PrintingManager).set(keys::JobLevelStock, stock_.asTicket());
    // A second call finds no menu, writes nothing and still returns noErr.
    sizeMenu_.reset();
    return noErr;
}

void BookletCreationContext::InitializeUI(bool stapled)
{
    folds_.add(dialog_[kNoFoldRadio], kBookletFoldNone);
    folds_.add(dialog_[kFoldRadio], kBookletFold);
    folds_.add(dialog_[kFoldAndStapleRadio], kBookletFoldAndStaple);
    // A fold switches the layout on and no fold switches it off. There is no link the other way,
    // so the user can still choose a layout without a fold.
    folds_.onChoice(
        [this](int fold) { layouts_.select(IsBookletFold(fold) ? kBookletLayoutOn : kBookletLayoutOff); });
    layouts_.add(dialog_[kNoLayoutRadio], kBookletLayoutOff);
    layouts_.add(dialog_[kLayoutRadio], kBookletLayoutOn);

    const Ticket* ticket = GetCurrentPrintSettings();
    // No ticket, or no answer about the special pages, counts as allowed. The two radio buttons
    // for no fold and no layout are not disabled, so a booklet can still be taken back.
    const bool ruledOut = stapled || (ticket && !SpecialPagesAllowBooklet(*ticket).value_or(true));
    for (const ControlID radio : {kFoldRadio, kFoldAndStapleRadio, kLayoutRadio})
        dialog_[radio].setEnabled(!ruledOut);
    // The paper is loaded before the pop-up is set up, because the menu's data points to stock_.
    if (ticket)
        stock_.fromTicket((*ticket)[keys::JobLevelStock].dictionary().value_or(Dictionary()));
    if (dialog_[kNewSizePopup])
        initializeNewSizePopup();

    const Bundle& bundle = dialog_.bundle();
    // setDecimals() does not rewrite the field, so it has to come before the constructor's
    // WriteValuesToUI(). Otherwise a creep of 5 would appear as 5 instead of 0.5.
    creep_.setDecimals(kCreepDecimals);
    SetLocalizedStaticText(bundle, "Gutter Range Label"_key, dialog_[kGutterRangeLabel], 0, kWidestGutter);
    SetLocalizedStaticText(bundle, "Creep Range Label"_key, dialog_[kCreepRangeLabel],
                           CreateLocalizedCFStringFromNumberWithDecimals(0, kCreepDecimals),
                           CreateLocalizedCFStringFromNumberWithDecimals(kMostCreep, kCreepDecimals));
    InitializeIcon(dialog_[kGutterIcon]);
    InitializeIcon(dialog_[kCreepIcon]);

    dialog_.keep(ShowPictures(dialog_[kPreview], [this] { return QStringList{BookletPicture(params_)}; }));
    // Reading comes first, since writing first would put the old parameters over what the user has
    // just chosen.
    dialog_.keep(OnHit(dialog_, [this] {
        ReadValuesFromUI();
        WriteValuesToUI();
    }));
}

void BookletCreationContext::initializeNewSizePopup()
{
    const Control popup = dialog_[kNewSizePopup];
    const StockMenuCommandEventHandlerData data{dialog_.bundle(), &stock_, DialogMode::Edit,
                                                JobContext::Page};
    sizeMenu_.emplace(popup, data, PopulateStockSizeMenu);
    SetLocalizedMenuTitle(dialog_.bundle(), "Off"_key, popup.menu(), 1);

    // The paper does not follow the pop-up when the dialog for a custom size is cancelled.
    sizeMenu_->onChange([this, popup] {
        // When the paper and the pop-up disagree, the pop-up returns to the size last read into
        // params_.
        if (stock_.size() != GetPopupButtonTicketValue(popup))
            SetPopupButtonToTicketValue(popup, params_.newPaperSize);
    });
}

void BookletCreationContext::ReadValuesFromUI()
{
    // If no button of a group is selected, the former value stays.
    params_.bookletFold = folds_.selected().value_or(params_.bookletFold);
    params_.bookletLayout = layouts_.selected().value_or(params_.bookletLayout);
    params_.drawOutlines = dialog_[kOutlinesBox].isChecked() ? kBookletOutlinesOn : kBookletOutlinesOff;
    params_.newPaperSize = GetPopupButtonTicketValue(dialog_[kNewSizePopup]);
    params_.gutter = gutter_.value();
    params_.creep = creep_.value();
}

void BookletCreationContext::WriteValuesToUI()
{
    folds_.select(params_.bookletFold);
    // The layout is selected after the fold, so that the stored layout stands whatever the choice
    // of a fold may have set.
    layouts_.select(params_.bookletLayout);
    dialog_[kOutlinesBox].setChecked(params_.drawOutlines == kBookletOutlinesOn);
    SetPopupButtonToTicketValue(dialog_[kNewSizePopup], params_.newPaperSize);
    gutter_.setValue(params_.gutter);
    creep_.setValue(params_.creep);

    // These four controls follow the layout, while square fold and trim follows the fold. A fold
    // without a layout therefore disables the four and enables square fold and trim.
    const bool laidOut = params_.bookletLayout == kBookletLayoutOn;
    dialog_[kOutlinesBox].setEnabled(laidOut);
    dialog_[kNewSizePopup].setEnabled(laidOut);
    gutter_.setEnabled(laidOut);
    creep_.setEnabled(laidOut);
    if (squareFoldAndTrim_)
        squareFoldAndTrim_->setEnabled(IsBookletFold(params_.bookletFold));
    dialog_[kPreview].redraw();
}

} // namespace corvane
