/*
 * Follows the stock menu from its items to the stock they change: what the menus offer in a job
 * context, what a choice stores or drops, and what the dialogs behind the custom entries accept.
 * Choices are either sent to the command handler through `choose` or made on a `StockMenuButton`
 * in a dialog, while `play` runs a script of steps against the open window. Both ways write
 * through a pointer into the fixture's `stock`, so the outcome is read there. Repeated choices in
 * one test build on each other unless a new stock is assigned in between.
 */
#include "paper/stock_menu.h"

#include "common/setting_maps.h"
#include "paper/stock_library_lists.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class StockMenuTest : public PlugInTest {
protected:
    // The user lists are not members of the fixture, so they are released here; otherwise the
    // Flyer that one test adds could still be listed in the next.
    ~StockMenuTest() override { ReleaseUserStockLibraryLists(); }

    /// Applies the choice of an item with that command and value to `stock`.
    OSStatus choose(FourCC command, int value)
    {
        const Menu menu = Menu::create();
        const int item = menu.append({.command = command, .value = value});
        return StockMenuCommandEventHandler({command, menu, item},
                                            {bundle, &stock, DialogMode::Edit, JobContext::Cover});
    }

    const Dictionary named{
        {"Type", kStockTypePlain}, {"CustomName", "Mine"}, {"CustomNameOnly", true}, {"Source", 3}};
    Stock stock;
};

QString Titles(const Menu& menu)
{
    QStringList titles;
    for (int item = 1; item <= menu.count(); ++item)
        titles << menu.item(item).text;
    return titles.join('|');
}

TEST_F(StockMenuTest, OffersTheSizeAndTheJobsSettingOnlyOutsideTheJob)
{
    const Menu menu = Menu::create();
    PopulateStockMenu(menu, bundle, JobContext::Job);
    EXPECT_EQ(Titles(menu), "Named Papers...|-|Color|Type|Weight|-|Advanced...");
    EXPECT_EQ(menu.item(3).submenu.item(1).text, "Printer Default");

    // The same menu is filled again without being emptied, so populating has to replace the old
    // items. Item 3 is Color for the job but Size for an insert.
    PopulateStockMenu(menu, bundle, JobContext::Insert);
    EXPECT_EQ(Titles(menu), "Named Papers...|-|Size|Color|Type|Weight|-|Advanced...");
    EXPECT_EQ(menu.item(3).submenu.item(1).text, "Use Job Setting");
}

TEST_F(StockMenuTest, OffersACustomSizeOnlyWhenThePrinterTakesOne)
{
    const Menu sizes = Menu::create();
    for (const bool custom : {true, false}) {
        // The options stay changed after the loop, so the case without custom sizes has to come
        // last: the check that no dialog opens depends on it.
        if (!custom)
            useOptions({"--ppd", home.write("plain.ppd", SamplePPDWithoutCustomSizes())});
        ModalDialog window(bundle, "PadPrint", "PadPrint");
        const StockMenuButton button(window[{"PADS", 1006}],
                                     {bundle, &stock, DialogMode::Edit, JobContext::Cover});
        const QString state = custom ? "enabled" : "disabled";
        EXPECT_TRUE(play("expect PADS 1006 item OtherSize Custom... " + state, [&] { window.run(); }));
        PopulateStockSizeMenu(sizes, bundle, JobContext::Cover);
        EXPECT_EQ(sizes.item(sizes.findValue(kStockSizeCustom)).enabled, custom);
    }

    // Nor does the dialog open when it is asked for all the same.
    stock = Stock(named);
    EXPECT_TRUE(play("expect closed", [this] { EXPECT_EQ(choose("Ssiz", kStockSizeCustom), noErr); }));
    EXPECT_EQ(stock.size(), kPrinterDefaultValue);
}

TEST_F(StockMenuTest, AChoiceSetsItsAttributeAndMayDropTheNameAndTheSource)
{
    struct Case {
        FourCC command;
        int (Stock::*attribute)() const;
        // For `Ssrc` the source is not cleared but replaced by 2, which also makes it differ from
        // 3.
        bool keepsName, keepsSource;
    };
    for (const auto& [command, attribute, keepsName, keepsSource] : {
             Case{"Ssiz", &Stock::size, false, false},
             Case{"Sclr", &Stock::color, false, false},
             Case{"Styp", &Stock::type, false, false},
             Case{"Spun", &Stock::punched, false, true},
             Case{"Scoa", &Stock::sidesCoated, false, true},
             Case{"Scty", &Stock::coatingType, false, true},
             Case{"Sgsm", &Stock::weight, true, true},
             Case{"Ssrc", &Stock::source, true, false},
         }) {
        SCOPED_TRACE(command.toString().toStdString());
        stock = Stock(named);
        // A value that needs no dialog is stored, yet the handler reports the event as not
        // handled. The custom values, which lead to a dialog, return noErr instead.
        EXPECT_EQ(choose(command, 2), eventNotHandledErr);
        EXPECT_EQ((stock.*attribute)(), 2);
        EXPECT_EQ(stock.customName(), keepsName ? "Mine" : "");
        EXPECT_EQ(stock.customNameOnly(), keepsName);
        EXPECT_EQ(stock.source() == 3, keepsSource);
    }
}

