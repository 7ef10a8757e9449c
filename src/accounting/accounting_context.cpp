/*
 * Moves the accounting settings between an AccountingContext and the print-settings ticket. The
 * on/off settings go through one table of keys and fields, so reading and writing cover the same
 * ones. Which pair of codes reaches the ticket depends on whether the job prompts, and identifiers
 * are cut to the same byte limit both ways.
 */
#include "accounting/accounting_context.h"

#include "common/keys.h"

namespace corvane {

namespace {

constexpr int kLongestIdentifierBytes = 79;

constexpr struct {
    const char* key;
    bool AccountingContext::*field;
} kSwitches[] = {
    {keys::AccountingPrompt, &AccountingContext::promptForEveryJob},
    {keys::AccountingMaskUserID, &AccountingContext::maskUserID},
    {keys::AccountingMaskAccountID, &AccountingContext::maskAccountID},
    {keys::AccountingEnterAtDevice, &AccountingContext::enterAtDevice},
    {keys::AccountingAuxiliaryInterface, &AccountingContext::auxiliaryInterface},
};

QString ReadIdentifier(const Value& item)
{
    return CutToBytes(item.string().value_or(""), kLongestIdentifierBytes);
}

} // namespace

bool AccountingContext::isComplete(const AccountingCodes& codes) const
{
    // With kAccountingLedgero and account type 1 a user ID is enough; with type 2 or 3, or on a
    // network system, an empty account ID makes the codes incomplete.
    return !codes.userID.isEmpty() && !(needsAccountID() && codes.accountID.isEmpty());
}

void AccountingContext::setPromptMode(int mode)
{
    // Mode 1 turns all three switches off and modes 2 to 5 turn all three on, so the context does
    // not keep which of those four was chosen.
    if (TicketToUI(AccountingPromptMap, mode) > 0)
        promptForEveryJob = maskUserID = maskAccountID = mode != kPromptNever;
}

void ReadAccounting(const Ticket& ticket, AccountingContext& context)
{
    // An entry that the ticket lacks takes the initial value, not the one left in `context` by an
    // earlier read.
    const AccountingContext fresh;
    context.system = ticket[keys::AccountingSystem].integer().value_or(fresh.system);
    context.accountType = ticket[keys::AccountingAccountType].integer().value_or(fresh.accountType);
    for (const auto& [key, field] : kSwitches)
        context.*field = ticket[key].integer().value_or(fresh.*field ? 1 : 0) != 0;
    // While the job prompts, the defaults keep what they held before the read.
    if (!context.promptForEveryJob)
        context.defaults = {ReadIdentifier(ticket[keys::AccountingUserID]),
                            ReadIdentifier(ticket[keys::AccountingAccountID])};
}

void WriteAccounting(Ticket& ticket, const AccountingContext& context)
{
    // The auxiliary interface shows the prompt even with promptForEveryJob off, so the codes typed
    // there must go out instead of the defaults.
    const bool prompts = context.promptForEveryJob || (context.auxiliaryInterface && !context.enterAtDevice);
    const AccountingCodes& codes = prompts ? context.entered : context.defaults;
    const Ticket::Writer out = ticket.writer(creators::Accounting);
    out.set(keys::AccountingSystem, context.system);
    out.set(keys::AccountingUserID, CutToBytes(codes.userID, kLongestIdentifierBytes));
    out.set(keys::AccountingAccountID, CutToBytes(codes.accountID, kLongestIdentifierBytes));
    out.set(keys::AccountingAccountType, context.accountType);
    for (const auto& [key, field] : kSwitches)
        out.set(key, context.*field ? 1 : 0);
}

} // namespace corvane
