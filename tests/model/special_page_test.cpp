#include "model/exception_page.h"

#include "support/test_support.h"

#include <QElapsedTimer>

#include <array>
#include <random>

namespace corvane {
namespace {

using testing::ElementsAre;

/// The quantity tells inserts apart, and the weight ranges.
Insert InsertAt(int page, int quantity)
{
    return Insert({{"StartPage", page}, {"Quantity", quantity}});
}

ExceptionPage Range(int first, int last, int weight)
{
    return ExceptionPage(
        {{"StartPage", first}, {"EndPage", last}, {"Stock", Dictionary{{"Weight", weight}}}});
}

std::vector<int> Quantities(const InsertList& list)
{
    std::vector<int> quantities;
    for (const Insert& insert : list)
        quantities.push_back(insert.quantity());
    return quantities;
}

using Span = std::array<int, 3>;

std::vector<Span> Spans(const ExceptionPageList& list)
{
    std::vector<Span> spans;
    for (const ExceptionPage& range : list)
        spans.push_back({range.startPage(), range.endPage(), range.stock().weight()});
    return spans;
}

TEST(SpecialPage, DictionariesHoldWhatIsSet)
{
    const Dictionary unsetStock{{"Type", kPrinterDefaultValue}};
    EXPECT_EQ(Cover(Dictionary()).asTicket(),
              Dictionary({{"StartPage", 0}, {"Stock", unsetStock}, {"SidesImaged", 1}}));
    EXPECT_EQ(Insert(Dictionary()).asTicket(),
              Dictionary({{"StartPage", 0}, {"Stock", unsetStock}, {"Quantity", 1}}));
    EXPECT_EQ(ExceptionPage({{"HighlightColorOptionsPage", Dictionary()}, {"Stock", 3}}).asTicket(),
              Dictionary({{"StartPage", 0},
                          {"EndPage", 0},
                          {"Stock", unsetStock},
                          {"FullColorOptionsPage", Dictionary()}}));

    const Dictionary shift{{"Option", 1}, {"Inches", 0}, {"FullPrecision", true}, {"X1", 10}, {"Y1", 20},
                           {"X2", 30},    {"Y2", 40}};
    const Dictionary range{{"StartPage", 3},
                           {"EndPage", 7},
                           {"Stock", Dictionary{{"Type", 1}}},
                           {"SidesImaged", 3},
                           {"Antialiasing", 1},
                           {"OutputColor", 2},
                           {"HalftoneScreen", 14},
                           {"LightenDarken", -5},
                           {"FullColorOptionsPage", Dictionary{{"FCTRC", "Warm"}}},
                           {"com.corvane.print.ImageShiftOptionsPage", shift}};
    EXPECT_EQ(ExceptionPage(range).asTicket(), range);
    EXPECT_EQ(ExceptionPage(range).plex(), kDuplexShort);
}

TEST(SpecialPage, CoversCompareWithoutTheirStartPage)
{
    EXPECT_EQ(Cover({{"StartPage", 9}}), Cover());
    EXPECT_NE(Cover({{"SidesImaged", 2}}), Cover());
    EXPECT_NE(Cover({{"Stock", Dictionary{{"Color", 2}}}}), Cover());
}

TEST(InsertList, SortsByPageWithTheNewestLastAndSkipsWhatIsNoDictionary)
{
    InsertList list;
    EXPECT_TRUE(list.asTicket().isAbsent());
    list.fromTicket(
        Array{InsertAt(5, 1).asTicket(), "junk", InsertAt(2, 2).asTicket(), InsertAt(5, 3).asTicket()});
    list.add({InsertAt(5, 4), InsertAt(0, 5)});
    EXPECT_THAT(Quantities(list), ElementsAre(5, 2, 1, 3, 4));
    EXPECT_FALSE(list.pageAtIndex(-1));
    EXPECT_FALSE(list.pageAtIndex(5));
}

TEST(InsertList, MovesAnInsertPastAnyButOneBeforePageOne)
{
    InsertList list;
    list.add({InsertAt(0, 1), InsertAt(0, 2), InsertAt(3, 3), InsertAt(9, 4)});
    const auto id = [&](int index) { return list.pageAtIndex(index)->id(); };
    EXPECT_FALSE(list.canPromote(id(0)));
    EXPECT_FALSE(list.canDemote(id(0)));
    EXPECT_FALSE(list.canPromote(id(2)));
    EXPECT_FALSE(list.canDemote(id(3)));

    list.promote(id(2));
    list.promote(id(3));
    EXPECT_THAT(Quantities(InsertList(list)), ElementsAre(1, 2, 4, 3));
    list.add({InsertAt(5, 5), InsertAt(9, 6)});
    EXPECT_THAT(Quantities(list), ElementsAre(1, 2, 5, 4, 3, 6));
    list.demote(id(2));
    EXPECT_THAT(Quantities(list), ElementsAre(1, 2, 4, 5, 3, 6));
}

TEST(InsertList, IgnoresAPageThatIsGone)
{
    InsertList list;
    list.add({InsertAt(4, 1), InsertAt(6, 2)});
    const PageID replaced = list.begin()->id();
    list.update(replaced, {InsertAt(8, 3), InsertAt(4, 4)});
    EXPECT_THAT(Quantities(list), ElementsAre(4, 2, 3));

    list.update(replaced, {InsertAt(1, 5)});
    list.remove({replaced});
    list.demote(replaced);
    EXPECT_THAT(Quantities(list), ElementsAre(4, 2, 3));
    EXPECT_FALSE(list.canDemote(replaced));
}

TEST(ExceptionPageList, MergesAsIfEachRangePaintedItsPages)
{
    constexpr int kPages = 40;
    std::mt19937 random(1);
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(random); };

