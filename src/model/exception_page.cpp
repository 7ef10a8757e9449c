/*
 * Converts page ranges with their own settings to and from ticket dictionaries, and merges new
 * ranges into a list without overlaps. ExceptionPageList::add appends when everything is already
 * in order. Otherwise it replays the old and then the new ranges through a map keyed by first
 * page, where cutOut clears the pages that each incoming range needs. Later ranges thus win over
 * earlier ones, also within one call.
 */
#include "model/exception_page.h"

#include "common/keys.h"
#include "model/ticket_fields.h"

namespace corvane {

ExceptionPage::ExceptionPage(const Dictionary& ticket)
    : SpecialPage(ticket), colorOptions_(DictionaryOf(ticket[page_keys::FullColorOptionsPage]))
{
    ImageShiftSetOptionsFromTicket(imageShift_, DictionaryOf(ticket[keys::ImageShiftOptionsPage]));
    ReadField(ticket[page_keys::EndPage], endPage_);
    ReadField(ticket[page_keys::SidesImaged], plex_);
    ReadField(ticket[page_keys::Antialiasing], antialiasing_);
    ReadField(ticket[page_keys::OutputColor], outputColor_);
    ReadField(ticket[page_keys::HalftoneScreen], halftoneScreen_);
    ReadField(ticket[page_keys::LightenDarken], lightenDarken_);
}

Dictionary ExceptionPage::asTicket() const
{
    Dictionary ticket = SpecialPage::asTicket();
    ticket.set(page_keys::EndPage, endPage_);
    ticket.set(keys::ImageShiftOptionsPage, ValueIfSet(ImageShiftCreateTicketFromOptions(imageShift_)));
    ticket.set(page_keys::SidesImaged, ValueIfSet(plex_));
    ticket.set(page_keys::FullColorOptionsPage, colorOptions_.asTicket());
    ticket.set(page_keys::Antialiasing, ValueIfSet(antialiasing_));
    ticket.set(page_keys::OutputColor, ValueIfSet(outputColor_));
    ticket.set(page_keys::HalftoneScreen, ValueIfSet(halftoneScreen_));
    ticket.set(page_keys::LightenDarken, ValueIfSet(lightenDarken_));
    return ticket;
}

namespace {

/// Whether each range starts after the one before it has ended, through both lists.
bool InOrderApart(const std::vector<ExceptionPage>& older, const std::vector<ExceptionPage>& newer)
{
    // Carried over from the older list to the newer one, so the seam is checked too. After 5-8, a
    // range 9-10 passes, but 8-10 fails because both hold page 8. A range that ends before it
    // starts fails as well, so a list holding one always takes the merge in add.
    std::optional<int> lastPage;
    for (const auto* list : {&older, &newer}) {
        for (const ExceptionPage& range : *list) {
            if (range.endPage() < range.startPage() || (lastPage && range.startPage() <= *lastPage))
                return false;
            lastPage = range.endPage();
        }
    }
    return true;
}

} // namespace

void ExceptionPageList::add(std::vector<ExceptionPage> ranges)
{
    // Only the incoming ranges get new IDs here; those already in the list keep theirs.
    std::ranges::for_each(ranges, giveNewID);

    // The ranges of a ticket or a file are mostly so already; they then cost no copies in a merge.
    if (InOrderApart(pages_, ranges)) {
        pages_.reserve(pages_.size() + ranges.size());
        std::ranges::move(ranges, std::back_inserter(pages_));
        return;
    }

    RangesByFirstPage merged;
    std::vector<ExceptionPage> result;
    result.reserve(pages_.size() + ranges.size());
    const auto merge = [&](ExceptionPage& range) {
        const int first = range.startPage();
        if (range.endPage() < first) {
            // A stored range may end before it starts. It is kept, but has no pages to take or to lose.
            result.push_back(std::move(range));
        } else {
            cutOut(merged, first, range.endPage());
            // cutOut has left no range starting within these pages, so the key is free and emplace
            // cannot drop the range.
            merged.emplace(first, std::move(range));
        }
    };
    std::ranges::for_each(pages_, merge);
    std::ranges::for_each(ranges, merge);

    // At this point the result holds only the backward ranges. The map's ranges follow in page
    // order, so sorting is needed only if there were some; being stable, it leaves a backward
    // range ahead of a normal one with the same first page.
    const bool needsSorting = !result.empty();
    for (auto& [first, range] : merged)
        result.push_back(std::move(range));
    if (needsSorting)
        std::ranges::stable_sort(result, {}, &ExceptionPage::startPage);
    pages_ = std::move(result);
}

// Frees the pages first to last. Cutting 4-6 out of 1-10 leaves 1-3 with the old ID and 7-10 with
// a new one; cutting them out of 4-10 leaves 7-10, which keeps the old ID as the only remainder.
void ExceptionPageList::cutOut(RangesByFirstPage& ranges, int first, int last)
{
    auto range = ranges.lower_bound(first);
    // The ranges do not overlap, so of those starting before first, only the nearest can reach
    // into the pages.
    if (range != ranges.begin() && std::prev(range)->second.endPage() >= first)
        --range;

    while (range != ranges.end() && range->first <= last) {
        ExceptionPage& old = range->second;
        const bool keepsHead = old.startPage() < first;
        if (old.endPage() > last) {
            // The tail is copied before the head is shortened, while old still has its original
            // last page. Inserting into a map leaves both old and the iterator valid, and the loop
            // then stops at the tail, which starts after last.
            ExceptionPage& tail = ranges.emplace(last + 1, old).first->second;
            tail.setStartPage(last + 1);
            if (keepsHead)
                giveNewID(tail);
        }
        if (keepsHead) {
            old.setEndPage(first - 1);
            ++range;
        } else {
            range = ranges.erase(range);
        }
    }
}

} // namespace corvane
