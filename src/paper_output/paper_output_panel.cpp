// The first panel: job type, paper, two-sided printing, output colour, finishing and destination.

#include "booklet_watermark/background_form_dialogs.h"
#include "common/control_utilities.h"
#include "common/images.h"
#include "common/keys.h"
#include "common/layout.h"
#include "common/output_pictures.h"
#include "common/panel.h"
#include "common/ppd.h"
#include "finishing/finishing_menu.h"
#include "paper/papers_in_use.h"
#include "paper/stock_library_lists.h"
#include "paper/stock_menu.h"
#include "paper_output/finishing_commands.h"
#include "paper_output/finishing_summary.h"
#include "paper_output/paper_output_pictures.h"
#include "paper_output/saved_job_dialog.h"

namespace corvane {

namespace {

constexpr ControlID kJobTypePopup{"KPDE", 102};
constexpr ControlID kJobTypeSetupButton{"KPDE", 103};
constexpr ControlID kJobTypeIcon{"KPDE", 104};
constexpr ControlID kPaperSummaryView{"KPDE", 106};
constexpr ControlID kStockMenuButton{"KPDE", 107};
constexpr ControlID kPaperIcon{"KPDE", 108};
constexpr ControlID kDuplexPopup{"KPDE", 110};
constexpr ControlID kDuplexIcon{"KPDE", 111};
constexpr ControlID kOutputColorPopup{"KPDE", 119};
constexpr ControlID kOutputColorIcon{"KPDE", 120};
constexpr ControlID kFinishingSummaryView{"KPDE", 122};
constexpr ControlID kFinishingMenuButton{"KPDE", 123};
constexpr ControlID kFinishingIcon{"KPDE", 124};
constexpr ControlID kOutputDestinationPopup{"KPDE", 126};

// An office finisher's pop-ups, which this printer's nib does not have.
constexpr ControlID kOfficeStaplePopup{"KPDE", 113};
constexpr ControlID kOfficeStapleIcon{"KPDE", 114};
constexpr ControlID kOfficeHolePunchPopup{"KPDE", 116};
constexpr ControlID kOfficeHolePunchIcon{"KPDE", 117};

/// The nib's views, from top to bottom.
constexpr ControlID kRows[] = {{"KPDE", 1000}, {"KPDE", 1001}, {"KPDE", 1002},
                               {"KPDE", 1005}, {"KPDE", 1006}, {"KPDE", 1007}};

constexpr int kSummaryFontSize = 9;
// Carried by the items of the job type pop-up. handleCommand uses it to tell a job type choice
// from a finishing command.
constexpr FourCC kJobTypeCommand = "Kjob";

constexpr SettingMap JobTypeMap[] = {
    {"Normal Print"_key, kJobTypeNormal},
    {"SavedJob"_key, kJobTypeSaved},
    {"BackgroundForms"_key, kJobTypeBackgroundForm},
};

// Depends on the numeric order of the job types: each value from kJobTypeSaved to
// kJobTypeDelayedPrint counts, so a type added between them gets the Setup button too. The
// background form lies outside that range and is tested by itself.
bool HasSetup(int jobType)
{
    return (jobType >= kJobTypeSaved && jobType <= kJobTypeDelayedPrint) || jobType == kJobTypeBackgroundForm;
}

// Keeps the panel's settings in context_, between the print-settings ticket and the controls.
// Initialize reads the ticket, Open builds the controls once, and hits and commands change
// context_ and then call showSettings, which brings the controls back in line. A later Sync writes
// context_ to the ticket. The controls are therefore a view of context_, and new code should
// change the context first and show it afterwards.
class PaperOutputPanel : public Panel {
public:
    PanelDescription Prolog() override
    {
        return {.creator = "Kshl", .kind = kPanteoKind, .title = bundle_.localized("PaperOutput"_key)};
    }

    OSStatus Initialize(const Control& parentPane, PrintSession& session) override
    {
        pane_ = parentPane;
        // The document's name is put in before the ticket is read, so that the saved job dialog
        // has a name to offer even if the job is to be saved under the document's own.
        if (const Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket))
            context_.savedJob.savedJobName =
                (*ticket)[keys::PMJobName].string().value_or(bundle_.localized("Unknown"_key));
        return Sync(session, true);
    }

    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
        if (!ticket)
            return kInvalidParameterErr;
        // The flag gives the direction: true reads the ticket into the context and replaces what
        // the panel held, false writes the context to the ticket.
        if (reinitialize) {
            const Ticket* page = GetTicketFromSession(&session, kPageFormatTicket);
            context_.orientation =
                page ? (*page)[keys::PMOrientation].integer().value_or(kPortrait) : kPortrait;
            ReadPaperOutput(*ticket, context_);
            enableFinishingItems(*ticket);
        } else {
            // Must come before the write. Otherwise a two-sided choice made elsewhere in the print
            // dialog would be overwritten with the panel's older value.
            FollowSystemDuplex(*ticket, context_);
            WritePaperOutput(*ticket, context_);
        }
        showSettings();
        return noErr;
    }

