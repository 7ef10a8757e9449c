#include "model/background_forms_options.h"

#include "common/preferences.h"
#include "support/test_support.h"

#include <QFile>

namespace corvane {
namespace {

TEST(BackgroundFormsOptions, ReadingStartsFromTheDefaults)
{
    const Dictionary everyField{{"UseExistingForm", 2},
                                {"MergeWithString", "Letterhead"},
                                {"CyclePages", 4},
                                {"Inches", 0},
                                {"X1", -15},
                                {"Y1", 25},
                                {"UseDocumentName", 0},
                                {"ApplyPagesFrom", 3},
                                {"NewFormString", "Invoice"}};
    BackgroundFormsOptions options(everyField);
    EXPECT_EQ(BackgroundFormsOptions(options).asTicket(), everyField);

    options.setUseExistingForm(kNoExistingForm);
    EXPECT_FALSE(options.asTicket().contains("MergeWithString"));

    options.fromTicket({{"CyclePages", 40}});
    EXPECT_FALSE(options.mergeWithString());
    EXPECT_EQ(options.asTicket(), Dictionary({{"UseExistingForm", 1},
                                              {"CyclePages", 40},
                                              {"Inches", 1},
                                              {"X1", 0},
                                              {"Y1", 0},
                                              {"UseDocumentName", 1},
                                              {"ApplyPagesFrom", 1}}));
}

TEST(BackgroundFormsOptions, ChecksTheCyclePageUnlessToldNotTo)
{
    BackgroundFormsOptions options;
    EXPECT_EQ(options.setCyclePages(999999), noErr);
    EXPECT_EQ(options.setCyclePages(1), paramErr);
    EXPECT_EQ(options.setCyclePages(1000000), paramErr);
    EXPECT_EQ(options.cyclePages(), 999999);
    EXPECT_EQ(options.setCyclePages(1, true), noErr);
    EXPECT_EQ(options.cyclePages(), 1);
}

TEST(BackgroundFormsOptions, KeepsItsHistoriesInTheirFile)
{
    const TemporaryHome home;
    const QString file = "com.corvane.print.backgroundforms";
    WriteUserPreferences(file, {{"ExistingFormsArray", Array{"Letterhead"}}, {"Other", 1}},
                         "Kept Background Forms"_key);
    {
        BackgroundFormsOptions options;
        EXPECT_EQ(options.existingFormsArray(), Array{"Letterhead"});
        options.setNewFormsArray({"Invoice"});
    }
    EXPECT_EQ(CopyUserPreferences(file), Dictionary({{"ExistingFormsArray", Array{"Letterhead"}},
                                                     {"NewFormsArray", Array{"Invoice"}},
                                                     {"Other", 1}}));
}

TEST(BackgroundFormsOptions, WritesOnlyAHistoryThatWasChangedThroughIt)
{
    const TemporaryHome home;
    const QString file = "com.corvane.print.backgroundforms";
    BackgroundFormsOptions().setNewFormsArray({});
    EXPECT_FALSE(QFile::exists(home.path("config/" + file)));
    {
        BackgroundFormsOptions stale, assigned, changedElsewhere;
        stale.setNewFormsArray({"Saved long ago"});
        assigned = stale;
        stale.saveHistory();
        changedElsewhere.setExistingFormsArray({"Letterhead"});
        BackgroundFormsOptions().setNewFormsArray({"Newest"});
    }
    EXPECT_EQ(CopyUserPreferences(file),
              Dictionary({{"ExistingFormsArray", Array{"Letterhead"}}, {"NewFormsArray", Array{"Newest"}}}));
}

} // namespace
} // namespace corvane
