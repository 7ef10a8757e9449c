// Keys and codes are written out here as the printer receives them.

#include "paper_output/paper_output_context.h"

#include "common/keys.h"
#include "paper_output/delayed_print_dialog.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

/// The items with their keys made whole.
Dictionary Items(const Dictionary& shortened)
{
    Dictionary items;
    // Full names pass through unchanged, so short names and key constants can be mixed in one
    // dictionary. "Gutter" becomes "com.corvane.print.Gutter". Keys of nested dictionaries are not
    // extended.
    for (const auto& [key, value] : shortened)
        items.set(key.startsWith("com.") ? key : "com.corvane.print." + key, value);
    return items;
}

// Moves settings between a ticket and a context in both directions. Replacing the ticket leaves
// the context alone, so a test can read from one ticket and write into an empty one.
class PaperOutputTicket : public PlugInTest {
protected:
    // Without this flag the writer leaves out the two-sided and booklet items, and most
    // expectations here would fail.
    PaperOutputTicket() { context.openedOnce = true; }

    void replaceTicket(const Dictionary& shortened)
    {
        Dictionary items = Items(shortened);
        // Set last, so it replaces a PPD dictionary given by the caller. A test that needs its own
        // has to build the Ticket directly.
        items.set(keys::PPDDictionary, Dictionary());
        ticket() = Ticket(items);
    }

    void read(const Dictionary& shortened)
    {
        replaceTicket(shortened);
        ReadPaperOutput(ticket(), context);
    }

    void write() { WritePaperOutput(ticket(), context); }

    // Looks at the listed items alone; extra items in the ticket go unnoticed. Use a comparison of
    // the whole ticket where that matters.
    void expectItems(const Dictionary& shortened)
    {
        for (const auto& [key, value] : Items(shortened))
            EXPECT_EQ(ticket()[key], value) << qPrintable(key);
    }

    Value member(const char* key, const char* name)
    {
        // An item that is missing or isn't a dictionary counts as an empty one. The result is then
        // an empty Value, which tests compare with Value() to show that a member is absent.
        return ticket()[key].dictionary().value_or(Dictionary())[name];
    }

    PaperOutputContext context;
};

// What the writer produces when no finishing is chosen. The square fold and trim length use -1 for
// unset, where the other positions and folds use 0. Output color and destination are not in the
// list because they treat the printer default in ways of their own.
const Dictionary kDefaultFinishing = {
    {"FinishingOptions", 0},
    {"FinishingOffset", 1},
    {"FinishingOffsetEnableSubset", 0},
    {"FinishingSlipSheet", 0},
    {"FinishingFoldValue", 0},
    {"FinishingZFoldValue", 0},
    {"FinishingSquareFoldValue", -1},
    {"FinishingTrimLengthValue", -1},
    {"FinishingCoilPunchValue", 0},
    {"FinishingHolePunchValue", 0},
    {"FinishingHolePunchOptions", 0},
    {"FinishingStaple1Value", 0},
    {"FinishingStaple2Value", 0},
    {"FinishingStapleCenterValue", 0},
    {"FinishingBindValue", 0},
    {"FinishingCustom", ""},
    {"FinishingDuplex", 1},
};

TEST_F(PaperOutputTicket, AnEmptyTicketGetsExactlyTheDefaults)
{
    // Reading an empty ticket must not clear a name that the context already has; it reappears in
    // the written JobType.
    context.savedJob.savedJobName = "Report";
    read({});
    write();

    Dictionary expected = kDefaultFinishing;
    expected.set("FinishingOutputDestination", 19);
    expected.set("FinishingOutputColor", 2);
    expected.set("BookletLayout", false);
    expected.set("JobLevelStock", context.jobStock.asTicket());
    expected.set("JobType", Dictionary{{"JobType", 1},
                                       {"MediaType", kPrinterDefaultValue},
                                       {"UseJobName", true},
                                       {"SavedJobName", "Report"},
                                       {"SavedJobLocation", "file:///job-repository/"},
                                       {"DelayedPrintTime", context.delayedPrintTime},
                                       {"PadEnable", false}});
    expected = Items(expected);
    // Added after Items() because this key has no prefix. The writer adds the Duplex entry to the
    // empty dictionary that replaceTicket() supplied.
    expected.set("PPDDictionary", Dictionary{{"Duplex", "None"}});
    // Compares the whole ticket, so an item written without need fails as surely as a missing one.
    EXPECT_EQ(ticket().items(), expected);
    EXPECT_EQ(ticket().creatorOf(keys::JobType), "com.corvane.printingmanager");
    // The default time is a midnight still to come: a multiple of the 86400 seconds in a day, and
    // later than now.
    EXPECT_EQ(context.delayedPrintTime % 86400, 0);
    EXPECT_GT(context.delayedPrintTime, LongDateTime(QDate::currentDate(), QTime::currentTime()));
}

