/*
 * Checks how page texts are parsed, with one record per range or one per page, and which status
 * comes back for a text that is refused.
 */
#include "special_pages/page_ranges.h"

#include "support/test_support.h"

namespace corvane {
namespace {

using Ranges = std::vector<PageRange>;

TEST(PageRanges, ReadsPagesAndRanges)
{
    // The second number of a PageRange is a count, not an end: 3-5 is {3, 3}. An open end means
    // 9999999, so 7- covers 9999999 - 7 + 1 = 9999993 pages. In "5-6-7" the rest after 5-6 is read
    // as -7, which is 1-7.
    const std::pair<QString, Ranges> cases[] = {
        {"1, 3-5, 9", {{1, 1}, {3, 3}, {9, 1}}},
        {"-4", {{1, 4}}},
        {"7-", {{7, 9999993}}},
        {"9999998-,2", {{9999998, 2}, {2, 1}}},
        {"3 5", {{3, 1}, {5, 1}}},
        {",3,,5,", {{3, 1}, {5, 1}}},
        {"5-6-7", {{5, 2}, {1, 7}}},
        {"p. 3 - 5", {{3, 3}}},
        {"0000000000005", {{5, 1}}},
        {"0", {{0, 1}}},
    };
    for (const auto& [text, ranges] : cases) {
        const PageRanges parsed = CreatePageRangesBySeparatingString(text, PageRecords::OnePerRange);
        EXPECT_EQ(parsed.status, noErr) << text.toStdString();
        EXPECT_EQ(parsed.ranges, ranges) << text.toStdString();
    }
}

TEST(PageRanges, HandsOutNothingAfterAnError)
{
    // The number 4294967301 is 2^32 + 5 and must not wrap round to 5. A missing start means 1, so
    // -0 runs backwards.
    const std::pair<QString, OSStatus> cases[] = {
        {"10000000", 1000}, {"1-4294967301", 1000}, {"2, 99999999999999999999999", 1000},
        {"", 1001},         {" , ", 1001},          {"-", 1001},
        {"1,-,2", 1001},    {"3--4", 1001},         {"--3", 1001},
        {"1, 5-3", 1002},   {"-0", 1002},
    };
    for (const auto& [text, status] : cases) {
        for (const PageRecords records : {PageRecords::OnePerRange, PageRecords::OnePerPage}) {
            const PageRanges parsed = CreatePageRangesBySeparatingString(text, records);
            EXPECT_EQ(parsed.status, status) << text.toStdString();
            EXPECT_TRUE(parsed.ranges.empty()) << text.toStdString();
        }
    }
}

TEST(PageRanges, GivesUpToTenThousandSinglePages)
{
    const auto pages = [](const QString& text) {
        return CreatePageRangesBySeparatingString(text, PageRecords::OnePerPage);
    };
    EXPECT_EQ(pages("9, 3-5").ranges, Ranges({{9, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(pages("1-10000").ranges.size(), 10000u);
    // The first text asks for 10001 pages. The last asks for 430 * 9999999 = 4299999570, more than
    // 32 bits can count.
    for (const QString& text : {QString("1-10000, 1"), QString("7-"), QString("1-,").repeated(430)})
        EXPECT_EQ(pages(text).status, 1001) << text.toStdString();
}

} // namespace
} // namespace corvane
