// The pages that the user types, such as "1, 3-5, 9", and the notices on what is wrong with them.
#pragma once

#include "model/page_numbers.h"
#include "platform/bundle.h"
#include "platform/status.h"

#include <vector>

namespace corvane {

/// Also where an open range such as "5-" ends.
constexpr int kPageNumberLimit = kLastPageNumber;
/// The most pages that a text may stand for when each gets a record of its own.
constexpr int kMostSinglePages = 10000;

constexpr OSStatus kPageNumberLimitErr = 1000;
constexpr OSStatus kInvalidPageRangesErr = 1001;
constexpr OSStatus kRangeOrderErr = 1002;
/// Page 0 where a real page is needed. The parser itself accepts it.
constexpr OSStatus kInvalidPageNumberErr = 1003;

struct PageRange {
    int firstPage = 0;
    int pageCount = 0;

    int lastPage() const { return firstPage + pageCount - 1; }
    bool operator==(const PageRange&) const = default;
};

enum class PageRecords { OnePerRange, OnePerPage };

struct PageRanges {
    OSStatus status = noErr;
    /// In the order of the text: at least one, or none after an error.
    std::vector<PageRange> ranges;
};

PageRanges CreatePageRangesBySeparatingString(const QString& text, PageRecords records);

/// "4" or "4-9".
QString PageRangeText(int firstPage, int lastPage);

/// Shows the notice for one of the four errors above, and nothing for any other status.
void SpecialPagesUserNotification(OSStatus status, const Bundle& bundle);

} // namespace corvane
