/*
 * Checks how the booklet and watermark panel turns its settings into ticket items, and how it
 * cleans up items that no longer apply. Many tests call the writing functions directly on the
 * fixture's ticket, often several times, since the result depends on what the ticket held before.
 * Others run the panel through its function table without opening it, which makes Sync normalise
 * the stored watermark. The remembered duplex value is global and is shared by all booklet writes.
 */
#include "booklet_watermark/booklet_watermark_context.h"

#include "booklet_watermark/watermark_library.h"
#include "common/keys.h"
#include "common/ppd.h"
#include "common/setting_maps.h"
#include "common/watermark_store.h"
#include "model/booklet_layout.h"
#include "model/job_type.h"
#include "model/special_page.h"
#include "support/plugin_fixture.h"

namespace corvane {

extern "C" OSStatus GetBookletWatermarkPanelInterface(const PanelInterface** out);

namespace {

using testing::ElementsAre;

class BookletWatermarkTest : public PlugInTest {
protected:
    // The saved duplex value outlives a test object. Without this reset, a value remembered in one
    // test could be given back in the next.
    BookletWatermarkTest() { gSavedDuplexValue = 0; }

    void set(const QString& key, const Value& value) { ticket().writer(creators::Print).set(key, value); }

    /// Takes the panel from its Prolog to a writing Sync without ever opening it.
    OSStatus printUnopened()
    {
        // Prolog supplies the context that the later calls need. Sync runs only if Initialize
        // succeeded, while Terminate runs either way and receives the status reached so far, which
        // is also the result.
        const PanelInterface* panel = nullptr;
        GetBookletWatermarkPanelInterface(&panel);
        void* context = nullptr;
        PanelDescription description;
        const Control pane;
        panel->table->Prolog(&context, &description);
        OSStatus status = panel->table->Initialize(context, &pane, &session);
        if (status == noErr)
            status = panel->table->Sync(context, &session, false);
        panel->table->Terminate(context, status);
        return status;
    }

    void writeBooklet(int layout)
    {
        // Only the layout changes here. The other booklet fields keep what the test gave them, so
        // one test can write the same booklet several times.
        booklet.bookletLayout = layout;
        WriteBooklet(ticket(), booklet);
    }

    // Two-sided printing is held in three places that must agree: two ticket items and the
    // printer's own Duplex choice. A missing choice reads as an empty string.
    std::vector<Value> twoSided()
    {
        return {ticket()[keys::PMDuplexing], ticket()[keys::FinishingDuplex],
                PPDCopyCurrentChoice(ticket(), ppd_keywords::Duplex).value_or("")};
    }

