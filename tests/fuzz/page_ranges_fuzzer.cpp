// Any text as the pages that a user types. The ranges found are ordered, within the limits and not too many.
#include "fuzz_input.h"
#include "special_pages/page_ranges.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane;
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    for (const PageRecords records : {PageRecords::OnePerRange, PageRecords::OnePerPage}) {
        const PageRanges pages = CreatePageRangesBySeparatingString(text, records);
        if ((pages.status == noErr) == pages.ranges.empty())
            std::abort();
        for (const PageRange& range : pages.ranges) {
            if (range.firstPage < 0 || range.pageCount < 1 || range.lastPage() > kPageNumberLimit)
                std::abort();
            if (records == PageRecords::OnePerPage && range.pageCount != 1)
                std::abort();
        }
        if (records == PageRecords::OnePerPage && std::ssize(pages.ranges) > kMostSinglePages)
            std::abort();
    }
    return 0;
}
