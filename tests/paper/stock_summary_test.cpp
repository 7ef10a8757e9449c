/*
 * Checks the text that describes a paper and the stack of pictures that shows it. The summary
 * tests build a Stock, pass it on with a job context and a separator, and compare the whole
 * string, so order, labels and line breaks all count; the last of them reads the text back from a
 * control in a window. The picture tests turn a Stock into layer names and then look those names
 * up among the images. Two tests change the printer's description or its installed options before
 * they ask for a summary.
 */
#include "paper/stock_summary.h"

#include "common/features.h"
#include "common/ppd.h"
#include "common/setting_maps.h"
#include "paper/stock_picture.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

using StockSummaryTest = PlugInTest;

// Each paper carries the custom type "Invoice", whatever its real type, so that the cases also
// show which types ignore that name.
Stock WithModulus(int type, int modulus)
{
    Stock stock;
    stock.setType(type);
    stock.setCustomType("Invoice");
    stock.setModulus(modulus);
    return stock;
}

TEST_F(StockSummaryTest, ListsEverythingButTheSizeForTheJobAndOnlyWhatIsSetElsewhere)
{
    // One paper gives both strings: for the job, the unset type and weight read "Printer Default"
    // and the legal size is left out; for the cover, the size appears and the unset values vanish.
    const Stock stock({{"Size", kStockSizeLegal}, {"Color", kStockColorBlue}, {"CustomName", "Sky"}});
    const QString size = "Size: " + bundle.localized("LegalStockSize"_key);
    EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Job, stock, ", "),
              "Name: Sky, Color: Blue, Type: Printer Default, Weight: Printer Default");
    EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Cover, stock, "\n"),
              "Name: Sky\n" + size + "\nColor: Blue");
}

TEST_F(StockSummaryTest, WordsEachKindOfValue)
{
    // An unknown color such as 999 keeps its label with nothing after it. The modulus follows in
    // parentheses for ordered and precut tab papers, but not for a recycled one, nor when it is
    // the printer's default.
    const std::pair<Stock, QString> cases[] = {
        {Stock({{"Color", kStockColorCustom}, {"CustomColor", "Teal"}}), "Color: Teal"},
        {Stock({{"Color", 999}}), "Color: "},
        {Stock({{"Weight", 90}}), "Weight: 90 gsm"},
        {Stock({{"Weight", 100}}), "Weight: 100 gsm"},
        {Stock({{"Weight", 90}, {"CustomName", "Mine"}, {"CustomNameOnly", true}}), "Name: Mine"},
        {WithModulus(kStockTypeCustom, 4), "Type: Invoice"},
        {WithModulus(kStockTypeOrdered, 4), "Type: Invoice (4)"},
        {WithModulus(kStockTypeOrdered, kPrinterDefaultValue), "Type: Invoice"},
        {WithModulus(kStockTypePrecutTab, 5), "Type: " + bundle.localized("StockTypePrecutTab"_key) + " (5)"},
        {WithModulus(kStockTypeHeavyTabStock, 3), "Type: Heavy Tab Stock (3)"},
        {WithModulus(kStockTypeTabStock, 0), "Type: "},
        {WithModulus(kStockTypeRecycled, 3), "Type: Recycled"},
    };
    for (const auto& [stock, summary] : cases)
        EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Page, stock, ", "), summary);
}

TEST_F(StockSummaryTest, CountsTheTabsWhereThePrinterHasNoNameForTheirType)
{
    QByteArray ppd = ReadFile(session.currentPrinter.ppdPath, read_limits::kPPD).value();
    // Without this entry the type has no name, but its count remains, hence the two spaces in
    // "Type:  (3)". If the text to replace were not found, the name would still appear and the
    // test would fail.
    ppd.replace("*MediaType HeavyTabStock/Heavy Tab Stock:", "*MediaType Unrelated/Unrelated:");
    useOptions({"--ppd", home.write("unnamed-tabs.ppd", ppd)});
    EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Page, WithModulus(kStockTypeHeavyTabStock, 3), ", "),
              "Type:  (3)");
}

