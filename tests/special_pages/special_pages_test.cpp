/*
 * Follows special pages from the ticket to the texts shown for them. The first tests read and
 * write tickets and sync a booklet's covers; the later ones turn pages into rows and summaries,
 * using the fixture's bundle for the wording. Many expectations are whole dictionaries or whole
 * strings, so an extra or missing entry fails as well as a wrong one.
 */
#include "special_pages/special_pages.h"

#include "common/features.h"
#include "common/keys.h"
#include "common/ppd.h"
#include "special_pages/special_page_summary.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using SpecialPageSummary = PlugInTest;

// Puts a paper into a page under "Stock". Without a page the result describes a paper alone, which
// is enough for a cover.
Dictionary OnPaper(Dictionary stock, Dictionary page = {})
{
    page.set("Stock", std::move(stock));
    return page;
}

TEST(SpecialPages, AnyOfThemRemovesThePadsAndNoneLeavesNoItems)
{
    const Dictionary items{{keys::FrontCover, Cover().asTicket()},
                           {keys::BackCover, Cover().asTicket()},
                           {keys::InsertList, Array{Insert().asTicket()}},
                           {keys::ExceptionList, Array{ExceptionPage().asTicket()}}};
    // Each round has just one of the four kinds in the ticket, so each must be enough by itself to
    // remove the pads.
    for (const auto& [key, item] : items) {
        Ticket ticket({{key, item}, {keys::NoOfPads, 3}});
        SpecialPages pages = ReadSpecialPages(ticket);
        WriteSpecialPages(ticket, pages);
        EXPECT_EQ(ticket.items(), Dictionary({{key, item}}));
        EXPECT_EQ(ticket.creatorOf(key), "com.corvane.print");

        // An item of the wrong type reads as no special page. Writing then removes that item and,
        // as there are no special pages, keeps the pads.
        ticket = Ticket({{key, "of the wrong type"}, {keys::NoOfPads, 3}});
        pages = ReadSpecialPages(ticket);
        WriteSpecialPages(ticket, pages);
        EXPECT_EQ(ticket.items(), Dictionary({{keys::NoOfPads, 3}}));
    }
}

TEST(SyncCovers, ABookletHasOneCoverOfItsForcedSize)
{
    // The two covers differ in color, and the job's custom size 75 differs from the front's size
    // 4, so the result shows where each value was taken from.
    Ticket ticket({{keys::FrontCover, OnPaper({{"Size", 4}, {"Color", 2}})},
                   {keys::BackCover, OnPaper({{"Color", 3}})},
                   {keys::BookletLayout, true},
                   {keys::BookletForceNewSize, true},
                   {keys::JobLevelStock, Dictionary{{"Size", 75}, {"Width", 30000}, {"Length", 40000}}}});
    Covers covers;
    SyncCovers(ticket, true, covers);
    EXPECT_EQ(covers.option(), kSameCovers);
    // The back takes color 2 from the front, and its own color 3 is lost. The forced size brings
    // its width and length along and replaces size 4.
    EXPECT_EQ(covers.back, Cover(OnPaper({{"Size", 75}, {"Width", 30000}, {"Length", 40000}, {"Color", 2}})));

    // A cover without a size takes the job's in time for the next write; one with a size keeps it.
    covers = {.front = Cover()};
    // With false the covers are written to the ticket. Only a front is set now, so the BackCover
    // item from the start has to go.
    SyncCovers(ticket, false, covers);
    EXPECT_FALSE(ticket.contains(keys::BackCover));
    SyncCovers(ticket, false, covers);
    EXPECT_EQ(frontCoverSize(ticket), kStockSizeCustom);
    // The job's stock is still the custom size, so A3 can only survive if the sync leaves a
    // cover's own size alone.
    covers.front->stock().setSize(kStockSizeA3);
    SyncCovers(ticket, false, covers);
    EXPECT_EQ(covers.front->stock().size(), kStockSizeA3);
}

TEST_F(SpecialPageSummary, RowsComeInTheOrderOfTheJob)
{
    // The items are listed out of order on purpose. Page 5 has both an exception and an insert,
    // and the exception comes first, since the insert follows its page. StartPage 0 places an
    // insert before page 1, directly after the front cover.
    ticket() = Ticket({{keys::FrontCover, Dictionary()},
                       {keys::BackCover, Dictionary()},
                       {keys::InsertList, Array{Dictionary{{"StartPage", 5}}, Dictionary{{"StartPage", 0}}}},
                       {keys::ExceptionList, Array{Dictionary{{"StartPage", 8}, {"EndPage", 9}},
                                                   Dictionary{{"StartPage", 5}, {"EndPage", 5}},
                                                   Dictionary{{"StartPage", 1}, {"EndPage", 3}}}}});
    const SpecialPages pages = ReadSpecialPages(ticket());
    QStringList rows;
    for (const SpecialPageRow& row : pages.rows())
        rows << SpecialPageTypeText(row, bundle) + ' ' + SpecialPagePagesText(row, bundle);
    EXPECT_THAT(rows, ElementsAre("Cover Front", "Insert Before Page 1", "Exception 1-3", "Exception 5",
                                  "Insert 5", "Exception 8-9", "Cover Back"));
}

