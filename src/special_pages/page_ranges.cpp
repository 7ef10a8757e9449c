/*
 * Turns typed text such as "1, 3-5, 9" into page ranges, and error statuses into alerts.
 * ParseRanges walks the text and feeds numbers, dashes and commas to a RangeCollector, which
 * closes a range as soon as its end is known. The first error stops the walk. When the caller
 * wants a record for each page, SplitIntoPages then expands the ranges.
 */
#include "special_pages/page_ranges.h"

#include "common/utilities.h"
#include "platform/standard_dialogs.h"

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

/// Makes ranges of numbers, dashes and commas. Each step answers with a status.
class RangeCollector {
public:
    OSStatus number(int page)
    {
        if (page > kPageNumberLimit)
            return kPageNumberLimitErr;
        // A dash is waiting, so this number ends the range: "3-5" becomes first page 3 with a
        // count of 3, and "-5" starts at kFirstPageNumber.
        if (dash_)
            return finishRange(page);
        // Two numbers with only a space between them count as separate pages, so "1 3" reads like
        // "1, 3". A range of one page cannot be out of order, so its status needs no look.
        if (first_)
            finishRange(*first_);
        first_ = page;
        return noErr;
    }

    OSStatus dash() { return std::exchange(dash_, true) ? kInvalidPageRangesErr : noErr; }

    OSStatus comma()
    {
        // An open "5-" runs to the limit. An empty piece, as in "1,,3", is let through, but a dash
        // with no number is an error.
        if (first_)
            return finishRange(dash_ ? kPageNumberLimit : *first_);
        return dash_ ? kInvalidPageRangesErr : noErr;
    }

    const std::vector<PageRange>& ranges() const { return ranges_; }

private:
    OSStatus finishRange(int last)
    {
        const int first = first_.value_or(kFirstPageNumber);
        if (first > last)
            return kRangeOrderErr;
        ranges_.push_back({first, last - first + 1});
        first_.reset();
        dash_ = false;
        return noErr;
    }

    std::optional<int> first_;
    bool dash_ = false;
    std::vector<PageRange> ranges_;
};

/// Takes the leading digits off the text. The number stops growing just above the limit.
int TakeNumber(QStringView& text)
{
    int number = 0;
    // Capping here keeps a long row of digits from growing until it overflows, and one above the
    // limit is still enough for number() to refuse it.
    for (; !text.isEmpty() && text.front().isDigit(); text = text.sliced(1))
        number = std::min(number * 10 + text.front().digitValue(), kPageNumberLimit + 1);
    return number;
}

PageRanges ParseRanges(QStringView text)
{
    RangeCollector collector;
    OSStatus status = noErr;
    while (status == noErr && !text.isEmpty()) {
        const QChar next = text.front();
        if (next >= u'0' && next <= u'9') {
            status = collector.number(TakeNumber(text));
            continue;
        }
        if (next == u'-')
            status = collector.dash();
        else if (next == u',')
            status = collector.comma();
        text = text.sliced(1);
    }
    // The end of the text closes the last range just as a comma would.
    if (status == noErr)
        status = collector.comma();
    if (status == noErr && collector.ranges().empty())
        status = kInvalidPageRangesErr;
    return status == noErr ? PageRanges{noErr, collector.ranges()} : PageRanges{status};
}

PageRanges SplitIntoPages(const std::vector<PageRange>& ranges)
{
    qint64 pageCount = 0;
    for (const PageRange& range : ranges)
        pageCount += range.pageCount;
    // Checked before any page is added, so that a huge range costs no memory.
    if (pageCount > kMostSinglePages)
        return {kInvalidPageRangesErr};

    PageRanges pages;
    // Repeated pages are kept: "3, 3" gives two records.
    for (const PageRange& range : ranges) {
        for (int page = range.firstPage; page <= range.lastPage(); ++page)
            pages.ranges.push_back({page, 1});
    }
    return pages;
}

struct Notice {
    OSStatus status;
    StringKey title;
    StringKey message;
};

constexpr Notice kNotices[] = {
    {kPageNumberLimitErr, "Page Number Limit Title"_key, "Page Number Limit"_key},
    {kInvalidPageRangesErr, "Invalid Pages Title"_key, "Invalid Page Ranges"_key},
    {kRangeOrderErr, "Invalid Ranges Title"_key, "Invalid Range Order"_key},
    {kInvalidPageNumberErr, "Invalid Page Numbers Title"_key, "Invalid Page Numbers Message"_key},
};

} // namespace

PageRanges CreatePageRangesBySeparatingString(const QString& text, PageRecords records)
{
    const PageRanges parsed = ParseRanges(text);
    return parsed.status == noErr && records == PageRecords::OnePerPage ? SplitIntoPages(parsed.ranges)
                                                                        : parsed;
}

QString PageRangeText(int firstPage, int lastPage)
{
    return firstPage == lastPage ? QString::number(firstPage) : Format("%d-%d", firstPage, lastPage);
}

void SpecialPagesUserNotification(OSStatus status, const Bundle& bundle)
{
    const Notice* notice = std::ranges::find(kNotices, status, &Notice::status);
    if (notice == std::end(kNotices))
        return;
    RunAlert({.message = bundle.localized(notice->title),
              .explanation = bundle.format(notice->message, CountDigits(kPageNumberLimit)),
              .defaultButton = bundle.localized("OK"_key)});
}

} // namespace corvane