TEST_F(PaperOutputTicket, EachFinishingItemHasItsOwnFieldBothWays)
{
    // The staple, punch, fold and bind values all differ, so two fields swapped in reading or
    // writing would show.
    const Dictionary items = {
        {"FinishingOptions", 50},           {"FinishingOffset", 5},
        {"FinishingOffsetEnableSubset", 1}, {"FinishingOffsetPagesPerSubset", 12},
        {"FinishingSlipSheet", 2},          {"FinishingFoldValue", 45},
        {"FinishingZFoldValue", 39},        {"FinishingHolePunchValue", 35},
        {"FinishingHolePunchOptions", 4},   {"FinishingStaple1Value", 7},
        {"FinishingStaple2Value", 13},      {"FinishingStapleCenterValue", 29},
        {"FinishingBindValue", 16},         {"FinishingCustom", "Glue"},
        {"FinishingOutputDestination", 3},  {"FinishingOutputColor", 1},
    };
    read(items);
    // The copy takes just the finishing part of the context, so the output color and destination
    // are covered by the write below.
    EXPECT_TRUE(FinishingSettings(context) == (FinishingSettings{.finishingKind = 50,
                                                                 .staple1Position = 7,
                                                                 .staple2Position = 13,
                                                                 .centerStaplePosition = 29,
                                                                 .foldValue = 45,
                                                                 .bindPosition = 16,
                                                                 .holePunchPosition = 35,
                                                                 .holePunchCount = 4,
                                                                 .zFoldValue = 39,
                                                                 .customFinishingText = "Glue",
                                                                 .offsetMode = 5,
                                                                 .offsetSubsetEnabled = true,
                                                                 .offsetPagesPerSubset = 12,
                                                                 .slipSheet = 2}));
    // Emptied first, so that the items found afterwards must come from the context and not from
    // the ticket that was read.
    replaceTicket({});
    write();
    expectItems(items);
}

TEST_F(PaperOutputTicket, PrinterDefaultsAndOtherTypesReadAsAbsent)
{
    // The two large numbers, 1e10 and 2^40, don't fit a 32-bit int. They must be rejected, not cut
    // down to some valid code.
    for (const Value& unusable :
         {Value(kPrinterDefaultValue), Value(1e10), Value(1LL << 40), Value(Array{4})}) {
        SCOPED_TRACE(qPrintable(Describe(unusable)));
        // JobType and JobLevelStock are normally dictionaries, so each of these values is the
        // wrong type for them.
        Dictionary items{{"JobType", unusable}, {"JobLevelStock", unusable}, {keys::PMDuplexing, unusable}};
        for (const auto& [key, value] : kDefaultFinishing)
            items.set(key, unusable);
        read(items);
        write();
        expectItems(kDefaultFinishing);
        EXPECT_EQ(member(keys::JobType, "JobType"), 1);
    }
}

TEST_F(PaperOutputTicket, ColorLeftToThePrinterIsWrittenButSuchADestinationIsRemoved)
{
    read({{"FinishingOutputColor", kPrinterDefaultValue},
          {"FinishingOutputDestination", kPrinterDefaultValue}});
    // The ticket still holds the destination it was read with, so the writer has to remove the
    // item; skipping it would leave the old value in place.
    write();
    EXPECT_EQ(ticket()[keys::FinishingOutputColor], kPrinterDefaultValue);
    EXPECT_FALSE(ticket().contains(keys::FinishingOutputDestination));
}

