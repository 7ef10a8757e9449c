/*
 * Keeps the covers, inserts and exceptions of a job together and moves them to and from the print
 * ticket. rows() merges the two lists for display with pointers into this object, so a caller must
 * ask again after a change.
 */
#include "special_pages/special_pages.h"

#include "common/keys.h"

namespace corvane {

bool SpecialPages::isEmpty() const
{
    return !covers.front && !covers.back && inserts.isEmpty() && exceptions.isEmpty();
}

std::vector<SpecialPageRow> SpecialPages::rows() const
{
    std::vector<SpecialPageRow> rows;
    if (covers.front)
        rows.push_back({kFrontCoverID, &*covers.front});

    auto range = exceptions.begin();
    // The merge relies on both lists being in page order. With ranges starting at 1 and 5 and
    // inserts at 2 and 5, the rows come out as range 1, insert 2, range 5, insert 5: on the same
    // page the exception goes first.
    const auto listRangesUpTo = [&](int page) {
        for (; range != exceptions.end() && range->startPage() <= page; ++range)
            rows.push_back({range->id(), &*range});
    };
    for (const Insert& insert : inserts) {
        listRangesUpTo(insert.startPage());
        rows.push_back({insert.id(), &insert});
    }
    // Lists the ranges that start after the last insert, or all of them when there are no inserts.
    listRangesUpTo(std::numeric_limits<int>::max());

    if (covers.back)
        rows.push_back({kBackCoverID, &*covers.back});
    return rows;
}

std::vector<Stock> SpecialPages::papers() const
{
    std::vector<Stock> papers;
    for (const Insert& insert : inserts)
        papers.push_back(insert.stock());
    for (const ExceptionPage& range : exceptions)
        papers.push_back(range.stock());
    for (const auto& cover : {covers.front, covers.back}) {
        if (cover)
            papers.push_back(cover->stock());
    }
    return papers;
}

void SpecialPages::remove(const QSet<PageID>& ids)
{
    if (ids.contains(kFrontCoverID))
        covers.front.reset();
    if (ids.contains(kBackCoverID))
        covers.back.reset();
    inserts.remove(ids);
    exceptions.remove(ids);
}

SpecialPages ReadSpecialPages(Ticket& ticket)
{
    SpecialPages pages;
    pages.inserts.fromTicket(ticket[keys::InsertList]);
    pages.exceptions.fromTicket(ticket[keys::ExceptionList]);
    // SyncCovers works both ways, and true stands for reading from the ticket.
    SyncCovers(ticket, true, pages.covers);
    return pages;
}

void WriteSpecialPages(Ticket& ticket, SpecialPages& pages)
{
    const Ticket::Writer writer = ticket.writer(creators::Print);
    // Both lists are written even when empty, so that deletions reach the ticket too.
    writer.set(keys::InsertList, pages.inserts.asTicket());
    writer.set(keys::ExceptionList, pages.exceptions.asTicket());
    if (!pages.isEmpty())
        writer.remove(keys::NoOfPads);
    SyncCovers(ticket, false, pages.covers);
}

} // namespace corvane
