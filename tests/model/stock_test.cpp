#include "model/stock.h"

#include "common/setting_maps.h"
#include "support/test_support.h"

namespace corvane {
namespace {

const Dictionary kEveryField{
    {"Size", 75},
    {"Width", 21000},
    {"Length", 29700},
    {"Type", 6},
    {"CustomType", "Set"},
    {"Modulus", 5},
    {"Color", 10},
    {"CustomColor", "Teal"},
    {"Weight", 120},
    {"Punched", 2},
    {"Finish", 3},
    {"Description", "Heavy"},
    {"SidesCoated", 3},
    {"kCoatingType", 4},
    {"kGrain", 1},
    {"CustomName", "Brochure"},
    {"Source", 100},
    {"CustomComment", "Hi"},
    {"CustomNameOnly", true},
};

TEST(Stock, KeepsEveryFieldThroughItsDictionary)
{
    const Stock stock(kEveryField);
    EXPECT_EQ(stock.asTicket(), kEveryField);
    EXPECT_EQ(stock.width(), 21000);
    EXPECT_EQ(stock.coatingType(), kCoatingSatin);
    EXPECT_EQ(stock.comment(), "Hi");
}

TEST(Stock, ReadsSomeKeysOnlyTogetherWithOthers)
{
    const Dictionary unset{{"Type", kPrinterDefaultValue}};
    const std::pair<Dictionary, Dictionary> cases[] = {
        {{}, unset},
        {{{"Size", 4}, {"Width", 100}}, {{"Size", 4}, {"Type", kPrinterDefaultValue}}},
        {{{"Type", 1}, {"Modulus", 5}}, {{"Type", 1}}},
        {{{"Type", 4}, {"Modulus", 5}}, {{"Type", 4}, {"Modulus", 5}}},
        {{{"Type", 2}, {"Color", 1}}, {{"Type", 2}, {"Color", 1}}},
        {{{"Size", "A4"}, {"Weight", 1LL << 40}, {"CustomName", 7}, {"CustomNameOnly", 1}}, unset},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(Stock(read).asTicket(), written) << Describe(read).toStdString();
    EXPECT_EQ(Stock(Dictionary{{"kCoatingType", 3}}).coatingType(), kCoatingGloss);
}

TEST(Stock, ReadingOverAPaperKeepsWhatIsNotNamedButNoDimensionsOfAnotherSize)
{
    Stock stock(kEveryField);
    stock.fromTicket({{"Size", kStockSizeA4}});
    EXPECT_TRUE(stock.customNameOnly());
    EXPECT_EQ(stock.weight(), 120);
    EXPECT_EQ(stock.width(), kPrinterDefaultValue);
    EXPECT_EQ(stock.length(), kPrinterDefaultValue);
}

TEST(Stock, SettersAndAssignmentKeepThePaperConsistent)
{
    Stock stock;
    stock.setSize(kStockSizeA4);
    stock.setLength(kPrinterDefaultValue);
    EXPECT_EQ(stock.size(), kStockSizeA4);
    stock.setWidth(21590);
    EXPECT_EQ(stock.size(), kStockSizeCustom);

    stock.setColor(kStockColorYellow);
    stock.setType(kStockTypeTransparency);
    EXPECT_EQ(stock.color(), kStockColorClear);

    stock.setColor(kStockColorYellow);
    Stock assigned;
    assigned = stock;
    EXPECT_EQ(assigned.color(), kStockColorClear);
    EXPECT_EQ(assigned.width(), 21590);
}

TEST(Stock, EveryFieldCountsInAComparisonButNoLetterCase)
{
    for (const auto& [key, value] : kEveryField) {
        Dictionary changed = kEveryField;
        changed.remove(key);
        EXPECT_NE(Stock(changed), Stock(kEveryField)) << key.toStdString();
        if (const auto text = value.string()) {
            changed.set(key, text->toUpper());
            EXPECT_EQ(Stock(changed), Stock(kEveryField)) << key.toStdString();
        }
    }
}

} // namespace
} // namespace corvane