    for (int job = 0; job < 200; ++job) {
        ExceptionPageList list;
        std::array<int, kPages + 1> owners{};
        for (int owner = 0; owner < 12;) {
            std::vector<ExceptionPage> ranges;
            for (int count = upTo(3); count > 0; --count) {
                const int first = upTo(kPages);
                const int last = std::min(kPages, first - 1 + upTo(15));
                ranges.push_back(Range(first, last, ++owner));
                std::fill(owners.begin() + first, owners.begin() + last + 1, owner);
            }
            list.add(ranges);

            std::vector<Span> expected;
            for (int page = 1; page <= kPages; ++page) {
                if (owners[page] != 0 && owners[page] == owners[page - 1])
                    expected.back()[1] = page;
                else if (owners[page] != 0)
                    expected.push_back({page, page, owners[page]});
            }
            ASSERT_EQ(Spans(list), expected) << "job " << job;
            for (int index = 0; index < list.count(); ++index)
                ASSERT_EQ(list.indexOfPage(list.pageAtIndex(index)->id()), index);
        }
    }
}

TEST(ExceptionPageList, CopesWithTheEndsOfTheNumberRangeAndWithBackwardRanges)
{
    constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    ExceptionPageList list;
    list.add({Range(least, most, 1), Range(least, least, 2), Range(most, most, 3), Range(5, 0, 4)});
    EXPECT_THAT(Spans(list), ElementsAre(Span{least, least, 2}, Span{least + 1, most - 1, 1}, Span{5, 0, 4},
                                         Span{most, most, 3}));
    list.add({Range(least, most, 5)});
    EXPECT_THAT(Spans(list), ElementsAre(Span{least, most, 5}, Span{5, 0, 4}));
}

TEST(ExceptionPageList, LoadsManyRangesInAnyOrderQuickly)
{
    Array ticket;
    for (int page = 20000; page > 0; --page)
        ticket.append(Range(page, page, 90).asTicket());

    QElapsedTimer timer;
    timer.start();
    ExceptionPageList list;
    list.fromTicket(ticket);
    // Far above what it takes, and far below what moving each range into place would.
    EXPECT_LT(timer.elapsed(), 10000);
    ASSERT_EQ(list.count(), 20000);
    EXPECT_EQ(list.begin()->startPage(), 1);
}

} // namespace
} // namespace corvane
