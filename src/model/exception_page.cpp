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

void ExceptionPageList::add(std::vector<ExceptionPage> ranges)
{
    std::ranges::for_each(ranges, giveNewID);

    RangesByFirstPage merged;
    std::vector<ExceptionPage> result;
    const auto merge = [&](ExceptionPage& range) {
        const int first = range.startPage();
        if (range.endPage() < first) {
            // A stored range may end before it starts. It is kept, but has no pages to take or to lose.
            result.push_back(std::move(range));
        } else {
            cutOut(merged, first, range.endPage());
            merged.emplace(first, std::move(range));
        }
    };
    std::ranges::for_each(pages_, merge);
    std::ranges::for_each(ranges, merge);

    const bool needsSorting = !result.empty();
    for (auto& [first, range] : merged)
        result.push_back(std::move(range));
    if (needsSorting)
        std::ranges::stable_sort(result, {}, &ExceptionPage::startPage);
    pages_ = std::move(result);
}

void ExceptionPageList::cutOut(RangesByFirstPage& ranges, int first, int last)
{
    auto range = ranges.lower_bound(first);
    if (range != ranges.begin() && std::prev(range)->second.endPage() >= first)
        --range;

    while (range != ranges.end() && range->first <= last) {
        ExceptionPage& old = range->second;
        const bool keepsHead = old.startPage() < first;
        if (old.endPage() > last) {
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
