/*
 * Puts special pages into localized words. The first three public functions give the texts of the
 * list's columns, and the Create functions describe a single record or its image shift.
 * CopySpecialPageSummary collects its pieces in a SummaryParts: the paper's name, what the kind of
 * page adds through AddKind, then paper and image details when the paper's source is left to the
 * printer. No state is kept between calls.
 */
#include "special_pages/special_page_summary.h"

#include "common/features.h"
#include "common/installed_options.h"
#include "image_options/full_color_summary.h"
#include "image_options/image_setting_maps.h"
#include "image_options/summary_parts.h"
#include "paper/stock_summary.h"
#include "special_pages/page_ranges.h"

namespace corvane {

namespace {

constexpr auto kSummarySeparator = "; ";
constexpr auto kDescriptionSeparator = ";  ";
constexpr auto kDetailSeparator = ", ";

// The AddKind overloads are picked through std::visit by the type of the page, so a new kind of
// page needs an overload here before the summary compiles.
void AddKind(SummaryParts& parts, const Cover& cover)
{
    parts.add(CoverSidesImagedMap, cover.sidesImaged());
}

void AddKind(SummaryParts& parts, const Insert& insert)
{
    parts.add("InsertSummaryQuantity"_key, Format("[%d]", insert.quantity()));
}

void AddKind(SummaryParts& parts, const ExceptionPage& range)
{
    parts.add(PlexMap, range.plex());
}

// A weight that the map knows gets its localized name. One that it lacks is written as a number,
// so 137 would then read "137 gsm".
void AddWeight(SummaryParts& parts, int gsm)
{
    if (LocalizedKeyForTicketValue(WeightMap, gsm))
        parts.add(WeightMap, gsm);
    else
        parts.add("Weight Label"_key, Format("%d gsm", gsm));
}

// Uncoated paper is described by its sides alone, without a coating type. With coating, the type
// comes first, then the sides. When the sides have no text, no coating is mentioned.
void AddCoating(SummaryParts& parts, const Stock& stock)
{
    const QString sides = parts.textOf(SidesCoatedMap, stock.sidesCoated());
    if (stock.sidesCoated() == kSidesCoatedNone)
        parts.add(sides);
    else if (!sides.isEmpty())
        parts.add("Coating Label"_key,
                  Format("%@ - %@", parts.textOf(CoatingTypeMap, stock.coatingType()), sides));
}

void AddPaper(SummaryParts& parts, const Stock& stock)
{
    // A size, colour or type left to the printer is kept out of the summary.
    if (stock.size() != kPrinterDefaultValue)
        parts.add(StockSizeText(parts.bundle(), stock));
    if (stock.color() != kPrinterDefaultValue)
        parts.add(StockColorText(parts.bundle(), stock));
    if (stock.type() != kPrinterDefaultValue)
        parts.add(StockTypeTextWithModulus(parts.bundle(), stock));
    parts.add("Hole Punched Label"_key, StockPunchedMap, stock.punched());
    AddWeight(parts, stock.weight());
    AddCoating(parts, stock);
    parts.add(GrainMap, stock.grain());
    parts.add(FinishMap, stock.finish());
    parts.add("Description Label"_key, stock.description());
}

void AddImageSettings(SummaryParts& parts, const ExceptionPage& range)
{
    parts.add(CreateImageShiftAttributesDescription(parts.bundle(), range.imageShift()));
    parts.add(OutputColorMap, range.outputColor());
    parts.add("Halftone Screen:"_key, HalftoneScreenMap, range.halftoneScreen());
    parts.add("Anti-aliasing:"_key, AntialiasingMap, range.antialiasing());
    parts.add("TRC:"_key, range.colorOptions().trc().value_or(QString()));
    parts.add(GenerateFullColorSummary(parts.bundle(), range.colorOptions(), kDetailSeparator));
}

} // namespace

QString SpecialPagePagesText(const SpecialPageRow& row, const Bundle& bundle)
{
    if (const auto* range = row.as<ExceptionPage>())
        return PageRangeText(range->startPage(), range->endPage());
    if (const auto* insert = row.as<Insert>()) {
        return insert->startPage() == kBeforeFirstPage ? bundle.localized("SpecialPageSummaryBefore1"_key)
                                                       : QString::number(insert->startPage());
    }
    // Both covers have the same type, so only the row's id tells front from back.
    return bundle.localized(row.id == kFrontCoverID ? "SpecialPageSummaryFront"_key
                                                    : "SpecialPageSummaryBack"_key);
}

QString SpecialPageTypeText(const SpecialPageRow& row, const Bundle& bundle)
{
    return bundle.localized(row.as<Cover>()    ? "SpecialPageSummaryCover"_key
                            : row.as<Insert>() ? "SpecialPageSummaryInsert"_key
                                               : "SpecialPageSummaryException"_key);
}

QString CopySpecialPageSummary(const SpecialPageRow& row, const Bundle& bundle)
{
    // The lambda takes the common base, so one body serves each kind of page. Its explicit return
    // type keeps it from returning a copy of the stock.
    const Stock& stock =
        std::visit([](const SpecialPage* page) -> const Stock& { return page->stock(); }, row.page);
    SummaryParts parts(bundle);
    parts.add("Paper Name Label"_key, stock.customName());
    std::visit([&](const auto* page) { AddKind(parts, *page); }, row.page);

    // There are three cases: the inserter adds its localized feature name, a source left to the
    // printer adds the paper and image details, and any other source adds nothing beyond the name
    // and kind.
    if (stock.source() == kSourcePostPrintInserter) {
        parts.add(CopyLocalizedStringForInstalledFeatureFromPlugin(features::PostPrintInserter, bundle)
                      .value_or(QString()));
    } else if (stock.source() == kPrinterDefaultValue) {
        AddPaper(parts, stock);
        if (const auto* range = row.as<ExceptionPage>())
            AddImageSettings(parts, *range);
    }
    return parts.join(kSummarySeparator);
}

QString CreateImageShiftAttributesDescription(const Bundle& bundle, const IS_Options& options)
{
    // No option text means no label either, so the caller gets an empty string rather than a bare
    // heading.
    const QString option = SummaryParts(bundle).textOf(ImageShiftOptions2SidedMap, options.option);
    return option.isEmpty() ? option
                            : bundle.localized("ImageShift"_key) + bundle.localized(":"_key) + option;
}

QString CreateInsertAttributesDescription(const Bundle& bundle, const Insert& insert)
{
    SummaryParts parts(bundle);
    // The quantity stands plain here, "5" where the list's summary has "[5]".
    parts.add("InsertSummaryQuantity"_key, QString::number(insert.quantity()));
    parts.add(GenerateStockSummary(bundle, JobContext::Insert, insert.stock(), kDetailSeparator));
    return parts.join(kDescriptionSeparator);
}

// Unlike the list's summary, this does not stop at a paper source: image shift and colour settings
// are added whatever the stock is.
QString CreateExceptionAttributesDescription(const Bundle& bundle, const ExceptionPage& range)
{
    SummaryParts parts(bundle);
    parts.add(PlexMap, range.plex());
    parts.add(HalftoneScreenMap, range.halftoneScreen());
    parts.add("Anti-aliasing:"_key, AntialiasingMap, range.antialiasing());
    parts.add(GenerateStockSummary(bundle, JobContext::Page, range.stock(), kDetailSeparator));
    parts.add(CreateImageShiftAttributesDescription(bundle, range.imageShift()));
    parts.add(GenerateFullColorSummary(bundle, range.colorOptions(), kDetailSeparator));
    return parts.join(kDescriptionSeparator);
}

} // namespace corvane
