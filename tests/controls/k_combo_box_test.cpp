#include "controls/k_combo_box.h"

#include "common/preferences.h"
#include "common/sample_window.h"
#include "common/user_input.h"

namespace corvane {
namespace {

constexpr SettingMap kFixedItems[] = {{"PrinterDefault"_key, kPrinterDefaultValue}, {"First"_key, 7}};

class KComboBoxTest : public SampleWindowTest {
protected:
    KComboBoxOptions options{.bundle = bundle, .map = kFixedItems, .historyKey = "names", .historySize = 3};
};

TEST_F(KComboBoxTest, FixedItemsStandForTheirValues)
{
    const KComboBox box(comboBox, options);
    EXPECT_EQ(box.copyValue(), Value());
    const std::pair<Value, QString> cases[] = {
        {kPrinterDefaultValue, "Printer Default"}, {7, "One"}, {"12", "12"}};
    for (const auto& [value, text] : cases) {
        box.setValue(value);
        EXPECT_EQ(comboBox.text(), text);
        EXPECT_EQ(box.copyValue(), value);
    }
    box.setValue(true);
    EXPECT_EQ(comboBox.text(), "12");
}

TEST_F(KComboBoxTest, OnlyANewTextJoinsTheHistoryAndTheOldestLeaves)
{
    WriteUserPreferences(kInputHistoryFile, {{"names", Array{"c", "b", "a"}}, {"others", Array{"x"}}},
                         "Kept Typed Input"_key);
    const KComboBox box(comboBox, options);
    for (const char* text : {"", "One", "b", "d", "d"}) {
        TypeOver(comboBox, text);
        box.saveHistory();
    }
    EXPECT_EQ(CopyUserPreferences(kInputHistoryFile),
              (Dictionary{{"names", Array{"d", "c", "b"}}, {"others", Array{"x"}}}));
}

TEST_F(KComboBoxTest, EntriesThatBreakTheLimitsAreNotOfferedButKept)
{
    WriteUserPreference(kInputHistoryFile, "names", Array{"a", "aaaa", "ax", "ab"}, "Kept Typed Input"_key);
    options.historySize = 0;
    options.minimumLength = 2;
    options.maximumLength = 3;
    options.allowedCharacters = CharactersOf("ab");
    const KComboBox box(comboBox, options);
    EXPECT_EQ(comboBox.items(), (QStringList{"Printer Default", "One", "ab"}));

    Type(comboBox, "bxbbb");
    box.saveHistory();
    EXPECT_EQ(CopyInputHistory("names"), (QStringList{"bbb", "a", "aaaa", "ax", "ab"}));
}

TEST_F(KComboBoxTest, AHistoryOfTheWrongTypeCountsAsAbsent)
{
    for (const Value& history : {Value("text"), Value(Array{1, Dictionary()})}) {
        WriteUserPreference(kInputHistoryFile, "names", history, "Kept Typed Input"_key);
        const KComboBox box(comboBox, options);
        EXPECT_EQ(comboBox.items().size(), std::size(kFixedItems));
        box.setValue("new");
        box.saveHistory();
        EXPECT_EQ(CopyInputHistory("names"), QStringList{"new"});
    }
}

TEST_F(KComboBoxTest, ANumberBoxKeepsItsNumberWithinTheLimits)
{
    WriteUserPreference(kInputHistoryFile, "names", Array{"9", "1,500", "2501", "many"},
                        "Kept Typed Input"_key);
    options.kind = KComboBoxOptions::Kind::Number;
    options.minValue = 10;
    options.maxValue = 2500;
    const KComboBox box(comboBox, options);
    EXPECT_EQ(comboBox.items(), (QStringList{"Printer Default", "One", "1,500"}));

    const std::pair<const char*, Value> cases[] = {{"1x2345", 1234}, {"4000", 2500}, {"3", 10}, {"", {}}};
    for (const auto& [typed, value] : cases) {
        TypeOver(comboBox, typed);
        EXPECT_EQ(box.copyValue(), value) << typed;
    }
    box.setValue(7);
    EXPECT_EQ(box.copyValue(), 7);

    const EventHandlers validation = box.validateOnFocusLoss();
    TypeOver(comboBox, "4000");
    LeaveField(comboBox);
    EXPECT_EQ(comboBox.text(), "2,500");
}

} // namespace
} // namespace corvane