    OSStatus Open() override
    {
        // exchange sets the flag and returns its former value, so the first call goes on to build
        // the views and each later one ends here. Without this the rows would be appended to the
        // pane again.
        if (std::exchange(context_.openedOnce, true))
            return noErr;
        const NibWindow nib(bundle_, "Paper_Output", "Panel");
        int offset = 0;
        for (const ControlID row : kRows)
            AppendViewFromWindowAndUnpack(pane_, nib, row, offset);
        // The order matters: the pop-ups need their items before a picture or handler asks for
        // their values, and showSettings does nothing until setUpControls has made stockMenu_.
        setUpControls();
        setUpPictures();
        handlers_ += OnHit(pane_, [this](const HitEvent& hit) { handleHit(hit.control); });
        handlers_ += On<CommandEvent>(pane_, [this](const CommandEvent& command) { handleCommand(command); });
        // The Sync made by Initialize ran before the finishing menu was filled, so its items are
        // enabled or disabled again now that they exist.
        if (const Ticket* ticket = GetCurrentPrintSettings())
            enableFinishingItems(*ticket);
        showSettings();
        return noErr;
    }

    OSStatus Terminate(OSStatus /*status*/) override
    {
        ReleaseUserStockLibraryLists();
        return noErr;
    }

private:
    Menu finishingMenu() const { return pane_[kFinishingMenuButton].menu(); }

    void setUpControls()
    {
        PopulatePopupButtonFromMap(bundle_, pane_[kJobTypePopup], JobTypeMap, JobContext::Job,
                                   kJobTypeCommand);
        PopulatePopupButtonFromMap(bundle_, pane_[kDuplexPopup], DuplexMap);
        PopulatePopupButtonFromMap(bundle_, pane_[kOutputColorPopup], OutputColorMap);
        PPDPopulatePopupWithChoices(pane_[kOutputDestinationPopup], PPDGetCurrent(), ppd_keywords::OutputBin,
                                    Constraints::Honor);
        InitializeFinishingMenuButton(pane_[kFinishingMenuButton], bundle_);
        SetupTextViewControl(pane_[kPaperSummaryView], kSummaryFontSize);
        SetupTextViewControl(pane_[kFinishingSummaryView], kSummaryFontSize);
        // The menu button gets a pointer to jobStock and so changes the context directly, without
        // passing through handleHit. The panel must stay where it is in memory while the button
        // lives.
        stockMenu_.emplace(pane_[kStockMenuButton],
                           StockMenuCommandEventHandlerData{.bundle = bundle_,
                                                            .stock = &context_.jobStock,
                                                            .summaryView = pane_[kPaperSummaryView],
                                                            .iconControl = pane_[kPaperIcon]});
    }

    void setUpPictures()
    {
        // Hands over a function instead of a finished name, so that a redraw can ask for the
        // picture that suits the settings at that moment.
        const auto show = [this](ControlID icon, std::function<QString()> picture) {
            handlers_ +=
                ShowPictures(pane_[icon], [picture = std::move(picture)] { return QStringList{picture()}; });
        };
        show(kJobTypeIcon, [this] { return JobTypePicture(context_.jobType); });
        show(kDuplexIcon, [this] { return DuplexPicture(context_.shownDuplex()); });
        show(kOutputColorIcon, [this] { return JobColorPicture(context_.outputColor); });
        // The two office pictures follow the value of their pop-ups, whereas the others are chosen
        // from context_.
        show(kOfficeStapleIcon,
             [this] { return OfficeStaplePicture(GetPopupButtonTicketValue(pane_[kOfficeStaplePopup])); });
        show(kOfficeHolePunchIcon, [this] {
            return OfficeHolePunchPicture(GetPopupButtonTicketValue(pane_[kOfficeHolePunchPopup]));
        });
        handlers_ += ShowPictures(pane_[kFinishingIcon], [this] { return FinishingPictures(context_); });
    }

    // Pads depend on the special pages and the booklet in the ticket, staples on the booklet
    // alone. If the ticket has no boolean for the booklet layout, the staple items stay as they
    // are.
    void enableFinishingItems(const Ticket& ticket) const
    {
        EnablePadsItem(finishingMenu(), PadsAllowed(ticket));
        if (const auto booklet = ticket[keys::BookletLayout].boolean())
            EnableStapleItems(finishingMenu(), !*booklet);
    }

