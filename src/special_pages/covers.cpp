#include "special_pages/covers.h"

#include "common/keys.h"
#include "model/booklet_layout.h"
#include "model/ticket_fields.h"

#include <cstdio>

namespace corvane {

namespace {

std::optional<Cover> ReadCover(const Value& item)
{
    const auto dictionary = item.dictionary();
    return dictionary ? std::optional(Cover(*dictionary)) : std::nullopt;
}

/// False when the size is forced but the ticket has no job paper to take it from.
bool FollowForcedBookletSize(const Ticket& ticket, Cover& cover)
{
    if (!ticket[keys::BookletForceNewSize].boolean().value_or(false))
        return true;
    const auto jobStock = ticket[keys::JobLevelStock].dictionary();
    if (!jobStock)
        return false;
    if (const Stock jobPaper(*jobStock); jobPaper.size() != kPrinterDefaultValue) {
        cover.stock().setSize(jobPaper.size());
        cover.stock().setWidth(jobPaper.width());
        cover.stock().setLength(jobPaper.length());
    }
    return true;
}

} // namespace

CoverOption Covers::option() const
{
    if (front && back)
        return front == back ? kSameCovers : kDifferentCovers;
    return front ? kFrontCoverOnly : back ? kBackCoverOnly : kNoCovers;
}

void WriteCovers(Ticket& ticket, const Covers& covers)
{
    const Ticket::Writer writer = ticket.writer(creators::Print);
    writer.set(keys::FrontCover, covers.front ? covers.front->asTicket() : Value());
    writer.set(keys::BackCover, covers.back ? covers.back->asTicket() : Value());
}

void SyncCovers(Ticket& ticket, bool reinitialize, Covers& covers)
{
    if (reinitialize) {
        covers.front = ReadCover(ticket[keys::FrontCover]);
        if (covers.front && !FollowForcedBookletSize(ticket, *covers.front))
            std::puts("StockTicket is null ");
        covers.back = HasBookletLayout(ticket) ? covers.front : ReadCover(ticket[keys::BackCover]);
    } else {
        WriteCovers(ticket, covers);
        if (covers.front && frontCoverSize(ticket) == kPrinterDefaultValue &&
            !FollowForcedBookletSize(ticket, *covers.front))
            Log(" *** ERROR: StockTicket is null *** \n");
    }
}

int frontCoverSize(const Ticket& ticket)
{
    return Cover(DictionaryOf(ticket[keys::FrontCover])).stock().size();
}

} // namespace corvane
