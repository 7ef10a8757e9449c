// The Accounting plug-in: its one panel, and its hold on the Print button.

#include "accounting/accounting_dialog.h"
#include "common/display_help.h"
#include "common/images.h"
#include "common/layout.h"
#include "common/panel.h"
#include "common/plugin_instance.h"
#include "common/utilities.h"
#include "platform/standard_dialogs.h"

namespace corvane {

namespace {

constexpr auto kAccountingBundleIdentifier = "com.corvane.print.pde.Accounting_clm42";

/// Any status but eventNotHandledErr keeps the print dialog from going on.
constexpr OSStatus kPrintStopped = -12345678;

constexpr ControlID kPanelView{"QVQa", 50};
constexpr ControlID kSystemPopup{"QVQa", 101};
constexpr ControlID kPicture{"QVQa", 102};
constexpr ControlID kNoAccountingMessage{"QVQa", 103};
// This check box and kDefaultCodesCheckBox show opposite states of the one switch
// promptForEveryJob.
constexpr ControlID kPromptCheckBox{"QVQa", 110};
constexpr ControlID kMaskUserIDCheckBox{"QVQa", 111};
constexpr ControlID kMaskAccountIDCheckBox{"QVQa", 112};
constexpr ControlID kDefaultCodesCheckBox{"QVQa", 120};
constexpr ControlID kUserIDLabel{"QVQa", 121};
constexpr ControlID kUserIDField{"QVQa", 122};
constexpr ControlID kAccountTypeLabel{"QVQa", 123};
constexpr ControlID kAccountTypePopup{"QVQa", 124};
constexpr ControlID kAccountIDLabel{"QVQa", 125};
constexpr ControlID kAccountIDField{"QVQa", 126};
constexpr ControlID kAuxiliaryCheckBox{"QVQa", 127};
/// This printer's nib does not have it.
constexpr ControlID kPromptModePopup{"QVQa", 201};

// Everything meets in context_: the ticket is read into it and written from it, the handlers store
// each change of a control there, and the prompt behind the Print button edits it. setControls()
// brings the view back in line with it.
class AccountingPDE : public Panel {
public:
    static constexpr OSStatus kInitializeRefusal = noErr;

    PanelDescription Prolog() override
    {
        gBundle = bundle_;
        return {.creator = "pde ",
                .kind = "com.corvane.print.pde.AccountingKind",
                .title = bundle_.localized("Accounting"_key),
                .maxH = 150,
                .maxV = 378};
    }

    OSStatus Initialize(const Control& parentPane, PrintSession& session) override
    {
        pane_ = parentPane;
        // Fills context_ from the ticket now, since Print can be pressed before the pane is first
        // opened.
        Sync(session, true);
        // Print must be seen whether or not the pane is ever opened.
        const Window window = pane_.window();
        // Both branches lead to askForCodes(), whose status decides whether the dialog goes on.
        // They differ only in the event that announces the Print button.
        if (RunningOn105OrLater())
            handlers_ += OnCommand(window, commands::OK, [this] { return askForCodes(); });
        else
            handlers_ += OnHit(window.defaultButton(), [this] { return askForCodes(); });
        return noErr;
    }

    // With `reinitialize` the ticket is read into context_ and shown; without it context_ is
    // written out. Writing asks no control for its value, because the handlers have already stored
    // each change.
    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
        if (!ticket)
            return kInvalidParameterErr;
        if (reinitialize) {
            ReadAccounting(*ticket, context_);
            setControls();
        } else {
            WriteAccounting(*ticket, context_);
        }
        return noErr;
    }

    OSStatus Open() override
    {
        // Assigned on each opening, before the early return below, because Close() clears it. This
        // panel thus answers the Help command only while it is open.
        handlersWhileOpen_ =
            OnCommand(pane_.window(), commands::PrintDialogHelp, [this] { return showHelp(); });
        // The view is built once. Later openings reuse it with its handlers, which would otherwise
        // be installed twice.
        if (view_)
            return noErr;
        const NibWindow nib(bundle_, "Accounting", "Window");
        view_ = nib[kPanelView];
        EmbedCentered(view_, pane_);
        // Comes before setControls(), which needs the items of the pop-ups and the recorded
        // frames.
        InitializeWindow();
        setControls();
        return nib.status();
    }

