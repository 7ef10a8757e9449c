/*
 * Checks how a paper of the stock library appears as a table row: the texts, icon and help of its
 * cells, its place under a sorted column, and the search texts it answers to. Rows are built from
 * attribute dictionaries and handed straight to the list callbacks. The column ids choose the cell
 * or the sort key, and `kPaperColumns` fixes the order in which the joined texts are compared.
 */
#include "paper/stock_library_rows.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

namespace columns = paper_columns;

constexpr auto CellOf = StockLibraryListItemDataCallback;
constexpr auto SortsBefore = StockLibraryListItemCompareCallback;

class PaperRows : public PlugInTest {
protected:
    // `stock` is taken by value, so adding the name leaves the caller's dictionary, such as
    // `everything`, unchanged for its next use.
    PaperRow row(const QString& name, Dictionary stock = {}) const
    {
        stock.set("CustomName", name);
        return {bundle, name, StockLibrary(Dictionary{{"Stock", stock}})};
    }

    // Empty cells still add a separator, so the position of a text in the joined string tells its
    // column.
    static QString texts(const PaperRow& paper)
    {
        QStringList cells;
        for (const PaperColumn& column : kPaperColumns)
            cells += CellOf(paper, column.id).text;
        return cells.join('|');
    }

    const Dictionary everything{{"Size", 4},
                                {"Color", 10},
                                {"CustomColor", "Teal"},
                                {"Type", 7},
                                {"CustomType", "Felt"},
                                {"Punched", 2},
                                {"Weight", 115},
                                {"SidesCoated", 3},
                                {"kCoatingType", 5},
                                {"Finish", 3},
                                {"kGrain", 2},
                                {"Description", "Heavy"},
                                {"CustomComment", "Low stock"}};
};

TEST_F(PaperRows, ShowEachAttributeInItsColumn)
{
    const auto text = [this](StringKey key) { return bundle.localized(key); };
    EXPECT_EQ(texts(row("Cover", everything)),
              QStringList({"", "Cover", text("A4StockSize"_key), "Teal", "Felt", text("StockPunchedYes"_key),
                           "115 gsm", text("Two Sided"_key), "Matte", "Rough", text("Short"_key), "Heavy",
                           "Low stock"})
                  .join('|'));

    // With the name-only flag the other attributes are still in the dictionary, yet the cells
    // between name and comment come out empty.
    Dictionary nameOnly = everything;
    nameOnly.set("CustomNameOnly", true);
    EXPECT_EQ(texts(row("Cover", nameOnly)), "|Cover|||||||||||Low stock");

    // A color number without a text, here 99, gives an empty cell and not the number.
    const PaperRow odd = row(
        "Odd", {{"Color", 99}, {"Weight", 90}, {"SidesCoated", 1}, {"kCoatingType", kPrinterDefaultValue}});
    EXPECT_EQ(CellOf(odd, columns::Color).text, "");
    EXPECT_EQ(CellOf(odd, columns::Weight).text, "90");
    EXPECT_EQ(CellOf(odd, columns::CoatingType).text, "Printer Default");
}

TEST_F(PaperRows, ExplainTheirMarks)
{
    const PaperRow plain = row("Plain"), unsupported = row("Tabs", {{"Type", 4}}),
                   grained = row("Long", {{"kGrain", 1}});
    const auto tag = [this](const PaperRow& paper, FourCC column) {
        return StockLibraryListGetHelpContentCallback(bundle, JobContext::Cover, paper, column);
    };
    EXPECT_EQ(tag(plain, columns::Status), "Name: Plain");
    EXPECT_EQ(tag(unsupported, columns::Status), bundle.localized("Unsupported Values"_key));
    EXPECT_EQ(tag(grained, columns::Status), bundle.localized("Unsupported Attributes"_key));
    EXPECT_THAT(tag(unsupported, columns::Name).toStdString(), testing::StartsWith("Name: Tabs, Type: "));

    EXPECT_EQ(CellOf(unsupported, columns::Status).icon,
              ImageImportManager::iconForFilename("NamedPaper_Unsupported.icns"));
    EXPECT_EQ(CellOf(grained, columns::Status).icon,
              ImageImportManager::iconForFilename("NamedPaper_Info.icns"));
    // A paper without a mark has an icon as well, so a null icon is not the sign of a plain row.
    EXPECT_FALSE(CellOf(plain, columns::Status).icon.isNull());
}

