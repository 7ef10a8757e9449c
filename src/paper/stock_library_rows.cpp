/*
 * Turns a named paper into display texts and sort keys, and answers the list's questions about a
 * row from them. The PaperRow constructor works out an Attribute per column through AttributeOf.
 * RankTexts can then number the texts of a whole list, and the compare callback uses those numbers
 * where both rows have them and the strings otherwise. Places are comparable only between rows
 * that were ranked in the same call.
 */
#include "paper/stock_library_rows.h"

#include "common/images.h"
#include "common/setting_maps.h"
#include "paper/stock_summary.h"

#include <QHash>

#include <algorithm>

namespace corvane {

namespace {

namespace columns = paper_columns;
using Attribute = PaperRow::Attribute;

QString TextOf(const Bundle& bundle, SettingRows map, int value)
{
    return value == kPrinterDefaultValue ? bundle.localized(UnsetValueKey(JobContext::Job))
                                         : LocalizedTextForTicketValue(bundle, map, value);
}

// The rank is the code itself, so these columns sort by numeric value and not by the wording
// shown.
Attribute RankedByCode(const Bundle& bundle, SettingRows map, int value)
{
    return {TextOf(bundle, map, value), {value, 0}};
}

/// Values that the map does not list come last.
Attribute RankedByText(QString text, SettingRows map, int value)
{
    return {std::move(text), {TicketToUI(map, value) == -1 ? 1 : 0, 0}};
}

// Sizes sort by width, then length, in hundredths of a millimetre: 21000 by 29700 comes before
// 21590 by 27940. A listed size takes its measurements from the map; a custom or unlisted one
// takes those of the stock.
Attribute SizeAttribute(const Bundle& bundle, const Stock& stock)
{
    const auto* row = std::ranges::find(CompleteStockSizeMap, stock.size(), &PaperSizeSettingMap::value);
    const bool standard = row != std::end(CompleteStockSizeMap) && stock.size() != kStockSizeCustom;
    return {StockSizeText(bundle, stock), standard
                                              ? std::pair(row->widthHundredthsMm, row->lengthHundredthsMm)
                                              : std::pair(stock.width(), stock.length())};
}

Attribute WeightAttribute(const Bundle& bundle, const Stock& stock)
{
    // A weight for which the map yields no text gets one from StockWeightText. Its rank stays the
    // numeric weight, so it sorts in among the listed ones.
    Attribute weight = RankedByCode(bundle, WeightMap, stock.weight());
    if (weight.text.isEmpty())
        weight.text = StockWeightText(bundle, stock);
    return weight;
}

Attribute AttributeOf(const Bundle& bundle, const StockLibrary& entry, FourCC column)
{
    const Stock& stock = entry.stock();
    switch (column.toInt()) {
    case columns::Status.toInt():
        // The status has no text, so a search cannot match it; it is drawn as an icon and sorts by
        // its enum value.
        return {{}, {static_cast<int>(entry.status()), 0}};
    case columns::Name.toInt():
        return {stock.customName()};
    case columns::Size.toInt():
        return SizeAttribute(bundle, stock);
    case columns::Color.toInt():
        return RankedByText(StockColorText(bundle, stock), CompleteStockColorMap, stock.color());
    case columns::Type.toInt():
        return RankedByText(StockTypeText(bundle, stock), CompleteStockTypeMap, stock.type());
    case columns::Punched.toInt():
        return RankedByCode(bundle, StockPunchedMap, stock.punched());
    case columns::Weight.toInt():
        return WeightAttribute(bundle, stock);
    case columns::SidesCoated.toInt():
        return RankedByCode(bundle, SidesCoatedMap, stock.sidesCoated());
    case columns::CoatingType.toInt():
        return RankedByText(TextOf(bundle, CoatingTypeMap, stock.coatingType()), CoatingTypeMap,
                            stock.coatingType());
    case columns::Finish.toInt():
        return RankedByCode(bundle, FinishMap, stock.finish());
    case columns::Grain.toInt():
        return RankedByCode(bundle, GrainMap, stock.grain());
    case columns::Description.toInt():
        return {stock.description()};
    case columns::Comment.toInt():
        return {stock.comment()};
    default:
        return {};
    }
}

const char* StatusIcon(EntryStatus status)
{
    switch (status) {
    case EntryStatus::InUse:
        return "NamedPaper_InUse.icns";
    case EntryStatus::UnsupportedValues:
        return "NamedPaper_Unsupported.icns";
    case EntryStatus::UnsupportedAttributes:
        return "NamedPaper_Info.icns";
    default:
        return "NamedPaper_Blank.icns";
    }
}

/// The columns whose texts decide an order: the name decides between equal values of every column.
bool IsComparedByText(FourCC column)
{
    return column == columns::Name || column == columns::Color || column == columns::Type ||
           column == columns::CoatingType || column == columns::Description || column == columns::Comment;
}

// Places start at 1, so 0 means that RankTexts has not seen the row and the strings must decide.
// Places 2 and 5 give -3; equal texts give 0.
int CompareTexts(const Attribute& one, const Attribute& other)
{
    if (one.textRank && other.textRank)
        return one.textRank - other.textRank;
    return one.sortText.compare(other.sortText);
}

} // namespace

PaperRow::PaperRow(const Bundle& bundle, QString uuid, const StockLibrary& entry)
    : uuid_(std::move(uuid)), entry_(entry)
{
    // Results are stored in the order of kPaperColumns; attribute() relies on that when it turns a
    // column's position into an index.
    std::ranges::transform(kPaperColumns, attributes_.begin(), [&](const PaperColumn& column) {
        Attribute attribute = AttributeOf(bundle, entry, column.id);
        attribute.sortText = attribute.text.toCaseFolded();
        return attribute;
    });
}

bool PaperRow::matches(const QString& search) const
{
    // A weight of 0 is the only value without a meaning that still has a text.
    const Attribute* ignored = entry_.stock().weight() == 0 ? &attribute(columns::Weight) : nullptr;
    // The ignored weight is recognised by its address, as attribute() refers into attributes_, so
    // another column with the same text can still match. An empty search accepts every paper.
    return search.isEmpty() || std::ranges::any_of(attributes_, [&](const Attribute& candidate) {
               return &candidate != ignored && candidate.text.startsWith(search, Qt::CaseInsensitive);
           });
}

const Attribute& PaperRow::attribute(FourCC column) const
{
    static const Attribute none;
    const auto* found = std::ranges::find(kPaperColumns, column, &PaperColumn::id);
    return found == kPaperColumns.end() ? none : attributes_[found - kPaperColumns.begin()];
}

ListCell StockLibraryListItemDataCallback(const PaperRow& paper, FourCC column)
{
    if (column == columns::Status)
        return {.icon = ImageImportManager::iconForFilename(StatusIcon(paper.entry().status()))};
    // A paper known by name only shows just its name and comment; its status icon has already been
    // returned above.
    if (paper.entry().stock().customNameOnly() && column != columns::Name && column != columns::Comment)
        return {};
    return {paper.attribute(column).text};
}

QString StockLibraryListGetHelpContentCallback(const Bundle& bundle, JobContext context,
                                               const PaperRow& paper, FourCC column)
{
    if (column == columns::Status && paper.entry().status() == EntryStatus::UnsupportedValues)
        return bundle.localized("Unsupported Values"_key);
    if (column == columns::Status && paper.entry().status() == EntryStatus::UnsupportedAttributes)
        return bundle.localized("Unsupported Attributes"_key);
    return GenerateStockSummary(bundle, context, paper.entry().stock(), ", ");
}

void RankTexts(std::vector<PaperRow>& papers)
{
    for (std::size_t column = 0; column < kPaperColumns.size(); ++column) {
        if (!IsComparedByText(kPaperColumns[column].id))
            continue;
        // Most columns hold a few texts many times over, so the distinct ones are sorted.
        QHash<QString, int> places;
        // Inserting under an existing key replaces the entry, which leaves one per distinct text.
        // The texts blue, white, blue end up with places 1, 2, 1.
        for (const PaperRow& paper : papers)
            places.insert(paper.attributes_[column].sortText, 0);
        QStringList texts = places.keys();
        // This order agrees with QString::compare in CompareTexts, so ranked and unranked rows can
        // be mixed in one sort.
        texts.sort();
        for (int place = 0; place < texts.size(); ++place)
            places[texts[place]] = place + 1;
        for (PaperRow& paper : papers)
            paper.attributes_[column].textRank = places.value(paper.attributes_[column].sortText);
    }
}

// Equal rows must answer false both ways round, hence the strict comparisons. Descriptions and
// comments are settled by their own text alone. In the other columns equal values fall through to
// the name, so two papers of the same finish are ordered by what they are called.
bool StockLibraryListItemCompareCallback(const PaperRow& one, const PaperRow& other, FourCC column)
{
    const Attribute &first = one.attribute(column), &second = other.attribute(column);
    // For colour, type and coating type the rank is 0 or 1, so values that the map lists precede
    // the others whatever their text.
    if (first.rank != second.rank)
        return first.rank < second.rank;
    if (column == columns::Description || column == columns::Comment)
        return CompareTexts(first, second) < 0;
    if (column == columns::Color || column == columns::Type || column == columns::CoatingType) {
        if (const int order = CompareTexts(first, second))
            return order < 0;
    }
    return CompareTexts(one.attribute(columns::Name), other.attribute(columns::Name)) < 0;
}

} // namespace corvane
