#include "model/special_page.h"

#include "model/ticket_fields.h"

namespace corvane {

SpecialPage::SpecialPage(const Dictionary& ticket) : stock_(DictionaryOf(ticket[page_keys::Stock]))
{
    ReadField(ticket[page_keys::StartPage], startPage_);
}

Dictionary SpecialPage::asTicket() const
{
    return {{page_keys::StartPage, startPage_}, {page_keys::Stock, stock_.asTicket()}};
}

bool SpecialPage::operator==(const SpecialPage& other) const
{
    return startPage_ == other.startPage_ && stock_ == other.stock_;
}

void SpecialPage::takeNewID()
{
    static PageID lastID = 0;
    id_ = ++lastID;
}

Cover::Cover(const Dictionary& ticket) : SpecialPage(ticket)
{
    ReadField(ticket[page_keys::SidesImaged], sidesImaged_);
}

Dictionary Cover::asTicket() const
{
    Dictionary ticket = SpecialPage::asTicket();
    ticket.set(page_keys::SidesImaged, sidesImaged_);
    return ticket;
}

bool Cover::operator==(const Cover& other) const
{
    return sidesImaged_ == other.sidesImaged_ && stock() == other.stock();
}

Insert::Insert(const Dictionary& ticket) : SpecialPage(ticket)
{
    ReadField(ticket[page_keys::Quantity], quantity_);
}

Dictionary Insert::asTicket() const
{
    Dictionary ticket = SpecialPage::asTicket();
    ticket.set(page_keys::Quantity, quantity_);
    return ticket;
}

void InsertList::add(std::vector<Insert> inserts)
{
    std::ranges::for_each(inserts, giveNewID);
    std::ranges::stable_sort(inserts, {}, &Insert::startPage);

    // Moving inserts may have left the list out of order, which rules out std::merge.
    std::vector<Insert> merged;
    merged.reserve(pages_.size() + inserts.size());
    auto next = inserts.begin();
    for (Insert& old : pages_) {
        while (next != inserts.end() && next->startPage() < old.startPage())
            merged.push_back(std::move(*next++));
        merged.push_back(std::move(old));
    }
    std::move(next, inserts.end(), std::back_inserter(merged));
    pages_ = std::move(merged);
}

bool InsertList::canPromote(PageID insert) const
{
    return canMove(indexOfPage(insert), -1);
}

bool InsertList::canDemote(PageID insert) const
{
    return canMove(indexOfPage(insert), +1);
}

void InsertList::promote(PageID insert)
{
    move(indexOfPage(insert), -1);
}

void InsertList::demote(PageID insert)
{
    move(indexOfPage(insert), +1);
}

bool InsertList::canMove(int index, int step) const
{
    const Insert* neighbour = pageAtIndex(index + step);
    return index >= 0 && neighbour && neighbour->startPage() != kBeforeFirstPage;
}

void InsertList::move(int index, int step)
{
    if (canMove(index, step))
        std::swap(pages_[index], pages_[index + step]);
}

} // namespace corvane
