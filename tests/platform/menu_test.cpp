/*
 * Checks the menu's list of items on its own, then the two controls that open one: a popup, whose
 * value is the position of the chosen item, and a menu button, which keeps its title and value.
 * The fixture gives both the same five items and notes each command and hit in `seen`, so the
 * tests can compare their order. Positions count from one, and 0 stands for no item.
 */
#include "platform/menu.h"

#include "platform/sample_dialog.h"
#include "platform/widgets/simple_widgets.h"

namespace corvane {
namespace {

TEST(Menu, CountsFromOneAndIgnoresItemsThatDoNotExist)
{
    const Menu menu = Menu::create();
    EXPECT_EQ(menu.append({"B", "same", 7}), 1);
    EXPECT_EQ(menu.insertAfter(0, {"A"}), 1);
    // Inserting after 0 put A in front, and 99 is taken as the end, so the order is A, B, C.
    EXPECT_EQ(menu.insertAfter(99, {"C", "same", 7}), 3);
    for (const int outside : {-1, 0, 4}) {
        menu.remove(outside);
        menu.setText(outside, "stray");
        EXPECT_EQ(menu.item(outside).text, "");
    }
    // B and C share their command and value, and the first match wins. With B removed, the same
    // search finds C.
    EXPECT_EQ(menu.findCommand("same"), 2);
    EXPECT_EQ(menu.findValue(8), 0);
    menu.remove(2);
    EXPECT_EQ(menu.item(menu.findValue(7)).text, "C");
    // A Menu that did not come from create() takes no items, and append() answers 0.
    EXPECT_EQ(Menu().append({"A"}), 0);
}

class MenuTest : public SampleDialogTest {
protected:
    MenuTest()
    {
        const Menu submenu = Menu::create();
        submenu.append({"Inner", "innr", 30});
        for (const Control& owner : {popup, button}) {
            for (const MenuItem& item : {MenuItem{"First"},
                                         {kSeparatorText},
                                         {.text = "Off", .enabled = false},
                                         {"Cut & Fold", "fold", 20},
                                         {.text = "More", .submenu = submenu}})
                owner.menu().append(item);
            // The owner is captured by copy, because the loop's reference is gone by the time a
            // hit arrives.
            handlers += OnHit(owner, [this, owner] { seen += Format("hit %d", owner.value()); });
            handlers += On<CommandEvent>(owner, [this](const CommandEvent& command) {
                seen += Format("%@ %d", command.id.toString(), command.itemValue());
                return noErr;
            });
        }
    }

    Control popup = control(3);
    Control button = add<MenuButton>(20, 20, 100);
};

TEST_F(MenuTest, APopupShowsTheChosenItemAndSendsItsCommandBeforeTheHit)
{
    EXPECT_TRUE(playOnWindow(R"(
        expect Test 3 is First
        choose Test 3 "Cut & Fold"
        choose Test 3 More Inner
        expect Test 3 is "Cut & Fold"
        choose Test 3 First
        ok)"));
    // The separator and the disabled item count too, so "Cut & Fold" is item 4. Choosing Inner
    // sends its command but leaves the popup at 4, since a submenu's item has no position in the
    // popup's own menu. First has no command, so only its hit is noted.
    EXPECT_EQ(seen, (QStringList{"fold 20", "hit 4", "innr 30", "hit 4", "hit 1", "ok  "}));
}

TEST_F(MenuTest, AMenuButtonKeepsItsTitle)
{
    button.setText("Title");
    EXPECT_TRUE(playOnWindow("choose Test 20 More Inner \n expect Test 20 is Title \n ok"));
    EXPECT_EQ(seen, (QStringList{"innr 30", "hit 0", "ok  "}));
}

// Escape gives up the highlighted item and leaves the dialog open. In the second round Down opens
// the menu, and the next Down goes from item 1 to 4, past the separator and the disabled item.
// With the menu closed, Return belongs to the dialog again.
TEST_F(MenuTest, TheKeysSkipWhatCannotBeChosenAndEscapeClosesOnlyTheMenu)
{
    popup.focus();
    EXPECT_TRUE(playOnWindow(R"(
        key Space
        key Down
        key Escape
        expect Test 3 is First
        key Down
        key Down
        key Return
        expect Test 3 is "Cut & Fold"
        key Return
        expect closed)"));
    EXPECT_EQ(seen, (QStringList{"fold 20", "hit 4", "ok  "}));
}

TEST_F(MenuTest, APopupsValueStaysWithinItsItems)
{
    popup.setValue(99);
    EXPECT_EQ(popup.value(), 5);
    popup.setValue(-1);
    EXPECT_EQ(popup.value(), 1);
    popup.setValue(4);
    // Emptying the menu takes the value from 4 to 0, the one case here in which the lower limit is
    // not 1.
    popup.menu().clear();
    EXPECT_EQ(popup.value(), 0);
    EXPECT_EQ(popup.text(), "");
}

} // namespace
} // namespace corvane