    void showSettings() const
    {
        // Sync can run before Open, when the pane has no controls yet. An empty stockMenu_ is the
        // sign of that.
        if (!stockMenu_)
            return;
        showValue(kJobTypePopup, context_.jobType);
        EnableDisableJobTypeSetupButton();
        stockMenu_->refresh();
        showValue(kDuplexPopup, context_.shownDuplex());
        // With a booklet the pop-up shows long edge and cannot be changed, but context_.duplex
        // keeps the user's own choice, which shows again once the booklet is off.
        pane_[kDuplexPopup].setEnabled(!context_.isBooklet());
        showValue(kOutputColorPopup, context_.outputColor);
        const int destination = context_.outputDestination;
        // Both values mean that the printer picks the tray, and both show as the automatic item.
        // Only the display is changed: a context that holds 19 still holds 19 afterwards, and that
        // is what a later write gets.
        const bool leftToPrinter = destination == kDestinationUnchosen || destination == kPrinterDefaultValue;
        showValue(kOutputDestinationPopup, leftToPrinter ? kDestinationAuto : destination);
        MarkFinishingMenu(finishingMenu(), context_);
        UpdateSummaryTextView(pane_[kFinishingSummaryView], CreateFinishingString(bundle_, context_));
        pane_.redraw();
    }

    void showValue(ControlID popup, int value) const { ShowTicketValueInPopup(bundle_, pane_[popup], value); }

    void EnableDisableJobTypeSetupButton() const
    {
        pane_[kJobTypeSetupButton].setEnabled(HasSetup(context_.jobType));
    }

    void handleHit(const Control& control)
    {
        const ControlID id = control.id();
        const int value = GetPopupButtonTicketValue(control);
        if (id == kJobTypePopup)
            context_.jobType = value;
        else if (id == kDuplexPopup)
            chooseDuplex(value);
        else if (id == kOfficeStaplePopup)
            chooseOfficeStaple(value);
        else if (id == kOfficeHolePunchPopup)
            context_.holePunchCount = value;
        else if (id == kOutputColorPopup)
            context_.outputColor = value;
        else if (id == kOutputDestinationPopup)
            context_.outputDestination = value;
        // Runs after the new value is stored and before showSettings, so that the menu, the
        // summary and the pictures show the finishing that is left after the restriction.
        RestrictFinishingToPaper(finishingMenu(), context_);
        showSettings();
        // A new job type asks for its setup at once.
        if (id == kJobTypePopup || id == kJobTypeSetupButton)
            setUpJobType();
    }

    void handleCommand(const CommandEvent& command)
    {
        // The pop-up's hit follows, and must still find the new choice.
        if (command.id == kJobTypeCommand)
            return;
        // The paper may have changed through the stock menu since the last hit, so the finishing
        // is fitted to it before the command is carried out.
        RestrictFinishingToPaper(finishingMenu(), context_);
        PerformFinishingCommand(bundle_, command, finishingMenu(), context_);
        showSettings();
    }

    // Job types without a dialog here pass through with no effect. The dialog's result is not
    // used, so cancelling it leaves the new job type chosen.
    void setUpJobType()
    {
        if (context_.jobType == kJobTypeSaved)
            RunModalSavedJobDialog(bundle_, context_.savedJob);
        else if (context_.jobType == kJobTypeBackgroundForm)
            RunModalCreateBackgroundFormSetup(bundle_, context_.backgroundFormsOptions);
    }

    void chooseDuplex(int duplex)
    {
        context_.duplex = duplex;
        Ticket* ticket = GetCurrentPrintSettings();
        // Written to the ticket at once, because the next Sync first takes over the system's
        // two-sided setting and would bring back the old value. TicketToUI gives positions that
        // count from 1, so a value that DuplexMap does not list is kept in the context but not
        // written.
        if (ticket && TicketToUI(DuplexMap, duplex) > 0)
            ticket->writer(creators::PrintingManager).set(keys::PMDuplexing, duplex);
    }

    // One pop-up feeds two fields, of which at most one is on. For example, kTwoStaplesBottom sets
    // staple1Position to kPositionOff and staple2Position to kTwoStaplesBottom.
    void chooseOfficeStaple(int position)
    {
        const bool isOne = position == kOneStapleTopLeft || position == kOneStapleBottomLeft;
        const bool isTwo = position == kTwoStaplesLeft || position == kTwoStaplesBottom;
        context_.staple1Position = isOne ? position : kPositionOff;
        context_.staple2Position = isTwo ? position : kPositionOff;
    }

    // Found among the bundles that are already open, so the bundle must have been opened before
    // the panel is made; otherwise this one is empty.
    const Bundle bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    PaperOutputContext context_;
    // Its function reads context_ whenever it is called, so it must be declared after context_ and
    // thereby be destroyed before it.
    const PaperUse jobPaper_{PaperUser::Job, [this] { return std::vector{context_.jobStock}; }};
    Control pane_;
    std::optional<StockMenuButton> stockMenu_;
    // Declared last so that it is destroyed first: the handlers use the panel's other members.
    EventHandlers handlers_;
};

} // namespace

PLUGIN_EXPORT OSStatus GetPaperOutputPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<PaperOutputPanel>(out);
}

} // namespace corvane
