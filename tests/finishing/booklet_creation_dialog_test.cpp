/*
 * Plays scripted scenarios against the modal booklet dialogs, then checks the stored parameters,
 * the result and the finishing menu. The fixture fills one menu, and later runs in a test share
 * its params, so they open with what an earlier run stored. A hook runs while the dialog is open,
 * at the script's call line of that name. FinalizeUI and the picture names are tested directly.
 */
#include "finishing/booklet_creation_dialog.h"

#include "common/keys.h"
#include "finishing/booklet_creation_context.h"
#include "finishing/finishing_fixture.h"
#include "finishing/finishing_menu.h"

namespace corvane {
namespace {

class Booklet : public FinishingTest {
protected:
    Booklet()
    {
        // Features must be installed first, because the menu is filled from what is installed at
        // that moment.
        installFeatures({"1StapleTL", "2StaplesL", "BiFoldMultiple"});
        PopulateFinishingMenu(menu, bundle);
    }

    testing::AssertionResult create(const QString& scenario)
    {
        return play(scenario,
                    [&] { result = RunModalBookletCreationDialog(bundle, params, settings, menu); });
    }

    testing::AssertionResult options(const QString& scenario)
    {
        return play(scenario, [&] { result = RunModalBookletOptionsDialog(bundle, params); });
    }

    bool offers(FourCC command) const { return menu.item(menu.findCommand(command)).enabled; }

