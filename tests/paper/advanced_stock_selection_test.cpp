#include "paper/advanced_stock_selection.h"

#include "common/setting_maps.h"
#include "paper/stock_library_lists.h"
#include "paper/stock_text_dialogs.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class AdvancedStockSelectionTest : public PlugInTest {
protected:
    testing::AssertionResult edit(JobContext context, const QString& scenario)
    {
        return play(scenario,
                    [&] { RunModalAdvancedStockSelection(bundle, DialogMode::Edit, context, stock); });
    }

    Stock stock;
};

TEST_F(AdvancedStockSelectionTest, StoresEveryAttributeOnOKOnly)
{
    const QString choices = R"(
        expect KPDE 22002 is UseJobSetting
        choose KPDE 22001 A4StockSize
        choose KPDE 22002 StockColorGreen
        choose KPDE 22003 StockTypeFullCutTab
        choose KPDE 22041 120
        choose KPDE 22004 StockPunchedYes
        expect KPDE 22024 disabled
        expect KPDE 22024 is Gloss
        choose KPDE 22022 "Two Sided"
        expect KPDE 22024 is Gloss
        choose KPDE 22024 Satin
        choose KPDE 22007 Custom...
        keys Dividers
        ok
    )";
    EXPECT_TRUE(edit(JobContext::Insert, choices + "cancel"));
    EXPECT_EQ(stock, Stock());

    EXPECT_TRUE(edit(JobContext::Insert, choices + "ok"));
    EXPECT_EQ(stock.asTicket(), (Dictionary{{"Size", 4},
                                            {"Color", 4},
                                            {"Type", 5},
                                            {"Weight", 120},
                                            {"Punched", 2},
                                            {"SidesCoated", 3},
                                            {"kCoatingType", 4},
                                            {"Description", "Dividers"}}));

    EXPECT_TRUE(edit(JobContext::Job, R"(
        expect KPDE 22001 disabled
        expect KPDE 22001 is A4StockSize
        expect KPDE 22024 is Satin
        expect KPDE 22007 is Custom...
        press Defaults
        expect KPDE 22001 is PrinterDefault
        expect KPDE 22002 is PrinterDefault
        expect KPDE 22024 disabled
        expect KPDE 22024 is Satin
        ok
    )"));
    EXPECT_EQ(stock.asTicket(), (Dictionary{{"Type", kPrinterDefaultValue}, {"Punched", kStockPunchedNo}}));
}

TEST_F(AdvancedStockSelectionTest, NoPopupShowsSomethingElseThanOKStores)
{
    stock = Stock({{"Type", kStockTypeEnvelope},
                   {"Weight", 115},
                   {"Color", kStockColorPink},
                   {"Size", kStockSizeTab9x11},
                   {"Punched", 99}});
    const Stock before = stock;
    EXPECT_TRUE(edit(JobContext::Page, R"(
        expect KPDE 22001 is StockSizeTab9x11
        expect KPDE 22003 is Envelope
        expect KPDE 22004 is "Unlisted Setting"
        expect KPDE 22041 is Custom...
        choose KPDE 22002 StockColorCustom...
        cancel
        expect KPDE 22002 is StockColorPink
        ok
    )"));
    EXPECT_EQ(stock, before);

    EXPECT_TRUE(edit(JobContext::Page, R"(
        choose KPDE 22003 StockTypeTransparency
        expect KPDE 22003 item Envelope absent
        expect KPDE 22002 is StockColorClear
        choose KPDE 22002 StockColorBlue
        expect KPDE 22002 is StockColorClear
        ok
    )"));
    EXPECT_EQ(stock.color(), kStockColorClear);
}

TEST_F(AdvancedStockSelectionTest, ADescriptionIsOfferedOnlyForEditingAndKeptToItsLimit)
{
    stock.setDescription("Old");
    EXPECT_TRUE(play("expect KPDE 20200 is Old",
                     [&] { RunModalStockDescriptionSetup(bundle, DialogMode::Edit, stock); }));
    EXPECT_TRUE(play(Format("expect KPDE 20200 is ''\npaste KPDE 20200 %@\nok", QString(300, 'x')),
                     [&] { RunModalStockDescriptionSetup(bundle, DialogMode::New, stock); }));
    EXPECT_EQ(stock.description(), QString(255, 'x'));
}

class NamedPaperSelectionTest : public PlugInTest {
protected:
    NamedPaperSelectionTest()
    {
        for (const char* name : {"Flyer", "Menu"})
            list.add(EntryForStock(Stock({{"CustomName", name}})));
    }

    testing::AssertionResult edit(DialogMode mode, const QString& scenario, bool allowDuplicates = false)
    {
        return play(scenario, [&] {
            result = RunModalNamedPaperStockSelection(bundle, mode, JobContext::Cover, stock,
                                                      allowDuplicates ? nullptr : &list, replace);
        });
    }

    StockLibraryList list{true};
    Stock stock;
    DialogResult result = DialogResult::Unavailable;
    bool replace = false;
};

TEST_F(NamedPaperSelectionTest, ANewPaperNeedsANameWhichOutlastsItsOtherChoices)
{
    EXPECT_TRUE(edit(DialogMode::New, R"(
        expect window "Add Named Paper"
        expect KPDE 1 disabled
        expect KPDE 22034 disabled
        keys Poster
        type KPDE 22062 "Top shelf"
        choose KPDE 22002 StockColorRed
        click KPDE 22061
        expect KPDE 22002 disabled
        ok
    )"));
    EXPECT_EQ(stock.asTicket(), (Dictionary{{"Type", kPrinterDefaultValue},
                                            {"Color", 9},
                                            {"CustomName", "Poster"},
                                            {"CustomNameOnly", true},
                                            {"CustomComment", "Top shelf"}}));

    EXPECT_TRUE(edit(DialogMode::Edit, R"(
        expect window "Edit Named Paper"
        expect KPDE 22002 disabled
        press Defaults
        expect KPDE 22061 unchecked
        expect KPDE 22002 enabled
        type KPDE 22060 ""
        expect KPDE 1 disabled
        choose KPDE 22060 Poster
        ok
    )"));
    EXPECT_EQ(stock.asTicket(),
              (Dictionary{
                  {"Type", kPrinterDefaultValue}, {"CustomName", "Poster"}, {"CustomComment", "Top shelf"}}));
}

TEST_F(NamedPaperSelectionTest, AsksBeforeTakingAnotherPapersName)
{
    struct Case {
        DialogMode mode;
        QString scenario;
        bool replace;
        bool allowDuplicates = false;
    };
    const Case cases[] = {
        {DialogMode::Edit, "type KPDE 22060 FLYER\nok", true},
        {DialogMode::Edit, "type KPDE 22060 Leaflet\nok", false},
        {DialogMode::Edit, "type KPDE 22060 menu\nok\nexpect alert menu\npress Replace", true},
        {DialogMode::Copy, "ok\nexpect alert Flyer\npress Cancel\ntype KPDE 22060 Leaflet\nok", false},
        {DialogMode::Copy, "ok", false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scenario.toStdString());
        stock.setCustomName("Flyer");
        replace = !each.replace;
        EXPECT_TRUE(edit(each.mode, each.scenario, each.allowDuplicates));
        EXPECT_EQ(result, DialogResult::Ok);
        EXPECT_EQ(replace, each.replace);
    }
}

} // namespace
} // namespace corvane