TEST_F(PaperOutputTicket, NothingOfTheEarlierPaperSurvivesAReading)
{
    read({{"JobLevelStock", Dictionary{{"Weight", 120}, {"Type", 2}}}});
    // This stock has no Type. The 2 from the first reading must fall back to the printer default
    // instead of being carried over.
    read({{"JobLevelStock", Dictionary{{"Weight", 90}}}});
    write();
    EXPECT_EQ(member(keys::JobLevelStock, "Weight"), 90);
    EXPECT_EQ(context.jobStock.type(), kPrinterDefaultValue);
}

TEST_F(PaperOutputTicket, TheJobTypeKeepsWhatOthersWroteAndADispositionOnlyForASavedJob)
{
    // FaxNumber stands for an entry that must pass through unchanged. The time 5000000000 is above
    // 2^32, so it is kept whole only in a wider integer.
    Dictionary jobType = {
        {"JobType", 3},         {"MediaType", 5},       {"UseJobName", false},
        {"SavedJobName", "Q3"}, {"SaveDisposition", 2}, {"SecurePrintPassword", "0042"},
        {"FaxNumber", "555"},   {"PadEnable", false},   {"DelayedPrintTime", 5'000'000'000LL},
    };
    read({{"JobType", jobType}});
    EXPECT_TRUE(context.savedJob == (SavedJobSettings{2, false, "Q3", 5, std::nullopt}));
    EXPECT_EQ(context.delayedPrintTime, 5'000'000'000);
    write();
    // With nothing changed in the context, reading and then writing must give back the same
    // dictionary.
    EXPECT_EQ(ticket()[keys::JobType], jobType);

    // Job type 1 saves nothing, so the disposition has to go. As the job's own name is now in use,
    // the saved name in the ticket stays "Q3" and the context's text is not written over it.
    context.jobType = 1;
    context.savedJob.useJobName = true;
    context.savedJob.savedJobName = "Not written";
    write();
    jobType.set("JobType", 1);
    jobType.set("UseJobName", true);
    jobType.remove("SaveDisposition");
    EXPECT_EQ(ticket()[keys::JobType], jobType);
}

TEST_F(PaperOutputTicket, AJobThatNoLongerSavesAFormKeepsOnlyTheFormItPrintsOver)
{
    read({{"JobType", Dictionary{{"JobType", 9}}},
          {"BackgroundFormsOptions",
           Dictionary{{"UseExistingForm", 2}, {"MergeWithString", "Logo"}, {"NewFormString", "Invoice"}}}});
    write();
    EXPECT_EQ(member(keys::BackgroundFormsOptions, "NewFormString"), "Invoice");

    // Nothing but the job type changes. The name of the new form belongs to type 9 and is removed,
    // while the form to merge with stays.
    context.jobType = 1;
    write();
    EXPECT_EQ(member(keys::BackgroundFormsOptions, "NewFormString"), Value());
    EXPECT_EQ(member(keys::BackgroundFormsOptions, "MergeWithString"), "Logo");
}

TEST_F(PaperOutputTicket, TwoSidedComesFromTheSystemThenTheFinishingItemThenThePPD)
{
    const Dictionary tumble{{"Duplex", "DuplexTumble"}};
    // Each row drops the strongest source of the one before, so the next in line decides. With
    // none left the value is 1, which also shows that the 3 of the previous round isn't kept.
    const std::pair<Dictionary, int> cases[] = {
        {{{keys::PMDuplexing, 1}, {keys::FinishingDuplex, 2}, {keys::PPDDictionary, tumble}}, 1},
        {{{keys::FinishingDuplex, 2}, {keys::PPDDictionary, tumble}}, 2},
        {{{keys::PPDDictionary, tumble}}, 3},
        {{}, 1},
    };
    for (const auto& [items, duplex] : cases) {
        // Builds the ticket directly, because replaceTicket() would overwrite the PPD dictionary
        // under test.
        ReadPaperOutput(Ticket(items), context);
        EXPECT_EQ(context.duplex, duplex) << qPrintable(Describe(items));
    }
}

TEST_F(PaperOutputTicket, ABookletIsTwoSidedAndDecidesThePaperSize)
{
    const Dictionary booklet = {
        {"BookletLayout", true},
        {"BookletDrawOutlines", 2},
        {"BookletForceNewSize", true},
        {"Gutter", 36},
        {"Creep", 4},
    };
    Dictionary items = booklet;
    // With a new size forced, the size in the stock is the booklet's paper size, and writing must
    // put it back there.
    items.set("JobLevelStock", Dictionary{{"Size", 3}});
    read(items);
    replaceTicket({});
    write();
    expectItems(booklet);
    // The booklet's two-sided setting is written in three notations: 3 in the finishing item, 2 in
    // the system's item and DuplexTumble in the PPD dictionary.
    expectItems({{"FinishingDuplex", 3}, {keys::PMDuplexing, 2}});
    EXPECT_EQ(member(keys::PPDDictionary, "Duplex"), "DuplexTumble");
    EXPECT_EQ(member(keys::JobLevelStock, "Size"), 3);
    EXPECT_EQ(ticket().creatorOf(keys::Gutter), "K");

    // Without a booklet paper size there is nothing to force: the flag turns false and Size
    // disappears from the stock.
    context.bookletPaperSize = kPrinterDefaultValue;
    write();
    EXPECT_EQ(ticket()[keys::BookletForceNewSize], false);
    EXPECT_EQ(member(keys::JobLevelStock, "Size"), Value());

    // For a panel that was never opened the writer must not impose its booklet or two-sided
    // choice, though the context still holds a booklet.
    context.openedOnce = false;
    replaceTicket({});
    write();
    for (const char* key : {keys::BookletLayout, keys::FinishingDuplex, keys::PMDuplexing})
        EXPECT_FALSE(ticket().contains(key)) << key << " of a panel that nobody has seen";
    EXPECT_EQ(member(keys::PPDDictionary, "Duplex"), Value());
}

TEST_F(PaperOutputTicket, PadsThatAreTurnedOffLeaveTheirItemsBehind)
{
    context.pads = {.pagesPerPad = 50, .numberOfPads = 3, .enabled = true, .backCover = "No Back Cover"};
    write();
    expectItems({{"NoOfPads", 3}, {"PagesPerPads", 50}, {"PadBackCover", "No Back Cover"}});
    // Pads switch off the collating of copies.
    EXPECT_EQ(ticket()[keys::PMCopyCollate], false);
    EXPECT_EQ(member(keys::JobType, "PadEnable"), true);

    context.pads.enabled = false;
    // A changed count shows that the writer skips the pad items while pads are off: the ticket
    // keeps 3, not 4. Readers must go by PadEnable.
    context.pads.numberOfPads = 4;
    write();
    EXPECT_EQ(member(keys::JobType, "PadEnable"), false);
    expectItems({{"NoOfPads", 3}});
}

TEST_F(PaperOutputTicket, OnlyTheFirstListOfSpecialPagesOrABookletCanSwitchPadsOff)
{
    // One empty entry is enough, as this test needs no more than a list that isn't empty.
    const Array pages{Dictionary()};
    // The exception list, if present, is the one that counts: empty, it hides a filled insert list
    // and pads stay on. The insert list is consulted when there is no exception list. A front
    // cover alone changes nothing.
    const std::pair<Dictionary, bool> cases[] = {
        {{}, true},
        {{{keys::ExceptionList, pages}}, false},
        {{{keys::InsertList, pages}}, false},
        {{{keys::ExceptionList, Array()}, {keys::InsertList, pages}}, true},
        {{{keys::FrontCover, Dictionary{{"StartPage", 1}}}}, true},
        {{{keys::BookletLayout, true}}, false},
        {{{keys::BookletLayout, false}}, true},
    };
    for (const auto& [items, padsStay] : cases) {
        // Set again each round, because a reading that switched pads off would otherwise decide
        // the next case.
        context.pads.enabled = true;
        read(items);
        EXPECT_EQ(context.pads.enabled, padsStay) << qPrintable(Describe(items));
    }
}

} // namespace
} // namespace corvane