TEST_F(StockSummaryTest, OfTheSourcesOnlyTheInserterIsNamed)
{
    static constexpr InstalledFeatureMap kInserter[] = {
        {.feature = features::PostPrintInserter, .label = "Setup..."_key}};
    UnloadInstallableOptions();
    LoadInstallableOptions(PPDGetCurrent(), kInserter);

    // The blue must not show up: with either source the color is left out, and source 2 adds no
    // text of its own.
    Stock stock({{"Color", kStockColorBlue}, {"Source", kSourcePostPrintInserter}});
    EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Cover, stock, ", "), "- Setup...");
    stock.setSource(2);
    EXPECT_EQ(GenerateStockSummary(bundle, JobContext::Cover, stock, ", "), "");
}

TEST_F(StockSummaryTest, TheViewIsBlankOnlyWithoutAPaper)
{
    const NibWindow window(bundle, "PadPrint", "PadPrint");
    const Control view = window[{"PADS", 1007}];
    const Stock fromTray({{"Source", 2}, {"Color", kStockColorPink}});

    ShowStockSummary(bundle, view, &fromTray, JobContext::Insert);
    EXPECT_EQ(view.text(), "Use Job Setting");
    ShowStockSummary(bundle, view, &fromTray, JobContext::Job);
    // Both calls append to the same text, so the single separator line at the end proves that None
    // adds nothing.
    AppendSeparatorSummary(view, bundle, SeparatorMode::None, fromTray);
    AppendSeparatorSummary(view, bundle, SeparatorMode::Blank, fromTray);
    EXPECT_EQ(view.text(), "Printer Default\n- Separators: Pink");
    ShowStockSummary(bundle, view, nullptr, JobContext::Job);
    EXPECT_EQ(view.text(), "");
    // A missing paper merely blanks the view, whereas a missing control is an error.
    EXPECT_EQ(ShowStockSummary(bundle, {}, &fromTray, JobContext::Job), paramErr);
}

using StockPictureTest = PlugInTest;

TEST_F(StockPictureTest, StacksTheSheetItsHolesAndItsMarks)
{
    // Layers are compared in order. The third case gets its holes from the type alone, as Punched
    // is not set.
    const std::pair<Dictionary, QString> cases[] = {
        {{}, "Plain-White"},
        {{{"Type", 8}, {"Color", 2}, {"Punched", 2}}, "Envelope-Blue Overlay-HolePunchedEnvelope"},
        {{{"Type", 11}, {"Color", 10}}, "Plain-White Overlay-HolePunched"},
        {{{"Type", 25}, {"Punched", 2}},
         "Plain-White Overlay-Labels Overlay-HolePunched Overlay-LablesHeavyweight"},
        {{{"Type", 2}, {"Color", 6}}, "Plain-Clear"},
        {{{"Type", 2}, {"Color", 9}}, "Plain-Red Overlay-LightweightGloss"},
        {{{"Type", 38}}, "Reloaded-White Overlay-HeavyweightGlossReloaded"},
        {{{"Type", 45}}, "Plain-White Overlay-Archival Overlay-Heavyweight"},
    };
    for (const auto& [stock, layers] : cases)
        EXPECT_EQ(StockPictures(Stock(stock)).join(' ').remove("Paper_").remove(".gif"), layers);
}

TEST_F(StockPictureTest, EveryLayerIsInTheBundle)
{
    for (int type = 0; type <= kStockTypeTextured; ++type) {
        for (int color = 0; color <= kStockColorOther; ++color) {
            // Punched is set throughout so that the layers for holes are looked up too.
            const Stock stock({{"Type", type}, {"Color", color}, {"Punched", kStockPunchedYes}});
            for (const QString& layer : StockPictures(stock))
                EXPECT_FALSE(ImageImportManager::componentForFilename(layer).isNull()) << qPrintable(layer);
        }
    }
}

} // namespace
} // namespace corvane
