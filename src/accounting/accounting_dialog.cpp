/*
 * Settles the accounting codes of a job before it prints, either by checking the stored defaults
 * or by running a modal prompt. The prompt works on its own copy of the context and copies it back
 * only on OK, so cancelling leaves the caller's context as it was. Each change in the window runs
 * one method that decides which controls and whether OK are enabled. The character filter for the
 * identifier fields is shared with the panel.
 */
#include "accounting/accounting_dialog.h"

#include "common/images.h"
#include "common/input_limiter.h"
#include "platform/standard_dialogs.h"

namespace corvane {

namespace {

constexpr ControlID kAlertIcon{"QVQa", 51};
constexpr ControlID kUserIDLabel{"QVQa", 500};
constexpr ControlID kUserIDField{"QVQa", 501};
constexpr ControlID kAccountIDLabel{"QVQa", 502};
constexpr ControlID kAccountIDField{"QVQa", 503};
constexpr ControlID kAccountTypeLabel{"QVQa", 504};
constexpr ControlID kAccountTypePopup{"QVQa", 505};
constexpr ControlID kEnterAtDeviceRadio{"QVQa", 600};
constexpr ControlID kEnterAtDeviceNote{"QVQa", 601};
constexpr ControlID kEnterNowRadio{"QVQa", 602};

/// How much of a prompted identifier the printer reads.
constexpr int kLedgeroIdentifierBytes = 12, kNetworkIdentifierBytes = 64;

// Both switches of the context choose the window, so a control found in one window may be missing
// from another; the constructor tests for the device radio button for that reason.
ModalDialog LoadPromptWindow(const Bundle& bundle, const AccountingContext& context)
{
    if (context.auxiliaryInterface)
        return context.isLedgero() ? ModalDialog(bundle, "Accounting", "ZVI Ledgero")
                                   : ModalDialog(bundle, "Accounting", "ZVI");
    return context.isLedgero() ? ModalDialog(bundle, "Accounting", "Ledgero")
                               : ModalDialog(bundle, "Accounting", "Accounting");
}

// The handlers capture `this`, so a Prompt has to stay where it was constructed until run() has
// returned.
class Prompt {
public:
    Prompt(const Bundle& bundle, const AccountingContext& context, const std::function<void()>& showHelp)
        : dialog_(LoadPromptWindow(bundle, context)), edited_(context)
    {
        // Where the window does not offer it, a choice left over from an earlier job would drop the typed
        // codes.
        if (!dialog_[kEnterAtDeviceRadio])
            edited_.enterAtDevice = false;
        // The fields start with the defaults, not with the codes entered for the previous job.
        setUpField(kUserIDField, context.defaults.userID, context.maskUserID);
        setUpField(kAccountIDField, context.defaults.accountID, context.maskAccountID);
        PopulatePopupButtonFromMap(bundle, dialog_[kAccountTypePopup], AccountingTypeMap);
        SetPopupButtonToTicketValue(dialog_[kAccountTypePopup], context.accountType);

        dialog_.onCommand(commands::Help, showHelp);
        // The account type decides whether an account ID is needed, so the fields and OK are
        // worked out again after each choice.
        dialog_.onHit(kAccountTypePopup, [this] {
            edited_.accountType = GetPopupButtonTicketValue(dialog_[kAccountTypePopup]);
            setAccountingPromptControls();
        });
        for (const ControlID radio : {kEnterAtDeviceRadio, kEnterNowRadio}) {
            dialog_.onHit(radio, [this, radio] {
                edited_.enterAtDevice = radio == kEnterAtDeviceRadio;
                setAccountingPromptControls();
            });
        }
        dialog_.keep(On<TextEditedEvent>(dialog_, [this] { setAccountingPromptControls(); }));

        // The auxiliary interface of a network system may supply the codes, so that window starts with OK
        // enabled.
        if (!context.auxiliaryInterface || context.isLedgero())
            setAccountingPromptControls();
        dialog_[kUserIDField].focus();
    }

