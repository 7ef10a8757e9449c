#include "common/utilities.h"

#include "support/test_support.h"

#include <climits>

namespace corvane {
namespace {

TEST(Utilities, DigitsAreCountedWithoutTheSign)
{
    for (const auto& [number, digits] :
         {std::pair(0, 1), {-9, 1}, {10, 2}, {-999, 3}, {1000, 4}, {INT_MIN, 10}})
        EXPECT_EQ(CountDigits(number), digits) << number;
}

TEST(Utilities, EntitiesAreReplacedOnce)
{
    const std::pair<QString, QString> cases[] = {
        {"&lt;a b=&quot;&apos;&quot;&gt; end", "<a b=\"'\"> end"},
        {"&amp;lt;", "&lt;"},
        {"&#228;&#xE4;&#x1F600;", "ää😀"},
        {"this & &maker;", "this & Corvane"},
        {"&unknown; &#XE4; &#x110000; &#; &amp", "&unknown; &#XE4; &#x110000; &#; &amp"},
    };
    for (const auto& [escaped, plain] : cases)
        EXPECT_EQ(XMLCreateStringByUnescapingEntities(escaped, {{"maker", "Corvane"}}), plain);
}

} // namespace
} // namespace corvane
