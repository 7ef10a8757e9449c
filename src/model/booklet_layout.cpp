/*
 * Reads and writes the booklet items of a ticket and keeps them consistent with its two-sided
 * printing. SetBookletLayout saves the two-sided value in the process-wide gSavedDuplexValue when
 * the layout goes on and restores it through WriteDuplex when it goes off. WriteBookletLayout
 * calls it first and then writes the details, which ReadBookletLayout reads back. The details
 * count only while the layout is on: both functions leave them untouched otherwise.
 */
#include "model/booklet_layout.h"

#include "common/keys.h"
#include "common/ppd.h"
#include "common/setting_maps.h"
#include "model/special_page.h"
#include "model/stock.h"

namespace corvane {
namespace {

bool IsDuplexValue(int value)
{
    return PPDChoiceForTicketValue(ppd_keywords::Duplex, value).has_value();
}

/// PMDuplexing comes first because it follows the two-sided pop-up at once, and the PPD's choice only later.
int CurrentDuplex(const Ticket& ticket)
{
    if (const auto duplex = ticket[keys::PMDuplexing].integer(); duplex && IsDuplexValue(*duplex))
        return *duplex;
    return PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), ticket, ppd_keywords::Duplex)
        .value_or(kUnknownPPDChoice);
}

// Changes the size inside the job's existing stock and records in BookletForceNewSize whether the
// booklet asked for it. Without a stock neither item is written.
void WritePaperSize(Ticket& ticket, int paperSize)
{
    std::optional<Dictionary> stock = ticket[keys::JobLevelStock].dictionary();
    if (!stock)
        return;
    const bool forced = paperSize != kPrinterDefaultValue;
    stock->set(stock_keys::Size, forced ? Value(paperSize) : Value());
    // The stock goes back under the creator that it already has, while the flag has a fixed one.
    ticket.writer(ticket.creatorOf(keys::JobLevelStock)).set(keys::JobLevelStock, *stock);
    ticket.writer(creators::K).set(keys::BookletForceNewSize, forced);
}

} // namespace

bool HasBookletLayout(const Ticket& ticket)
{
    return ticket[keys::BookletLayout].boolean().value_or(false);
}

std::optional<bool> SpecialPagesAllowBooklet(const Ticket& ticket)
{
    // The order of the keys matters. With an empty ExceptionList and two entries in InsertList the
    // answer is nullopt, because the loop ends at the first list it finds. With no list at all the
    // answer is true.
    for (const QString key : {keys::ExceptionList, keys::InsertList, keys::FrontCover, keys::BackCover}) {
        const std::optional<Array> pages = ticket[key].array();
        if (!pages)
            continue;
        if (key == keys::FrontCover)
            return true;
        return pages->isEmpty() ? std::nullopt : std::optional(false);
    }
    return true;
}

void SetBookletLayout(Ticket& ticket, bool on)
{
    const bool wasOn = HasBookletLayout(ticket);
    // Only a real change of state saves or restores. Turning the layout on twice therefore keeps
    // the first saved value, and a two-sided value forced for the booklet in between does not
    // replace it.
    if (on && !wasOn)
        gSavedDuplexValue = CurrentDuplex(ticket);
    else if (!on && wasOn && IsDuplexValue(gSavedDuplexValue))
        WriteDuplex(ticket, gSavedDuplexValue);
    ticket.writer(creators::PrintingManager).set(keys::BookletLayout, on);
}

void WriteDuplex(Ticket& ticket, int duplex)
{
    // A value for which the PPD has no choice leaves the PPD's choice as it was, but still goes
    // into both ticket items below.
    if (const auto choice = PPDChoiceForTicketValue(ppd_keywords::Duplex, duplex))
        PPDSetCurrentChoice(ticket, ppd_keywords::Duplex, *choice);
    const auto writer = ticket.writer(creators::PrintingManager);
    writer.set(keys::PMDuplexing, duplex);
    writer.set(keys::FinishingDuplex, duplex);
}

void ReadBookletLayout(const Ticket& ticket, FinishingSettings& settings)
{
    const bool on = HasBookletLayout(ticket);
    settings.bookletLayout = on ? kBookletLayoutOn : kBookletLayoutOff;
    if (!on)
        return;

    settings.bookletDrawOutlines = ticket[keys::BookletDrawOutlines].integer().value_or(kBookletOutlinesOff);
    settings.gutter = ticket[keys::Gutter].integer().value_or(kDefaultGutter);
    settings.creep = ticket[keys::Creep].integer().value_or(kDefaultCreep);
    const auto stock = ticket[keys::JobLevelStock].dictionary();
    if (!stock)
        return;
    // Without a size, another panel has switched it off; the earlier one must not come back at the next
    // write.
    const std::optional<int> size = (*stock)[stock_keys::Size].integer();
    // A size without the flag is the stock's own, not one forced for the booklet, so the setting
    // keeps its value. A missing size resets it to kPrinterDefaultValue, whatever the flag says.
    if (!size || ticket[keys::BookletForceNewSize].boolean().value_or(false))
        settings.bookletPaperSize = size.value_or(kPrinterDefaultValue);
}

void WriteBookletLayout(Ticket& ticket, const FinishingSettings& settings)
{
    const bool on = settings.bookletLayout == kBookletLayoutOn;
    // Has to come before any forcing of two-sided printing, since it reads the value to remember
    // from the ticket.
    SetBookletLayout(ticket, on);
    if (!on)
        return;

    ticket.writer(creators::PrintingManager).set(keys::BookletDrawOutlines, settings.bookletDrawOutlines);
    WritePaperSize(ticket, settings.bookletPaperSize);
    ticket.writer(creators::K).set(keys::Gutter, settings.gutter);
    ticket.writer(creators::K).set(keys::Creep, settings.creep);
}

void RemoveEqualBackCover(Ticket& ticket)
{
    const auto front = ticket[keys::FrontCover].dictionary();
    const auto back = ticket[keys::BackCover].dictionary();
    // The covers are compared as Cover objects, not as raw dictionaries. If either is missing,
    // nothing is removed.
    if (front && back && Cover(*front) == Cover(*back))
        ticket.writer(creators::PrintingManager).remove(keys::BackCover);
}

void SettleBookletDuplexing(Ticket& ticket)
{
    // Only PMDuplexing is changed; FinishingDuplex and the PPD's choice keep what the panels
    // wrote.
    if (HasBookletLayout(ticket))
        ticket.writer(creators::PrintingManager).set(keys::PMDuplexing, kDuplexLong);
}

} // namespace corvane
