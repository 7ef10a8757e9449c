// The pages of a job that differ from the rest: covers, inserted sheets, and the lists that hold them.
#pragma once

#include "model/stock.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace corvane {

namespace page_keys {
constexpr auto StartPage = "StartPage";
constexpr auto Stock = "Stock";
/// A cover's printed sides, or an exception's plex.
constexpr auto SidesImaged = "SidesImaged";
constexpr auto Quantity = "Quantity";
} // namespace page_keys

/// The printed sides of a cover.
constexpr int kCoverBlank = 1, kCoverPrintSide1 = 2, kCoverPrintSide2 = 3, kCoverPrintBothSides = 4;

/// The start page of an insert that comes before page 1.
constexpr int kBeforeFirstPage = 0;

/// Tells the pages of all lists apart while they move. Always positive, and never given out twice.
using PageID = int;

class SpecialPage {
public:
    /// The page that an insert follows, or the first page of a range.
    int startPage() const { return startPage_; }
    void setStartPage(int page) { startPage_ = page; }

    Stock& stock() { return stock_; }
    const Stock& stock() const { return stock_; }

    /// Given by the list that holds the page; neither compared nor stored.
    PageID id() const { return id_; }

    bool operator==(const SpecialPage& other) const;

protected:
    SpecialPage() = default;
    explicit SpecialPage(const Dictionary& ticket);

    Dictionary asTicket() const;

private:
    template <class>
    friend class SpecialPageList;
    void takeNewID();

    int startPage_ = 0;
    Stock stock_;
    PageID id_ = 0;
};

class Cover : public SpecialPage {
public:
    Cover() = default;
    explicit Cover(const Dictionary& ticket);

    Dictionary asTicket() const;
    /// The start page is not compared.
    bool operator==(const Cover& other) const;

    int sidesImaged() const { return sidesImaged_; }
    void setSidesImaged(int sides) { sidesImaged_ = sides; }

private:
    int sidesImaged_ = kCoverBlank;
};

class Insert : public SpecialPage {
public:
    Insert() = default;
    explicit Insert(const Dictionary& ticket);

    Dictionary asTicket() const;
    bool operator==(const Insert&) const = default;

    /// The number of sheets.
    int quantity() const { return quantity_; }
    void setQuantity(int sheets) { quantity_ = sheets; }

private:
    int quantity_ = 1;
};

/// An ordered list of special pages of one kind.
template <class Page>
class SpecialPageList {
public:
    /// Puts the pages in by the rule of their kind, one after another, each under a new id.
    virtual void add(std::vector<Page> pages) = 0;

    /// Replaces one page by `pages`, which enter as in `add`. Nothing changes when it is not in the list.
    void update(PageID replaced, std::vector<Page> pages)
    {
        if (indexOfPage(replaced) < 0)
            return;
        remove({replaced});
        add(std::move(pages));
    }

    void remove(const QSet<PageID>& ids)
    {
        std::erase_if(pages_, [&](const Page& page) { return ids.contains(page.id()); });
    }

    void clear() { pages_.clear(); }

    int count() const { return static_cast<int>(pages_.size()); }
    bool isEmpty() const { return pages_.empty(); }
    auto begin() const { return pages_.begin(); }
    auto end() const { return pages_.end(); }

    /// Null outside the list; valid until the list changes.
    const Page* pageAtIndex(int index) const
    {
        return index >= 0 && index < count() ? &pages_[index] : nullptr;
    }

    /// -1 when the page is not in the list.
    int indexOfPage(PageID id) const
    {
        const auto found = std::ranges::find(pages_, id, &Page::id);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// An array of the pages' dictionaries; absent for an empty list.
    Value asTicket() const
    {
        Array ticket;
        for (const Page& page : pages_)
            ticket.append(page.asTicket());
        return isEmpty() ? Value() : Value(ticket);
    }

    /// Replaces the contents by the dictionaries of an array.
    void fromTicket(const Value& ticket)
    {
        const Array elements = ticket.array().value_or(Array());
        std::vector<Page> pages;
        pages.reserve(elements.size());
        for (const Value& element : elements) {
            if (const auto dictionary = element.dictionary())
                pages.emplace_back(*dictionary);
        }
        clear();
        add(std::move(pages));
    }

    bool operator==(const SpecialPageList&) const = default;

protected:
    SpecialPageList() = default;
    SpecialPageList(const SpecialPageList&) = default;
    SpecialPageList(SpecialPageList&&) noexcept = default;
    SpecialPageList& operator=(const SpecialPageList&) = default;
    SpecialPageList& operator=(SpecialPageList&&) noexcept = default;
    ~SpecialPageList() = default;

    static void giveNewID(Page& page) { page.takeNewID(); }

    std::vector<Page> pages_;
};

class InsertList final : public SpecialPageList<Insert> {
public:
    /// Each insert goes before the first one with a greater start page.
    void add(std::vector<Insert> inserts) override;

    /// An insert changes places with its neighbour unless that one comes before page 1. Its start page stays.
    bool canPromote(PageID insert) const;
    bool canDemote(PageID insert) const;
    void promote(PageID insert);
    void demote(PageID insert);

private:
    bool canMove(int index, int step) const;
    void move(int index, int step);
};

} // namespace corvane