    DialogResult run(AccountingContext& context)
    {
        const DialogResult result = dialog_.run();
        if (result != DialogResult::Ok)
            return result;
        // The whole copy goes back first, because it still carries the previous `entered` codes
        // and would overwrite new ones.
        context = edited_;
        // Taken before the system may become kAccountingNone below, after which isLedgero() would
        // be false and the limit 64 instead of 12.
        const int bytes = context.isLedgero() ? kLedgeroIdentifierBytes : kNetworkIdentifierBytes;
        if (context.enterAtDevice)
            context.system = kAccountingNone;
        else
            context.entered = {CutToBytes(typedCodes().userID, bytes),
                               CutToBytes(typedCodes().accountID, bytes)};
        return result;
    }

private:
    void setUpField(ControlID id, const QString& text, bool masked) const
    {
        dialog_[id].setMasked(masked);
        dialog_[id].setText(text);
        accountKeyFilter(dialog_[id]);
    }

    AccountingCodes typedCodes() const
    {
        return {dialog_[kUserIDField].text(), dialog_[kAccountIDField].text()};
    }

    // OK needs either entry at the device or complete codes. With isLedgero() and account type 2,
    // a user ID alone leaves OK disabled; switching to type 1 enables it and disables the account
    // ID field. On other systems only OK changes here.
    void setAccountingPromptControls() const
    {
        const bool atDevice = edited_.enterAtDevice;
        if (edited_.isLedgero()) {
            dialog_[kEnterAtDeviceRadio].setChecked(atDevice);
            dialog_[kEnterNowRadio].setChecked(!atDevice);
            dialog_[kEnterAtDeviceNote].setEnabled(atDevice);
            for (const ControlID control : {kUserIDLabel, kUserIDField, kAccountTypeLabel, kAccountTypePopup})
                dialog_[control].setEnabled(!atDevice);
            for (const ControlID control : {kAccountIDLabel, kAccountIDField})
                dialog_[control].setEnabled(!atDevice && edited_.needsAccountID());
        }
        dialog_.defaultButton().setEnabled(atDevice || edited_.isComplete(typedCodes()));
    }

    ModalDialog dialog_;
    AccountingContext edited_;
};

// Stands in for the prompt when the job uses its defaults. Incomplete defaults bring up an alert
// and stop the print.
DialogResult CheckDefaultCodes(const Bundle& bundle, AccountingContext& context)
{
    if (context.isComplete(context.defaults)) {
        context.entered.userID = context.defaults.userID;
        // For a default group account, entered.accountID keeps its earlier value. The ticket does
        // not depend on it, since WriteAccounting takes the defaults while both the prompt and the
        // auxiliary interface are off.
        if (context.accountType != kDefaultGroupAccount)
            context.entered.accountID = context.defaults.accountID;
        return DialogResult::Ok;
    }
    ModalDialog alert(bundle, "Accounting", "Alert");
    alert.keep(ShowPictures(alert[kAlertIcon], [] { return QStringList{"ErrorIcon.gif"}; }));
    // However it is closed, the codes are still incomplete.
    alert.run();
    return DialogResult::Cancel;
}

} // namespace

DialogResult RunModalAccountingDialog(const Bundle& bundle, AccountingContext& context,
                                      const std::function<void()>& showHelp)
{
    // Either switch alone is enough to bring up the prompt.
    if (!context.promptForEveryJob && !context.auxiliaryInterface)
        return CheckDefaultCodes(bundle, context);
    const DialogResult result = Prompt(bundle, context, showHelp).run(context);
    // Only a cancelled prompt gets this alert; CheckDefaultCodes has already shown its own when it
    // returns Cancel.
    if (result == DialogResult::Cancel)
        RunAlert({.kind = AlertKind::Stop, .message = bundle.localized("Cancel Alert"_key)});
    return result;
}

void accountKeyFilter(const Control& field)
{
    // This is looser than the 12 bytes kept for kAccountingLedgero, so a text of 20 letters fits
    // the field and is still cut when the prompt is confirmed.
    constexpr int kLongestIdentifier = 32;
    LimitInputLengthAndCharacters(field, 0, kLongestIdentifier,
                                  [](QChar c) { return !QStringView(u"\",':;/\\|{}[]><?").contains(c); });
}

} // namespace corvane
