// All the special pages of a job: their ticket items, and their order in the panel's list.
#pragma once

#include "model/exception_page.h"
#include "special_pages/covers.h"

#include <variant>

namespace corvane {

/// The covers are in no list, so they have these for ids.
constexpr PageID kFrontCoverID = -1, kBackCoverID = -2;

/// Valid until the special pages change.
struct SpecialPageRow {
    PageID id = 0;
    std::variant<const Cover*, const Insert*, const ExceptionPage*> page;

    /// Null for a page of another kind.
    template <class Page>
    const Page* as() const
    {
        const auto* found = std::get_if<const Page*>(&page);
        return found ? *found : nullptr;
    }
};

struct SpecialPages {
    Covers covers;
    InsertList inserts;
    ExceptionPageList exceptions;

    bool isEmpty() const;
    /// The front cover, the inserts and exceptions merged by page, and the back cover.
    std::vector<SpecialPageRow> rows() const;
    /// Those of the inserts, the exceptions, the front cover and the back cover.
    std::vector<Stock> papers() const;

    void remove(const QSet<PageID>& ids);
};

SpecialPages ReadSpecialPages(Ticket& ticket);

/// Special pages rule out pad printing, so any of them also removes the number of pads.
void WriteSpecialPages(Ticket& ticket, SpecialPages& pages);

} // namespace corvane