TEST_F(StockMenuTest, ACancelledCustomValueTakesTheCommandAndSetsNothing)
{
    // What is left after a cancel depends on the command: weight keeps the whole paper, a custom
    // color or type still loses the source, and a custom size loses the name as well. The type
    // stays plain in each case.
    const Stock withoutSource({{"Type", kStockTypePlain}, {"CustomName", "Mine"}, {"CustomNameOnly", true}});
    const std::tuple<FourCC, int, Stock> cases[] = {
        {"Sgsm", kWeightCustom, Stock(named)},
        {"Sclr", kStockColorCustom, withoutSource},
        {"Styp", kStockTypeCustom, withoutSource},
        {"Styp", kStockTypeOrderedEmbossed, withoutSource},
        {"Styp", kStockTypePrecutEmbossedTab, withoutSource},
        {"Ssiz", kStockSizeCustom, Stock({{"Type", kStockTypePlain}})},
    };
    for (const auto& [command, value, left] : cases) {
        stock = Stock(named);
        EXPECT_TRUE(
            play("cancel", [this, id = command, custom = value] { EXPECT_EQ(choose(id, custom), noErr); }));
        EXPECT_EQ(stock.asTicket(), left.asTicket());
    }
}

TEST_F(StockMenuTest, DefaultsLeaveWhatNoMenuSets)
{
    const Dictionary kept{
        {"Type", kPrinterDefaultValue}, {"kGrain", 1}, {"CustomComment", "x"}, {"Source", 3}};
    stock = Stock(kept);
    // `fromTicket` adds to what the stock holds, so grain and comment from `kept` survive both
    // calls, and the reset has to leave them and the source alone. The type is not removed by the
    // reset but stored as the printer default, which is why `kept` contains it.
    stock.fromTicket(named);
    stock.fromTicket({{"Size", 75},
                      {"Width", 20000},
                      {"Type", 6},
                      {"Modulus", 4},
                      {"CustomType", "T"},
                      {"Color", 10},
                      {"CustomColor", "C"},
                      {"Weight", 90},
                      {"Punched", 2},
                      {"SidesCoated", 2},
                      {"Description", "D"}});
    choose(commands::StockDefaults, 0);
    EXPECT_EQ(stock.asTicket(), kept);

    // The context makes a difference: the reset for the cover left punching out of the ticket,
    // while the one for the job sets it to no.
    DefaultStock(stock, JobContext::Job);
    EXPECT_EQ(stock.punched(), kStockPunchedNo);
}

TEST_F(StockMenuTest, TheAdvancedSelectionEditsTheCommentAndLetsTheNameGo)
{
    stock.fromTicket(named);
    stock.setComment("Old");
    const Stock before = stock;
    const auto advanced = [&] { choose(commands::StockAdvanced, 0); };
    EXPECT_TRUE(play(R"(
        expect window "Advanced Paper Selection"
        expect KPDE 22060 focused
        expect KPDE 22060 is Mine
        expect KPDE 22061 checked
        expect KPDE 22002 disabled
        expect KPDE 22062 is Old
        type KPDE 22062 "Top shelf"
        cancel
    )",
                     advanced));
    EXPECT_EQ(stock, before);

    // The paper is no longer the named one, so OK needs no name.
    EXPECT_TRUE(play(R"(
        click KPDE 22061
        expect KPDE 22002 enabled
        type KPDE 22060 ""
        expect KPDE 1 enabled
        type KPDE 22060 Poster
        type KPDE 22062 "Top shelf"
        ok
    )",
                     advanced));
    // Poster was typed while the name-only box was off, so it is not stored. The old name and its
    // flag are gone too, but the source stays.
    EXPECT_EQ(stock.asTicket(),
              (Dictionary{{"Type", kStockTypePlain}, {"Source", 3}, {"CustomComment", "Top shelf"}}));
}