TEST_F(PaperRows, SortInAStrictOrderWithUnknownValuesLast)
{
    const auto coated = [](int type) { return Dictionary{{"SidesCoated", 2}, {"kCoatingType", type}}; };
    // Each list is in the expected ascending order. Names often run against it, as in c, b, a, so
    // that sorting by name alone would fail. Where values tie, as with the two papers of weight
    // 80, the name decides and ignores case: a before B. Color 99 precedes 14 because unknown
    // values share the last place and fall back to the name.
    const std::pair<FourCC, std::vector<PaperRow>> ascending[] = {
        {columns::Name, {row("apple"), row("Banana"), row("cherry")}},
        {columns::Status, {row("c"), row("b", {{"Type", 4}}), row("a", {{"kGrain", 1}})}},
        {columns::Weight,
         {row("z"), row("a", {{"Weight", 80}}), row("B", {{"Weight", 80}}), row("a", {{"Weight", 120}})}},
        {columns::Size,
         {row("z"), row("y", {{"Size", 75}, {"Width", 10000}, {"Length", 10000}}), row("x", {{"Size", 4}}),
          row("w", {{"Size", 204}}), row("a", {{"Size", 2}}), row("b", {{"Size", 2}})}},
        {columns::Color,
         {row("z", {{"Color", 2}}), row("y", {{"Color", 10}, {"CustomColor", "cream"}}), row("x"),
          row("w", {{"Color", 1}}), row("a", {{"Color", 99}}), row("b", {{"Color", 14}})}},
        {columns::Type, {row("c", {{"Type", 9}}), row("b", {{"Type", 2}}), row("a", {{"Type", 24}})}},
        {columns::CoatingType,
         {row("c", coated(5)), row("b", coated(4)), row("a", coated(kPrinterDefaultValue))}},
        {columns::Comment, {row("b", {{"CustomComment", "a"}}), row("a", {{"CustomComment", "B"}})}},
    };
    // As single rows, and as a list that is shown, whose texts are put in order once.
    for (const bool ranked : {false, true}) {
        for (auto [column, papers] : ascending) {
            if (ranked)
                RankTexts(papers);
            // Every pair is compared both ways and each row with itself, where i < j is false: a
            // comparison that puts a row before itself breaks the strict order that sorting relies
            // on.
            for (std::size_t i = 0; i < papers.size(); ++i) {
                for (std::size_t j = 0; j < papers.size(); ++j)
                    EXPECT_EQ(SortsBefore(papers[i], papers[j], column), i < j)
                        << qPrintable(column.toString()) << i << j << ranked;
            }
        }
    }
    // The description column does not sort, and the names a and b are not used in its place.
    EXPECT_FALSE(SortsBefore(row("a"), row("b"), columns::Description));
}

TEST_F(PaperRows, MatchTheStartOfAnyText)
{
    const PaperRow paper = row("Cover", everything);
    for (const char* search : {"", "cOV", "a4", "teal", "115 g", "mat", "heav", "low s"})
        EXPECT_TRUE(paper.matches(search)) << search;
    // A match has to begin at the first character of a cell: "over" sits inside Cover, and "stock"
    // inside Low stock.
    for (const char* search : {"over", "stock", "custom", "printer"})
        EXPECT_FALSE(paper.matches(search)) << search;
    // Attributes that the paper leaves out can read Printer Default, and the search finds that
    // text too.
    EXPECT_TRUE(row("Bare").matches("printer d"));
    EXPECT_FALSE(row("Bare", {{"Weight", 0}}).matches("0"));
}

} // namespace
} // namespace corvane