TEST_F(SpecialPageSummary, ListsWhatIsSetOfThePaper)
{
    // Any text will do for the inserter's title.
    static constexpr InstalledFeatureMap inserter[] = {
        {.feature = features::PostPrintInserter, .label = "After Page"_key}};
    // The options loaded before are dropped, so that only this map counts. Its label is the text
    // expected for source 10 in the last case below.
    UnloadInstallableOptions();
    LoadInstallableOptions(PPDGetCurrent(), inserter);

    // Values without a known name, such as 999, are left out and not shown as numbers. Color 10
    // gives way to the text in CustomColor, and a tab's Modulus appears in brackets after its
    // type. The description "100%d" must come out as it is, which it would not if it were used as
    // a format. Source 3 adds nothing to the summary, but source 10 does.
    const std::pair<Dictionary, QString> cases[] = {
        {{}, "Quantity [2]"},
        {{{"CustomName", "Card"},
          {"Size", 4},
          {"Color", 2},
          {"Type", 4},
          {"Modulus", 5},
          {"Punched", 2},
          {"Weight", 90}},
         "Name: Card; Quantity [2]; A4 (210 x 297 mm); Blue; Pre-Cut Tab (5); Holes: Pre-Punched; 90"},
        {{{"Color", 10},
          {"CustomColor", "Teal"},
          {"Weight", 100},
          {"SidesCoated", 1},
          {"kGrain", 1},
          {"Finish", 1}},
         "Quantity [2]; Teal; Weight: 100 gsm; Uncoated; Long; Smooth"},
        {{{"SidesCoated", 3}, {"kCoatingType", 2}, {"Description", "100%d"}},
         "Quantity [2]; Coating: High Gloss - Two Sided; Description: 100%d"},
        {{{"Size", 999}, {"Color", 999}, {"Type", 999}, {"Punched", 9}, {"Finish", 4}}, "Quantity [2]"},
        {{{"CustomName", "Card"}, {"Color", 2}, {"Source", 3}}, "Name: Card; Quantity [2]"},
        {{{"Color", 2}, {"Source", 10}}, "Quantity [2]; After Page(s)"},
    };
    for (const auto& [paper, summary] : cases) {
        const Insert insert(OnPaper(paper, {{"Quantity", 2}}));
        EXPECT_EQ(CopySpecialPageSummary({1, &insert}, bundle), summary);
    }
}

TEST_F(SpecialPageSummary, ListsTheImageSettingsOfAnException)
{
    // The same exception goes through two functions that word it differently. The summary names
    // the halftone setting, the output color and the curve, while the attributes give just
    // "Stochastic" and leave out both the grayscale output and the curve. The order and the
    // spacing after each semicolon differ too.
    const ExceptionPage range(OnPaper(
        {{"Color", 2}},
        {{"SidesImaged", 1},
         {"OutputColor", 1},
         {"HalftoneScreen", 14},
         {"Antialiasing", 1},
         {"FullColorOptionsPage", Dictionary{{"FCTRC", "Warm"}, {"FCLightness", 5}, {"FCContrast", 6}}},
         {keys::ImageShiftOptionsPage, Dictionary{{"Option", 1}}}}));
    EXPECT_EQ(CopySpecialPageSummary({1, &range}, bundle),
              "1-Sided; Blue; Image Shift: Independent; Grayscale; Halftone Screen: Stochastic; "
              "Anti-aliasing: Off; "
              "TRC: Warm; Lightness: 5, Contrast: 6");
    EXPECT_EQ(CreateExceptionAttributesDescription(bundle, range),
              "1-Sided;  Stochastic;  Anti-aliasing: Off;  Color: Blue;  Image Shift: Independent;  "
              "Lightness: 5, Contrast: 6");
    // The insert has no quantity of its own, and the text still says 1.
    EXPECT_EQ(CreateInsertAttributesDescription(bundle, Insert(OnPaper({{"Color", 2}}))),
              "Quantity 1;  Color: Blue");
}

} // namespace
} // namespace corvane