    OSStatus Close() override
    {
        handlersWhileOpen_.clear();
        return noErr;
    }

private:
    void InitializeWindow()
    {
        PopulatePopupButtonFromMap(bundle_, view_[kSystemPopup], AccountingMap);
        PopulatePopupButtonFromMap(bundle_, view_[kAccountTypePopup], AccountingTypeMap);
        accountKeyFilter(view_[kUserIDField]);
        accountKeyFilter(view_[kAccountIDField]);
        // Recorded before placeAccountID() first moves the two controls, so that their places in
        // the nib can be restored.
        accountIDLabelFrame_ = view_[kAccountIDLabel].frame();
        accountIDFieldFrame_ = view_[kAccountIDField].frame();

        // The picture is chosen from context_ each time it is asked for, so a change of system
        // needs only the redraw in setControls().
        handlers_ += ShowPictures(view_[kPicture], [this] {
            return QStringList{context_.system == kAccountingNone ? "Accounting-Off.gif"
                                                                  : "Accounting-On.gif"};
        });
        handlers_ += OnHit(view_, [this](const HitEvent& hit) { accountingEventHandler(hit.control); });
        // Typing updates the defaults without calling setControls(), which would set the text of
        // the field being edited.
        handlers_ += On<TextEditedEvent>(view_, [this] {
            context_.defaults = {view_[kUserIDField].text(), view_[kAccountIDField].text()};
        });
    }

    // Stores the new value of the control that was hit and then refreshes the whole view, since
    // one choice can show, hide, enable or move others.
    void accountingEventHandler(const Control& control)
    {
        const ControlID id = control.id();
        // The prompt and default-codes check boxes act as a pair of radio buttons: which one was
        // hit counts, not its state. Hitting the one already checked changes nothing, and
        // setControls() sets its mark again.
        if (id == kSystemPopup)
            context_.system = GetPopupButtonTicketValue(control);
        else if (id == kPromptCheckBox || id == kDefaultCodesCheckBox)
            context_.promptForEveryJob = id == kPromptCheckBox;
        else if (id == kMaskUserIDCheckBox)
            context_.maskUserID = control.isChecked();
        else if (id == kMaskAccountIDCheckBox)
            context_.maskAccountID = control.isChecked();
        else if (id == kAccountTypePopup)
            context_.accountType = GetPopupButtonTicketValue(control);
        else if (id == kAuxiliaryCheckBox)
            context_.auxiliaryInterface = control.isChecked();
        else if (id == kPromptModePopup)
            choosePromptMode(GetPopupButtonTicketValue(control));
        setControls();
    }

    void choosePromptMode(int mode)
    {
        // The alert only informs; the mode is applied after it in any case.
        if (mode == kPromptForColor) {
            RunAlert({.kind = AlertKind::Note,
                      .message = bundle_.localized("Header"_key),
                      .explanation = bundle_.localized("Prompt For Color Alert"_key)});
        }
        context_.setPromptMode(mode);
    }

    // Shows context_ in the view, but can also change it: the account type is reset first, and the
    // controls below depend on the result. With isLedgero() and no prompt, type 2 enables the
    // account ID and type 1 disables it.
    void setControls()
    {
        const bool isOn = context_.system != kAccountingNone;
        const bool prompts = context_.promptForEveryJob;
        // The prompt asks for the type itself.
        if (isOn && prompts)
            context_.accountType = kDefaultGroupAccount;

        // The pop-up knows only off and on, so any system but kAccountingNone shows as enabled.
        // context_.system keeps its exact value until the user picks an item.
        SetPopupButtonToTicketValue(view_[kSystemPopup], isOn ? kAccountingNetwork : kAccountingNone);
        SetPopupButtonToTicketValue(view_[kAccountTypePopup], context_.accountType);
        view_[kPromptCheckBox].setChecked(prompts);
        view_[kDefaultCodesCheckBox].setChecked(!prompts);
        view_[kMaskUserIDCheckBox].setChecked(context_.maskUserID);
        view_[kMaskAccountIDCheckBox].setChecked(context_.maskAccountID);
        view_[kAuxiliaryCheckBox].setChecked(context_.auxiliaryInterface);
        view_[kUserIDField].setText(context_.defaults.userID);
        view_[kAccountIDField].setText(context_.defaults.accountID);
        view_[kPicture].redraw();

        set(&Control::setVisible, !isOn, {kNoAccountingMessage});
        set(&Control::setVisible, isOn,
            {kPromptCheckBox, kMaskUserIDCheckBox, kMaskAccountIDCheckBox, kDefaultCodesCheckBox,
             kUserIDLabel, kUserIDField, kAccountIDLabel, kAccountIDField});
        set(&Control::setVisible, context_.isLedgero(),
            {kAccountTypeLabel, kAccountTypePopup, kAuxiliaryCheckBox});
        set(&Control::setEnabled, prompts, {kMaskUserIDCheckBox, kMaskAccountIDCheckBox});
        set(&Control::setEnabled, !prompts,
            {kUserIDLabel, kUserIDField, kAccountTypeLabel, kAccountTypePopup});
        set(&Control::setEnabled, !prompts && context_.needsAccountID(), {kAccountIDLabel, kAccountIDField});
        placeAccountID();
    }