    Menu menu = Menu::create();
    BookletCreationParams params;
    DialogResult result = DialogResult::Unavailable;
};

TEST_F(Booklet, FoldBringsTheLayoutAndItsSettingsAndRulesOutStaples)
{
    hooks["preview"] = expectPictures({"KPDE", 1608}, {"BookletCreation_Booklet-Fold-Staple-Outlines.gif"});
    ASSERT_TRUE(create(R"(
        expect KPDE 1605 disabled
        expect KPDE 1607 disabled
        expect KPDE 1607 is Off
        expect KPDE 1612 disabled
        expect KPDE 1617 disabled
        expect KPDE 1614 is "0 - 216 points"
        expect KPDE 1618 is "0.0 - 1.0 points"
        click KPDE 1602
        expect KPDE 1604 checked
        type KPDE 1612 36
        type KPDE 1616 0.7
        click KPDE 1605
        call preview
        choose KPDE 1607 A3StockSize
        ok)"));
    // KPDE 1616 is stored in tenths of a point, so 0.7 becomes 7, while the 36 of KPDE 1612 is
    // stored unscaled. A3StockSize is stored as 5.
    EXPECT_EQ(params, (BookletCreationParams{53, 1, 2, 5, 36, 7}));
    EXPECT_FALSE(offers(commands::OneStaple) || offers(commands::TwoStaples));
    EXPECT_FALSE(ticket().contains(keys::JobLevelStock));

    ASSERT_TRUE(create("click KPDE 1603\nok"));
    EXPECT_EQ(params, (BookletCreationParams{53, 2, 2, 5, 36, 7}));
    EXPECT_FALSE(offers(commands::OneStaple));

    // KPDE 1600, clicked last, takes fold and layout away together, which leaves 1 and 2 and frees
    // the staple commands.
    ASSERT_TRUE(create("click KPDE 1604\nclick KPDE 1600\nok"));
    EXPECT_EQ(params, (BookletCreationParams{1, 2, 2, 5, 36, 7}));
    EXPECT_TRUE(offers(commands::OneStaple) && offers(commands::TwoStaples));
}

TEST_F(Booklet, CancelKeepsNothingButSquareFoldAndTrim)
{
    // The two ok lines confirm the nested dialogs. Their result stays in settings, whereas the
    // outer cancel leaves params unchanged.
    ASSERT_TRUE(create(R"(
        click KPDE 1601
        expect KPDE 1622 hidden
        command SFOL
        click KPDE 4101
        ok
        command TRIM
        click KPDE 5101
        ok
        cancel)"));
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(params, BookletCreationParams());
    EXPECT_TRUE(offers(commands::OneStaple));
    EXPECT_TRUE(settings.squareFoldEnabled && settings.trimEnabled);
}

TEST_F(Booklet, SpecialPagesOrAStapleRuleItOutForAsLongAsTheDialogIsOpen)
{
    const Array onePage{Dictionary()};
    // An exception or insert list counts when it has entries. Kind 25 is a center staple and 51 a
    // staple with Z-fold, so both clash with the folds; 52 is holes with Z-fold and does not. KPDE
    // 1600 is clicked first to show that choosing no fold does not lift the rule.
    const std::tuple<Dictionary, int, const char*> cases[] = {
        {{{keys::ExceptionList, onePage}}, 0, "disabled"},
        {{{keys::InsertList, onePage}}, 0, "disabled"},
        {{{keys::ExceptionList, Array()}}, 0, "enabled"},
        {{{keys::BackCover, Dictionary{{"Sides", 1}}}}, 0, "enabled"},
        {{}, 25, "disabled"},
        {{}, 51, "disabled"},
        {{}, 52, "enabled"},
    };
    for (const auto& [items, kind, state] : cases) {
        ticket() = Ticket(items);
        settings.finishingKind = kind;
        EXPECT_TRUE(create(
            Format("click KPDE 1600\nexpect KPDE 1601 %s\nexpect KPDE 1602 %s\nexpect KPDE 1604 %s\ncancel",
                   state, state, state)))
            << Describe(items).toStdString() << ", kind " << kind;
    }
}

TEST_F(Booklet, ArrowKeysChooseTheFoldAsAClickDoesAndPassOverWhatIsRuledOut)
{
    // A finishing kind with a staple rules the folds out.
    const std::tuple<int, const char*, int, int> cases[] = {
        {0, "KPDE 1601", kBookletFold, kBookletLayoutOn},
        {25, "KPDE 1600", kBookletFoldNone, kBookletLayoutOff},
    };
    // Focus has to start on KPDE 1600, from where Right looks for the next enabled button. With
    // kind 25 it ends on KPDE 1600 itself.
    hooks["folds"] = [] { shown({"KPDE", 1600}).focus(); };
    for (const auto& [kind, reached, fold, layout] : cases) {
        SCOPED_TRACE(kind);
        settings.finishingKind = kind;
        params = {};
        ASSERT_TRUE(create(Format(R"(
            call folds
            key Right
            expect %s focused
            expect %s checked
            key Return)",
                                  reached, reached)));
        EXPECT_EQ(params.bookletFold, fold);
        EXPECT_EQ(params.bookletLayout, layout);
    }
}

TEST_F(Booklet, OptionsOfferFoldsOnlyWithABookletMaker)
{
    installFeatures({"BookletFoldKey"});
    ASSERT_TRUE(options("expect window 'Booklet Options Title'\nclick KPDE 1601\nok"));
    EXPECT_EQ(params.bookletFold, 43);

    installFeatures({});
    hooks["no folds"] = [] { EXPECT_FALSE(shown({"KPDE", 1601})); };
    // With no fold control to change it, the 43 from the run before must survive.
    ASSERT_TRUE(options("call 'no folds'\nup KPDE 1613\nok"));
    EXPECT_EQ(params, (BookletCreationParams{.bookletFold = 43, .bookletLayout = 1, .gutter = 25}));
}

TEST_F(Booklet, CancelledCustomSizeLeavesTheEarlierSize)
{
    params = {.bookletLayout = 1, .newPaperSize = 3};
    // Custom... opens a nested dialog that takes the next cancel or ok; the last ok belongs to the
    // booklet dialog.
    ASSERT_TRUE(create("choose KPDE 1607 Custom...\ncancel\nexpect KPDE 1607 is TabloidStockSize\nok"));
    EXPECT_EQ(params.newPaperSize, 3);
    ASSERT_TRUE(create("choose KPDE 1607 Custom...\nok\nexpect KPDE 1607 is Custom...\nok"));
    EXPECT_EQ(params.newPaperSize, 75);
}

TEST_F(Booklet, FinalizeUIWritesTheResizedPaper)
{
    ticket() = Ticket({{keys::JobLevelStock, Dictionary{{"Color", 2}}}});
    params.bookletLayout = kBookletLayoutOn;
    ASSERT_TRUE(play("choose KPDE 1607 A3StockSize\nok", [&] {
        ModalDialog dialog(bundle, "BookletCreation", "BookletOptions");
        BookletCreationContext context(dialog, params);
        context.run(params);
        EXPECT_EQ(context.FinalizeUI(), noErr);
    }));
    const Stock stock(ticket()[keys::JobLevelStock].dictionary().value());
    EXPECT_EQ(stock.size(), 5);
    // The color was there beforehand, so the size must be merged into the existing stock, not
    // replace it.
    EXPECT_EQ(stock.color(), 2);
}

TEST(BookletPicture, ShowsOutlinesOnlyWithTheLayout)
{
    // The first field picks the fold part, 43 for Fold and 53 for Fold-Staple; a 1 in the second
    // adds Booklet. Outlines needs a 2 in the third field and the layout as well, so {43, 2, 2}
    // stays plain Fold.
    const std::pair<BookletCreationParams, QString> cases[] = {
        {{45, 2, 2}, "None"},
        {{1, 1, 0}, "Booklet"},
        {{1, 1, 2}, "Booklet-Outlines"},
        {{43, 2, 2}, "Fold"},
        {{43, 1, 1}, "Booklet-Fold"},
        {{43, 1, 2}, "Booklet-Fold-Outlines"},
        {{53, 2, 1}, "Fold-Staple"},
        {{53, 1, 1}, "Booklet-Fold-Staple"},
    };
    for (const auto& [params, name] : cases)
        EXPECT_EQ(BookletPicture(params), "BookletCreation_" + name + ".gif");
}

} // namespace
} // namespace corvane
