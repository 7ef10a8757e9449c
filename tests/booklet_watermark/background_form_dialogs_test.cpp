/*
 * Plays scripted sessions against the two modal background form dialogs, one that saves a form and
 * one that sets up an existing form, and checks the options and the name history they leave
 * behind. Both dialogs work on the fixture's one options object, so a second run within a test
 * starts from what the first accepted. The last test skips the dialogs and calls the enabling
 * functions on a window directly.
 */
#include "booklet_watermark/background_form_dialogs.h"

#include "common/preferences.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class BackgroundFormDialogsTest : public PlugInTest {
protected:
    testing::AssertionResult saveAs(const QString& scenario)
    {
        return play(scenario, [&] { RunModalCreateBackgroundFormSetup(bundle, options); });
    }

    testing::AssertionResult setUp(const QString& scenario)
    {
        return play(scenario, [&] { RunModalBackgroundFormSetup(bundle, options); });
    }

    BackgroundFormsOptions options;
};

TEST_F(BackgroundFormDialogsTest, ASavedFormHasATypedNameOrTheJobs)
{
    EXPECT_TRUE(saveAs(R"(
        expect KPDE 1901 is UseJobName
        expect KPDE 1901 focused
        type KPDE 1901 ""
        expect KPDE 1 disabled
        type KPDE 1901 Letterhead
        ok)"));
    EXPECT_EQ(options.useDocumentName(), 0);
    EXPECT_EQ(options.newFormString(), "Letterhead");

    // The name accepted above is shown again. Choosing UseJobName then sets the flag and empties
    // the stored name, so the two never stand side by side.
    EXPECT_TRUE(saveAs("expect KPDE 1901 is Letterhead\nchoose KPDE 1901 UseJobName\nok"));
    EXPECT_EQ(options.useDocumentName(), 1);
    EXPECT_EQ(options.newFormString(), "");

    // With the flag off and the name empty there is nothing to save under, so control 1 starts
    // disabled. Letterhead can still be chosen although the options no longer hold it, because the
    // first accepted dialog remembered the name.
    options.setUseDocumentName(0);
    EXPECT_TRUE(saveAs("expect KPDE 1 disabled\nchoose KPDE 1901 Letterhead\nok"));
    EXPECT_EQ(options.newFormString(), "Letterhead");
}

TEST_F(BackgroundFormDialogsTest, ASavedFormCanBePrintedOverAnother)
{
    EXPECT_TRUE(saveAs(R"(
        type KPDE 1901 Invoice
        command KBFs
        type KPDE 2003 Letterhead
        ok
        expect KPDE 1901 is Invoice
        ok)"));
    // The name typed before the second dialog opened must survive it, and each name has to land in
    // its own field.
    EXPECT_EQ(options.newFormString(), "Invoice");
    EXPECT_EQ(options.mergeWithString(), "Letterhead");
}

TEST_F(BackgroundFormDialogsTest, TheSetupStoresTheFormAndHowItsPagesApply)
{
    EXPECT_TRUE(setUp(R"(
        expect KPDE 1 disabled
        expect KPDE 2007 disabled
        type KPDE 2003 Letterhead
        choose KPDE 2005 "Once, Then Repeat"
        type KPDE 2007 40
        type KPDE 2013 1.5
        down KPDE 2019
        ok)"));
    // Offsets are stored in hundredths of an inch while Inches is 1: the typed 1.5 becomes 150,
    // and one step down on the other offset becomes -1.
    EXPECT_EQ(options.asTicket(), (Dictionary{{"UseExistingForm", 2},
                                              {"MergeWithString", "Letterhead"},
                                              {"ApplyPagesFrom", 3},
                                              {"CyclePages", 40},
                                              {"Inches", 1},
                                              {"X1", 150},
                                              {"Y1", -1},
                                              {"UseDocumentName", 1}}));

    // Only the repeating choice uses the page count. Once stores 0, which the next dialog shows as
    // 2, and Throughout Job stores 1; neither change may beep.
    EXPECT_TRUE(setUp("expect KPDE 2007 enabled\nexpect KPDE 2007 is 40\nchoose KPDE 2005 Once\nok"));
    EXPECT_EQ(std::pair(options.applyPagesFrom(), options.cyclePages()), std::pair(2, 0));

    EXPECT_TRUE(setUp("expect KPDE 2007 is 2\nchoose KPDE 2005 'Throughout Job'\nexpect beeps 0\nok"));
    EXPECT_EQ(std::pair(options.applyPagesFrom(), options.cyclePages()), std::pair(1, 1));
}

TEST_F(BackgroundFormDialogsTest, ChoosingAUnitTwiceConvertsOnce)
{
    // 100 hundredths of an inch are 25.4 mm, kept as 254 tenths, and -1259 gives -3197.86, rounded
    // to -3198. Converting again on the repeated choice would turn 254 into 645.
    options.fromTicket({{"MergeWithString", "Letterhead"}, {"X1", 100}, {"Y1", -1259}});
    EXPECT_TRUE(setUp(R"(
        choose KPDE 2021 "Millimeter Units"
        choose KPDE 2021 "Millimeter Units"
        expect KPDE 2013 is 25.4
        ok)"));
    EXPECT_EQ(std::tuple(options.inches(), options.xOffset(), options.yOffset()), std::tuple(0, 254, -3198));
}

TEST_F(BackgroundFormDialogsTest, CancelKeepsNeitherOptionsNorNames)
{
    EXPECT_TRUE(saveAs("type KPDE 1901 Draft\ncancel"));
    EXPECT_TRUE(setUp("type KPDE 2003 Draft\nchoose KPDE 2005 Once\ntype KPDE 2013 2\ncancel"));
    EXPECT_EQ(options, BackgroundFormsOptions());
    EXPECT_TRUE(CopyInputHistory("savedForms").isEmpty());

    // Only an accepted dialog adds to the history: Final is the sole entry, without the Draft
    // typed in the cancelled run.
    EXPECT_TRUE(setUp("type KPDE 2003 Final\nok"));
    EXPECT_EQ(CopyInputHistory("existingForms"), QStringList{"Final"});
}

TEST_F(BackgroundFormDialogsTest, EachGroupSwitchesItsOwnControls)
{
    const NibWindow window(bundle, "BackgroundForms", "Advanced");
    // Reads the controls anew on each call, so it reports the state after the latest enabling
    // call.
    const auto disabled = [&] {
        std::vector<int> numbers;
        for (const Control& control : window.children()) {
            if (!control.isEnabled())
                numbers.push_back(control.id().id);
        }
        return numbers;
    };
    EnableExistingForm(window, false);
    EXPECT_THAT(disabled(), testing::UnorderedElementsAre(2002, 2003, 2004, 2005));
    EnableExistingForm(window, true);
    EnableImageShift(window, false);
    // Requiring every disabled number to be at least 2010 also proves that 2002 to 2005 came back
    // on.
    EXPECT_THAT(disabled(), testing::AllOf(testing::SizeIs(12), testing::Each(testing::Ge(2010))));
}

} // namespace
} // namespace corvane