    void set(void (Control::*setter)(bool) const, bool on, std::initializer_list<ControlID> controls) const
    {
        for (const ControlID control : controls)
            (view_[control].*setter)(on);
    }

    /// Without an account type, the account ID moves up into its row.
    void placeAccountID() const
    {
        constexpr int kLabelToField = 8;
        // Starts from the frames in the nib rather than the current ones, so repeated calls do not
        // add up and the controls return to their places once isLedgero() holds.
        QRect label = accountIDLabelFrame_, field = accountIDFieldFrame_;
        if (!context_.isLedgero()) {
            // The field moves only vertically. If the row of the account type starts at 100 and
            // the label is 16 high, the field goes to 100 + 16 + 8 = 124.
            label.moveTopLeft(view_[kAccountTypeLabel].frame().topLeft());
            field.moveTop(label.y() + label.height() + kLabelToField);
        }
        view_[kAccountIDLabel].setFrame(label);
        view_[kAccountIDField].setFrame(field);
    }

    // Answers the Print button. eventNotHandledErr lets the dialog carry on with the print, and
    // kPrintStopped holds it back.
    OSStatus askForCodes()
    {
        // Also covers a second press after the codes were left to the device: the system is then
        // kAccountingNone, and no prompt appears.
        if (context_.system == kAccountingNone)
            return eventNotHandledErr;
        const DialogResult result = RunModalAccountingDialog(bundle_, context_, [this] { showHelp(); });
        // Entering the codes at the device turns accounting off, and the dialog stays if the print then
        // fails.
        if (context_.system == kAccountingNone)
            setControls();
        // Any result other than Ok stops the print, whether from a closed prompt or from
        // incomplete defaults.
        return result == DialogResult::Ok ? eventNotHandledErr : kPrintStopped;
    }

    /// The page is in Panteo's book, so there is none without Panteo.
    OSStatus showHelp() const
    {
        const auto panteo = pane_.window().defaultButton().property<Bundle>(kPanteoBundleProperty);
        return panteo ? DisplayHelp(*panteo, "Mac_topics/M_accounting_dialog.htm") : paramErr;
    }

    // Has to stay above images_, whose initializer asks it for the resource path; members are
    // initialized in the order of their declaration.
    const Bundle bundle_ = Bundle::withIdentifier(kAccountingBundleIdentifier);
    const ImageImportManager images_{bundle_.resourcePath()};
    AccountingContext context_;
    Control pane_;
    // Null until the first Open(), which uses this to tell whether the view has been built.
    Control view_;
    /// Where the nib has them.
    QRect accountIDLabelFrame_;
    QRect accountIDFieldFrame_;
    // These last as long as the panel, unlike the ones below, which Close() removes. Declared
    // last, both sets are destroyed before the context and controls that their lambdas use.
    EventHandlers handlers_;
    EventHandlers handlersWhileOpen_;
};

} // namespace

// `typeID` is dereferenced at once, so it must not be null.
PLUGIN_EXPORT IUnknown* AccountingPluginFactory(const QUuid* typeID)
{
    constexpr QUuid kFactoryID{0xE9970FC3, 0x9197, 0x4F21, 0x8E, 0x24, 0x47, 0xC9, 0x29, 0x82, 0x75, 0x33};
    return CreatePlugInInstance(*typeID, kFactoryID, kPanelTable<AccountingPDE>);
}

} // namespace corvane