TEST_F(StockMenuTest, TheButtonKeepsItsSummaryAndItsOwnerUpToDate)
{
    const Stock flyer({{"CustomName", "Flyer"}, {"Color", kStockColorYellow}});
    UserStockLibraryList().add(EntryForStock(flyer));

    // Any window with a menu button and a text view will do.
    ModalDialog window(bundle, "PadPrint", "PadPrint");
    StockMenuButton button(window[{"PADS", 1006}], {bundle, &stock, DialogMode::Edit, JobContext::Cover,
                                                    window[{"PADS", 1007}], window[{"PADS", 1000}]});
    int changes = 0;
    button.onChange([&] { ++changes; });
    // Once the button has no stock, a choice from its menu has nothing to write to: the summary
    // goes empty, and `stock` stays yellow although red is picked.
    hooks["take-paper-away"] = [&] { button.setStock(nullptr); };

    // Cancelling the advanced dialog keeps Flyer, but OK drops the name, as this paper lacks the
    // name-only flag, and the summary falls back to the color.
    EXPECT_TRUE(play(R"(
        expect PADS 1007 is UseJobSetting
        choose PADS 1006 SetupStockLibrary
        row KPDE 27100 Flyer
        press "Use In Job"
        expect PADS 1007 is "Name: Flyer\nColor: Yellow"
        choose PADS 1006 StockAdvanced...
        cancel
        expect PADS 1007 shows Flyer
        choose PADS 1006 StockAdvanced...
        ok
        expect PADS 1007 is "Color: Yellow"
        choose PADS 1006 OtherSize Custom...
        choose KPDE 1010 Millimeters
        type KPDE 1006 200
        type KPDE 1002 300
        ok
        expect PADS 1007 is "Size: Custom\nColor: Yellow"
        call take-paper-away
        choose PADS 1006 OtherColor StockColorRed
        expect PADS 1007 is ""
        ok
    )",
                     [&] { window.run(); }));
    // Lengths are stored in hundredths of a millimeter, so 200 typed as millimeters becomes 20000.
    EXPECT_EQ(stock.width(), 20000);
    EXPECT_EQ(stock.length(), 30000);
    EXPECT_EQ(stock.color(), kStockColorYellow);
    EXPECT_EQ(changes, 5);
}

TEST_F(StockMenuTest, CustomColorAndTypeNeedATypedName)
{
    stock.setCustomColor("Teal");
    EXPECT_TRUE(play(R"(
        expect KPDE 20150 is Teal
        expect KPDE 1 disabled
        type KPDE 20150 Mint
        expect KPDE 1 enabled
        type KPDE 20150 ""
        expect KPDE 1 disabled
        type KPDE 20150 "Sea green with a hint of mint and lime"
        ok
    )",
                     [&] { choose(commands::StockColor, kStockColorCustom); }));
    EXPECT_EQ(stock.color(), kStockColorCustom);
    // The name is cut to the first 30 of its 38 characters, and the space at the cut stays.
    EXPECT_EQ(stock.customColor(), "Sea green with a hint of mint ");

    // `keys` names no control, so the name field must have the focus when the dialog opens.
    EXPECT_TRUE(play("keys Vellum\nok", [&] { choose(commands::StockType, kStockTypeCustom); }));
    EXPECT_EQ(stock.type(), kStockTypeCustom);
    EXPECT_EQ(stock.customType(), "Vellum");

    choose(commands::StockColor, kStockColorBlue);
    EXPECT_EQ(stock.customColor(), "");
}

TEST_F(StockMenuTest, ACustomWeightStaysWithinItsLimits)
{
    // The rows depend on their order, as the dialog opens with the weight the previous run stored;
    // 90 is its start for a stock without one. The limits are 60 and 300: 59 becomes 60, and 301
    // becomes 300.
    const std::tuple<QString, QString, int> showings[] = {
        {"90", "135", 135}, {"135", "59", 60}, {"60", "301", 300}};
    for (const auto& [shown, typed, weight] : showings) {
        EXPECT_TRUE(play(Format("expect KPDE 1001 is %@\ntype KPDE 1001 %@\nok", shown, typed),
                         [&] { choose(commands::StockWeight, kWeightCustom); }));
        EXPECT_EQ(stock.weight(), weight);
    }
}

TEST_F(StockMenuTest, OrderedStockNeedsANameAndRemembersIt)
{
    const auto chooseOrdered = [&] { choose(commands::StockType, kStockTypeOrdered); };
    EXPECT_TRUE(play(R"(
        expect KPDE 1 disabled
        expect KPDE 20050 is 5
        keys Invoice
        type KPDE 20050 255
        ok
    )",
                     chooseOrdered));
    // The 255 typed as the count is stored as 254.
    EXPECT_EQ(stock.asTicket(), (Dictionary{{"Type", 6}, {"CustomType", "Invoice"}, {"Modulus", 254}}));

    // A new stock holds no type name, so the Invoice offered in the next dialog has to come from
    // what was remembered outside the stock.
    stock = Stock();
    EXPECT_TRUE(play("choose KPDE 20051 Invoice\nok", chooseOrdered));
    EXPECT_EQ(stock.customType(), "Invoice");
}

TEST_F(StockMenuTest, PreCutTabsStartFromThePapersCountOrThree)
{
    const auto chooseTabs = [&] { choose(commands::StockType, kStockTypePrecutTab); };
    EXPECT_TRUE(play("expect KPDE 20100 is 3\nup KPDE 20101\nok", chooseTabs));
    // The stock is not reset in between: the first run turned 3 into 4, so this one opens with 4
    // and stores 5.
    EXPECT_TRUE(play("up KPDE 20101\nok", chooseTabs));
    EXPECT_EQ(stock.asTicket(), (Dictionary{{"Type", 4}, {"Modulus", 5}}));
}

} // namespace
} // namespace corvane
