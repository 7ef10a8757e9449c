#include "advanced/advanced_context.h"

#include "common/keys.h"
#include "common/setting_maps.h"
#include "model/booklet_layout.h"
#include "model/stock.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

constexpr int kLowestSizeValue = 2;

/// Anything else, such as the printer-default value that an import writes, counts as absent, so that the
/// pop-up shows its default rather than a value none of its items has.
std::optional<int> NumberWithin(const Value& item, int lowest, int highest = std::numeric_limits<int>::max())
{
    const auto number = item.integer();
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

void WriteNewSize(Ticket& ticket, const AdvancedContext& context)
{
    std::optional<Dictionary> stock = ticket[keys::JobLevelStock].dictionary();
    if (!stock)
        return;
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    const bool isCustom = context.newSize == kStockSizeCustom;
    const bool isForced = context.newSize != kNewSizeOff;
    // Under a booklet layout a size chosen here is also marked as forced, which a chosen size otherwise is
    // not: the other panels take a booklet's size out again unless it is so marked.
    if (!isForced || HasBookletLayout(ticket))
        out.set(keys::BookletForceNewSize, isForced);
    stock->set(stock_keys::Size, isForced ? Value(context.newSize) : Value());
    // Dimensions left over from a custom size would make the paper a custom one again.
    stock->set(stock_keys::Width, isCustom ? ValueIfSet(context.newSizeWidth) : Value());
    stock->set(stock_keys::Length, isCustom ? ValueIfSet(context.newSizeLength) : Value());
    out.set(keys::JobLevelStock, *stock);
}

} // namespace

AdvancedContext ReadAdvanced(const Ticket& ticket)
{
    AdvancedContext context;
    context.bookletOrder = NumberWithin(ticket[keys::AdvancedBookletLayoutOrderStr], kBookletOrderRightToLeft,
                                        kBookletOrderLeftToRight)
                               .value_or(context.bookletOrder);
    context.rotate = NumberWithin(ticket[keys::AdvancedRotateImage180], kRotationPrinterDefault, kRotationOn)
                         .value_or(kRotationPrinterDefault) +
                     1;
    context.opiSubstitution =
        NumberWithin(ticket[keys::OPISubsitution], kOPISubstitutionPrinterDefault, kOPISubstitutionOff)
            .value_or(context.opiSubstitution);
    context.opiPrescan = NumberWithin(ticket[keys::OPIPrescan], kOPIPrescanPrinterDefault, kOPIPrescanGather)
                             .value_or(context.opiPrescan);
    context.sendTicket = ticket[keys::EmitVORN].integer() != 0;
    context.pagesSelected = NumberWithin(ticket[keys::PagesToPrintSelected], 1).has_value();
    context.pagesFrom = NumberWithin(ticket[keys::PagesToPrintFrom], 1);
    context.pagesTo = NumberWithin(ticket[keys::PagesToPrintTo], 1);

    const Dictionary stock = DictionaryOf(ticket[keys::JobLevelStock]);
    context.newSize = NumberWithin(stock[stock_keys::Size], kLowestSizeValue).value_or(kNewSizeOff);
    if (context.newSize == kStockSizeCustom) {
        ReadField(stock[stock_keys::Width], context.newSizeWidth);
        ReadField(stock[stock_keys::Length], context.newSizeLength);
    }
    return context;
}

void WriteAdvanced(Ticket& ticket, const AdvancedContext& context)
{
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    out.set(keys::AdvancedBookletLayoutOrderStr, context.bookletOrder);
    out.set(keys::AdvancedRotateImage180, context.rotate - 1);
    out.set(keys::EmitVORN, context.sendTicket ? 1 : 0);
    out.set(keys::OPISubsitution, context.opiSubstitution);
    out.set(keys::OPIPrescan, context.opiPrescan);
    out.set(keys::PagesToPrintSelected, context.pagesSelected ? 1 : 0);
    if (context.pagesFrom)
        out.set(keys::PagesToPrintFrom, *context.pagesFrom);
    if (context.pagesTo)
        out.set(keys::PagesToPrintTo, *context.pagesTo);
    WriteNewSize(ticket, context);
}

} // namespace corvane
