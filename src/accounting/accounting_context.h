// The accounting settings of a job, and their form in the print-settings ticket.
#pragma once

#include "common/accounting_system.h"
#include "common/setting_map.h"
#include "platform/printing.h"

namespace corvane {

/// A default group account needs no account ID.
constexpr int kDefaultGroupAccount = 1, kGeneralAccount = 2, kGroupAccount = 3;

constexpr int kPromptNever = 1, kPromptAlways = 2, kPromptForColor = 3, kPromptForFax = 4,
              kPromptForColorAndFax = 5;

inline constexpr SettingMap AccountingMap[] = {{"None"_key, kAccountingNone},
                                               {"Accounting Enabled"_key, kAccountingNetwork}};

inline constexpr SettingMap AccountingTypeMap[] = {
    {"Default Group Account"_key, kDefaultGroupAccount},
    {"General Account"_key, kGeneralAccount},
    {"Group Account"_key, kGroupAccount},
};

inline constexpr SettingMap AccountingPromptMap[] = {
    {"Do Not Prompt"_key, kPromptNever},
    {"Always Prompt"_key, kPromptAlways},
    {"Only Prompt For Color"_key, kPromptForColor},
    {"Only Prompt For Fax"_key, kPromptForFax},
    {"Only Prompt For Color and Fax"_key, kPromptForColorAndFax},
};

inline constexpr SettingRows AccountingNetworkPromptMap = SettingRows(AccountingPromptMap).first(2);

/// These say who pays, so they belong in no log line.
struct AccountingCodes {
    QString userID;
    QString accountID;
};

struct AccountingContext {
    int system = kAccountingNone;
    int accountType = kDefaultGroupAccount;
    bool promptForEveryJob = true;
    bool maskUserID = true;
    bool maskAccountID = true;
    bool auxiliaryInterface = false;
    bool enterAtDevice = false;
    /// As confirmed in the last prompt.
    AccountingCodes entered;
    AccountingCodes defaults;

    bool isLedgero() const { return system == kAccountingLedgero; }
    bool isNetwork() const { return system == kAccountingNetwork || system == kAccountingOtherNetwork; }
    /// The other network accounting counts as the network one throughout, so its default codes need an
    /// account ID too, as its prompt's OK does: otherwise a job could go out with codes the prompt refuses.
    bool needsAccountID() const
    {
        return isNetwork() || (isLedgero() && accountType != kDefaultGroupAccount);
    }
    bool isComplete(const AccountingCodes& codes) const;

    /// `mode` is a value of AccountingPromptMap.
    void setPromptMode(int mode);
};

/// The codes of the last prompt stay as they are.
void ReadAccounting(const Ticket& ticket, AccountingContext& context);
void WriteAccounting(Ticket& ticket, const AccountingContext& context);

} // namespace corvane
