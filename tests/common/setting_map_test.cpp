#include "common/setting_maps.h"

#include "common/installed_options.h"
#include "common/preferences.h"
#include "common/sample_window.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using SettingMapTest = SampleWindowTest;

constexpr SettingMap kRows[] = {
    {"First"_key, 7, "Crow"},
    {"Anything"_key, kPrinterDefaultValue},
    {"Missing"_key, 9},
};

auto ItemsOf(const Menu& menu)
{
    std::vector<std::tuple<QString, int, QString>> items;
    for (int i = 1; i <= menu.count(); ++i)
        items.emplace_back(menu.item(i).text, menu.item(i).value, menu.item(i).command.toString());
    return items;
}

TEST_F(SettingMapTest, APopupIsRefilledForItsContext)
{
    EXPECT_EQ(PopulatePopupButtonFromMap(bundle, popup, kRows), 3);
    EXPECT_THAT(ItemsOf(popup.menu()), ElementsAre(FieldsAre("One", 7, "Crow"),
                                                   FieldsAre("Printer Default", kPrinterDefaultValue, ""),
                                                   FieldsAre(kStringNotFound, 9, "")));
    EXPECT_EQ(std::any_cast<SettingRows>(popup.menu().reference()).data(), kRows);

    PopulatePopupButtonFromMap(bundle, popup, SettingRows(kRows).first(2), JobContext::Cover, "Call");
    EXPECT_THAT(
        ItemsOf(popup.menu()),
        ElementsAre(FieldsAre("One", 7, "Call"), FieldsAre("Use Job Setting", kPrinterDefaultValue, "Call")));
}

TEST_F(SettingMapTest, AValueThatNoItemCarriesKeepsTheSelection)
{
    PopulatePopupButtonFromMap(bundle, popup, kRows);
    EXPECT_TRUE(SetPopupButtonToTicketValue(popup, 9));
    EXPECT_FALSE(SetPopupButtonToTicketValue(popup, 8));
    EXPECT_EQ(popup.value(), 3);
    EXPECT_EQ(GetPopupButtonTicketValue(popup), 9);
}

TEST_F(SettingMapTest, RowsWhoseConditionFailsAreLeftOutButCounted)
{
    constexpr SettingMap rows[] = {{"First"_key, 1, {}, "Stapler", false},
                                   {"Second"_key, 1, {}, "Stapler", true},
                                   {"Text"_key, 2, {}, "Folder", true}};
    constexpr InstalledFeatureMap installed[] = {{"Stapler"}};
    LoadInstallableOptions(nullptr, installed);

    EXPECT_EQ(PopulatePopupButtonFromMap(bundle, popup, rows), 3);
    EXPECT_THAT(ItemsOf(popup.menu()), ElementsAre(FieldsAre("Two", 1, "")));
    EXPECT_EQ(TicketToUI(rows, 1), 2);
    EXPECT_EQ(TicketToUI(rows, 2), -1);
    UnloadInstallableOptions();
}

TEST_F(SettingMapTest, TheHistoryStandsAfterTheGivenItem)
{
    WriteUserPreference(kInputHistoryFile, "names", Array{"newest", 5, "oldest"}, "Kept Typed Input"_key);
    EXPECT_EQ(PopulatePopupButtonFromMapAndHistory(bundle, popup, kRows, JobContext::Job, "names", 1, "Hist"),
              5);
    EXPECT_THAT(ItemsOf(popup.menu()),
                ElementsAre(FieldsAre("One", 7, "Crow"), FieldsAre("newest", 0, "Hist"),
                            FieldsAre("oldest", 0, "Hist"), testing::_, testing::_));
}

TEST_F(SettingMapTest, ItemsValuesAndKeysTranslate)
{
    EXPECT_EQ(TicketToUI(FinishMap1, kFinishRough), 5);
    EXPECT_EQ(UIToTicket(FinishMap1, 5), kFinishRough);
    EXPECT_EQ(LocalizedKeyForTicketValue(StockColorMap, 10), "StockColorCustom..."_key);
    EXPECT_EQ(LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, 203), "StockSize225x297"_key);
    EXPECT_EQ(LocalizedTextForTicketValue(bundle, kRows, 7), "One");
}

TEST_F(SettingMapTest, WhatIsOutsideAMapGivesNothing)
{
    for (const int item : {-1, 0, 4, kPrinterDefaultValue})
        EXPECT_EQ(UIToTicket(kRows, item), kPrinterDefaultValue);
    EXPECT_EQ(TicketToUI(GrainMap, 7), -1);
    EXPECT_EQ(LocalizedTextForTicketValue(bundle, GrainMap, 7), "");
    EXPECT_EQ(LocalizedTextForTicketValue(bundle, CompleteStockSizeMap, 999), "");

    constexpr SettingMap endingEarly[] = {{"First"_key, 1}, {"Text"_key, 0}, {"Second"_key, 2}};
    EXPECT_EQ(LocalizedKeyForTicketValue(endingEarly, 2), std::nullopt);
}

} // namespace
} // namespace corvane