    FinishingSettings booklet;
};

TEST_F(BookletWatermarkTest, TwoSidedPrintingIsRememberedOnceAndGivenBackOnce)
{
    // The first write saves kDuplexLong and switches to short-edge binding. The second finds the
    // booklet already on and must not save again, or kDuplexShort would be given back when the
    // booklet is turned off.
    WriteDuplex(ticket(), kDuplexLong);
    writeBooklet(kBookletLayoutOn);
    writeBooklet(kBookletLayoutOn);
    EXPECT_THAT(twoSided(), ElementsAre(kDuplexShort, kDuplexShort, "DuplexTumble"));
    writeBooklet(kBookletLayoutOff);
    EXPECT_THAT(twoSided(), ElementsAre(kDuplexLong, kDuplexLong, "DuplexNoTumble"));

    // The saved value was used up above. Writing an off booklet once more must therefore leave the
    // user's new one-sided choice alone.
    WriteDuplex(ticket(), kDuplexSimplex);
    writeBooklet(kBookletLayoutOff);
    EXPECT_THAT(twoSided(), ElementsAre(kDuplexSimplex, kDuplexSimplex, "None"));
}

TEST_F(BookletWatermarkTest, ABookletThatCameWithTheTicketHasNothingToGiveBack)
{
    set(keys::BookletLayout, true);
    // The ticket already has a booklet before the first write, so no earlier duplex value was ever
    // seen. Turning the booklet off then keeps the short-edge setting as it is.
    WriteDuplex(ticket(), kDuplexShort);
    writeBooklet(kBookletLayoutOff);
    EXPECT_THAT(twoSided(), ElementsAre(kDuplexShort, kDuplexShort, "DuplexTumble"));
}

TEST_F(BookletWatermarkTest, TheFoldSetsAndClearsOnlyItsOwnFinishing)
{
    // Each row holds the stored fold, the finishing before, the fold now chosen and the finishing
    // expected. A staple gives way to a chosen booklet fold but stays when no fold is chosen (rows
    // one and two). Finishing that came from a stored fold returns to the printer default once the
    // fold is removed (rows three and five).
    const std::array<int, 4> cases[] = {
        {kPositionCleared, kFinishingOneStaple, kBookletFold, kFinishingBookletFold},
        {kPositionCleared, kFinishingOneStaple, kBookletFoldNone, kFinishingOneStaple},
        {kBookletFold, kFinishingBookletFold, kBookletFoldNone, kFinishingPrinterDefault},
        {kBiFoldMultipleInside, kFinishingAdvancedFold, kBookletFold, kFinishingAdvancedFold},
        {kBiFoldMultipleInside, kFinishingAdvancedFold, kBookletFoldNone, kFinishingPrinterDefault},
    };
    for (const auto& [storedFold, before, fold, after] : cases) {
        set(keys::FinishingFoldValue, storedFold);
        set(keys::FinishingOptions, before);
        booklet.foldValue = fold;
        writeBooklet(kBookletLayoutOn);
        EXPECT_EQ(ticket()[keys::FinishingOptions], after);
        EXPECT_EQ(ticket()[keys::FinishingFoldValue], fold);
    }
}

TEST_F(BookletWatermarkTest, TheBookletsPaperSizeTravelsInTheJobsStock)
{
    set(keys::JobLevelStock, Dictionary{{stock_keys::Size, 2}, {stock_keys::Weight, 90}});
    // Reading back must give an equal structure, so each field set here, the paper size included,
    // has to survive the trip through the ticket.
    booklet = {.bookletDrawOutlines = kBookletOutlinesOn, .gutter = 50, .creep = 3, .bookletPaperSize = 7};
    writeBooklet(kBookletLayoutOn);
    FinishingSettings read;
    ReadBookletLayout(ticket(), read);
    EXPECT_EQ(read, booklet);

    // Returning to the printer's default size removes just the Size entry from the stock. The
    // weight of 90 belongs to the job and must stay.
    booklet.bookletPaperSize = kPrinterDefaultValue;
    writeBooklet(kBookletLayoutOn);
    EXPECT_EQ(ticket()[keys::JobLevelStock], (Dictionary{{stock_keys::Weight, 90}}));
    EXPECT_EQ(ticket()[keys::BookletForceNewSize], false);
}

TEST_F(BookletWatermarkTest, OnlyABookletWithEqualCoversLosesTheBackOne)
{
    // The front cover is a default one. The back cover is dropped only in the last row, where the
    // booklet is on and the covers match; the first row has no booklet, and in the second the
    // covers differ.
    const std::tuple<int, int, bool> cases[] = {{kBookletLayoutOff, kCoverBlank, true},
                                                {kBookletLayoutOn, kCoverPrintSide1, true},
                                                {kBookletLayoutOn, kCoverBlank, false}};
    for (const auto& [layout, sides, kept] : cases) {
        Cover back;
        back.setSidesImaged(sides);
        set(keys::FrontCover, Cover().asTicket());
        set(keys::BackCover, back.asTicket());
        writeBooklet(layout);
        EXPECT_EQ(ticket().contains(keys::BackCover), kept);
    }
}

TEST(SpecialPagesAllowBooklet, TheFirstListDecides)
{
    const Array pages{Dictionary()};
    // An empty exception list gives no answer even though an insert list with pages follows it, so
    // later lists are not consulted. Covers allow a booklet when both are present, but a back
    // cover with pages and no front one does not.
    const std::pair<Dictionary, std::optional<bool>> cases[] = {
        {{{keys::FrontCover, Dictionary()}, {keys::BackCover, Dictionary()}}, true},
        {{{keys::InsertList, pages}}, false},
        {{{keys::ExceptionList, Array()}, {keys::InsertList, pages}}, std::nullopt},
        {{{keys::FrontCover, pages}, {keys::BackCover, pages}}, true},
        {{{keys::BackCover, pages}}, false},
    };
    for (const auto& [items, allowed] : cases)
        EXPECT_EQ(SpecialPagesAllowBooklet(Ticket(items)), allowed) << Describe(items).toStdString();
}

TEST_F(BookletWatermarkTest, TheNewFormsNameIsKeptOnlyForAJobThatSavesAForm)
{
    BackgroundFormsOptions stored, chosen;
    stored.setUseDocumentName(0);
    stored.setNewFormString("Invoice");
    chosen.setUseExistingForm(kUseExistingForm);
    chosen.setMergeWithString("Letterhead");
    // Writes over the item that the previous call left, so the calls build on each other. An item
    // that is absent comes back as an empty Value, which differs from an empty string.
    const auto written = [&](int jobType, const BackgroundFormsOptions& options) {
        set(keys::JobType, Dictionary{{job_type_keys::JobType, jobType}});
        WriteBackgroundForm(ticket(), options);
        const Dictionary item = ticket()[keys::BackgroundFormsOptions].dictionary().value_or(Dictionary());
        return std::vector{item[form_keys::MergeWithString], item[form_keys::NewFormString],
                           item[form_keys::UseDocumentName]};
    };
    set(keys::BackgroundFormsOptions, stored.asTicket());
    // The chosen options carry no new form name, so Invoice and the flag 0 can only come from the
    // ticket. The next call also shows that the merge name is not preserved in this way.
    EXPECT_THAT(written(kJobTypeBackgroundForm, chosen), ElementsAre("Letterhead", "Invoice", 0));
    EXPECT_THAT(written(kJobTypeBackgroundForm, {}), ElementsAre(Value(), "Invoice", 0));
    chosen.setNewFormString("Invoice");
    // An ordinary job saves no form, so the name is dropped even though the chosen options now
    // supply one.
    EXPECT_THAT(written(kJobTypeNormal, chosen), ElementsAre("Letterhead", Value(), 0));
}

TEST_F(BookletWatermarkTest, AnUnopenedPanelKeepsTheWatermarkAndLeavesTheBookletAlone)
{
    set(keys::Watermark, "CONFIDENTIAL");
    set(keys::WatermarkFirstPageOnly, 7);
    ASSERT_EQ(printUnopened(), noErr);
    // Sync replaces the name with the spelling of the saved watermark, brings the stray 7 to 1,
    // and adds the items that go with a text watermark.
    EXPECT_EQ(ticket()[keys::Watermark], "Confidential");
    EXPECT_EQ(ticket()[keys::WatermarkFirstPageOnly], 1);
    EXPECT_EQ(ticket()[keys::WatermarkOption], int{kWatermarkBlend});
    EXPECT_EQ(ticket()[keys::WatermarkSubsetFontName], "QV-ArialMT-QV");
    EXPECT_FALSE(ticket().contains(keys::BookletLayout));

    // The stored origin, for a Letter page, comes close to the one that the default was given.
    const WatermarkData stored = loadWatermarkData(kWatermarkFile, "Confidential").value();
    EXPECT_EQ(stored.glyphs.size(), 12);
    EXPECT_NEAR(stored.xPos, 201, 25);
    EXPECT_NEAR(stored.yPos, 232, 25);
}

TEST_F(BookletWatermarkTest, NoOtherWatermarksItemsStayBehind)
{
    ASSERT_EQ(StoreWatermark(bundle, {.filename = "logo.png"}, {}), StoreResult::Stored);
    set(keys::Watermark, "logo.png");
    set(keys::WatermarkSubsetFontName, "QV-ArialMT-QV");
    // A picture has no text and so needs no font. The subset name left in the ticket must be
    // removed, not just ignored.
    ASSERT_EQ(printUnopened(), noErr);
    EXPECT_FALSE(ticket().contains(keys::WatermarkSubsetFontName));

    set(keys::Watermark, "Deleted long ago");
    // A name that matches no saved watermark is not an error: Sync succeeds and takes the item
    // out.
    ASSERT_EQ(printUnopened(), noErr);
    EXPECT_FALSE(ticket().contains(keys::Watermark));
}

TEST_F(BookletWatermarkTest, DefaultsAreMadeOnlyForAFileWithoutAList)
{
    // The first call finds no list and creates three defaults. Afterwards the saved list rules: a
    // name without data is skipped, and an empty list stays empty instead of being filled again.
    EXPECT_THAT(SavedWatermarkNames(bundle), ElementsAre("Draft", "Confidential", "Copy"));
    saveWatermarkList(kWatermarkFile, {"Without an entry", "Copy"});
    EXPECT_THAT(SavedWatermarkNames(bundle), ElementsAre("Copy"));
    saveWatermarkList(kWatermarkFile, {});
    EXPECT_THAT(SavedWatermarkNames(bundle), ElementsAre());
}

TEST_F(BookletWatermarkTest, ThePageTurnsWithTheOrientationAndMustBeSensible)
{
    const auto pageFormat = [](const Value& orientation, const Array& rect) {
        return Ticket({{keys::PMOrientation, orientation},
                       {keys::PaperInfoTicket, Dictionary{{keys::PMUnadjustedPaperRect, rect}}}});
    };
    // The rectangle runs top, left, bottom, right. The height is 774 + 18 = 792 and the width 594
    // + 18 = 612; both landscape orientations swap the two.
    const Array letter{-18, -18, 774, 594};
    EXPECT_EQ(ReadPageSize(pageFormat(kReversePortrait, letter)), QSizeF(612, 792));
    EXPECT_EQ(ReadPageSize(pageFormat(kLandscape, letter)), QSizeF(792, 612));
    EXPECT_EQ(ReadPageSize(pageFormat(kReverseLandscape, letter)), QSizeF(792, 612));
    // The four formats lack an orientation, have three numbers instead of four, are absurdly tall,
    // and have a right edge left of the left one (0 - 612). Each must make the whole run fail.
    for (const Ticket& bad :
         {pageFormat({}, letter), pageFormat(kPortrait, {0, 0, 792}),
          pageFormat(kPortrait, {0, 0, 1e300, 612}), pageFormat(kPortrait, {0, 612, 792, 0})}) {
        session.tickets[kPageFormatTicket] = bad;
        EXPECT_EQ(printUnopened(), kKeyNotFoundErr);
    }
}

} // namespace
} // namespace corvane
