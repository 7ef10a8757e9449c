/*
 * Moves the panel's settings between BookletWatermarkContext and the tickets. Reading replaces the
 * context's values, mostly with defaults where the ticket has no entry, while writing is split by
 * subject so that the caller can leave the booklet out. A watermark is held by name alone, and its
 * data is loaded from the watermark file when it is drawn or written. The context's list of names
 * and page size must therefore be filled before these functions use them.
 */
#include "booklet_watermark/booklet_watermark_context.h"

#include "booklet_watermark/font_subset.h"
#include "booklet_watermark/watermark_drawing.h"
#include "booklet_watermark/watermark_library.h"
#include "common/keys.h"
#include "common/setting_maps.h"
#include "common/watermark_store.h"
#include "model/booklet_layout.h"
#include "model/job_type.h"

namespace corvane {
namespace {

/// 200 inches, the most that a PDF page may measure.
constexpr double kLargestPagePoints = 14400;

// A ticket without a fold reads as kBookletFoldNone, so WriteBookletFold adds no entry to it when
// there is still no fold.
int ReadFold(const Ticket& ticket)
{
    return ticket[keys::FinishingFoldValue].integer().value_or(kBookletFoldNone);
}

void WriteBookletFold(Ticket& ticket, int fold)
{
    // The fold's code does not tell the kind: a booklet fold shares it with one of the advanced folds.
    if (fold == ReadFold(ticket))
        return;

    // A kind that has nothing to do with the change is kept. Going from a booklet fold to none
    // turns kFinishingBookletFold into the printer's default, and so does clearing an advanced
    // fold; an advanced kind with some other fold stays advanced.
    int kind = ticket[keys::FinishingOptions].integer().value_or(kFinishingPrinterDefault);
    if (IsBookletFold(fold))
        kind = kFinishingBookletFold;
    else if (kind == kFinishingBookletFold || (kind == kFinishingAdvancedFold && fold == kBookletFoldNone))
        kind = kFinishingPrinterDefault;
    const auto writer = ticket.writer(creators::PrintingManager);
    writer.set(keys::FinishingFoldValue, fold);
    writer.set(keys::FinishingOptions, kind);
}

} // namespace

std::optional<QSizeF> ReadPageSize(const Ticket& pageFormat)
{
    const Dictionary paper = pageFormat[keys::PaperInfoTicket].dictionary().value_or(Dictionary());
    const Array rect = paper[keys::PMUnadjustedPaperRect].array().value_or(Array());
    // Gives the distance between two edges, or nothing if either is not a number or the distance
    // lies outside 1 to 14400 points.
    const auto extent = [&](int from, int to) -> std::optional<double> {
        const auto start = rect.value(from).real(), end = rect.value(to).real();
        if (start && end && *end - *start >= 1 && *end - *start <= kLargestPagePoints)
            return *end - *start;
        return std::nullopt;
    };
    // The rectangle runs top, left, bottom, right. For (-18, -18, 774, 594) the height is 774 + 18
    // = 792 and the width 594 + 18 = 612; in landscape the result is turned to 792 wide by 612
    // high.
    const auto height = extent(0, 2), width = extent(1, 3);
    const auto orientation = pageFormat[keys::PMOrientation].integer();
    if (!height || !width || !orientation)
        return std::nullopt;
    const QSizeF size(*width, *height);
    return *orientation == kLandscape || *orientation == kReverseLandscape ? size.transposed() : size;
}

void ReadBookletWatermarkSettings(const Ticket& ticket, BookletWatermarkContext& context)
{
    // When the ticket does not settle this, the earlier value stands.
    context.bookletLayoutAllowed = SpecialPagesAllowBooklet(ticket).value_or(context.bookletLayoutAllowed);
    context.booklet.foldValue = ReadFold(ticket);
    ReadBookletLayout(ticket, context.booklet);
    context.bookletEdited = false;

    context.backgroundForms.fromTicket(
        ticket[keys::BackgroundFormsOptions].dictionary().value_or(Dictionary()));

    // Looks the name up in `listOfWatermarks`, so a list that is still empty would leave no
    // watermark chosen.
    ChooseWatermark(context, ticket[keys::Watermark].string().value_or(QString()));
    const bool firstPageOnly = ticket[keys::WatermarkFirstPageOnly].integer().value_or(0) != 0;
    context.watermarkPages = firstPageOnly ? kWatermarkFirstPageOnly : kWatermarkAllPages;
    context.watermarkLayer = ticket[keys::WatermarkOption].integer().value_or(kWatermarkBlend);
}

void WriteBooklet(Ticket& ticket, const FinishingSettings& booklet)
{
    WriteBookletLayout(ticket, booklet);
    WriteBookletFold(ticket, booklet.foldValue);
    // With the layout off, the duplex and cover settings stay as the ticket has them.
    if (booklet.bookletLayout != kBookletLayoutOn)
        return;
    Log(Format("BookletWatermarkPanel - PMTicketSetCFNumber - Gutter - %d\n", booklet.gutter));
    WriteDuplex(ticket, kDuplexShort);
    RemoveEqualBackCover(ticket);
}

void WriteBackgroundForm(Ticket& ticket, const BackgroundFormsOptions& options)
{
    const Dictionary stored = ticket[keys::BackgroundFormsOptions].dictionary().value_or(Dictionary());
    // If neither the options nor the ticket use a form, the ticket is left alone. If only the
    // ticket does, the write goes ahead, as the form has just been turned off.
    const bool usesForm = options.useExistingForm() == kUseExistingForm;
    if (!usesForm && stored[form_keys::UseExistingForm].integer() != kUseExistingForm)
        return;

    const auto jobType =
        ticket[keys::JobType].dictionary().value_or(Dictionary())[job_type_keys::JobType].integer();
    const auto writer = ticket.writer(creators::PrintingManager);
    Dictionary item = options.asTicket();
    if (jobType != kJobTypeBackgroundForm) {
        writer.set(keys::BackgroundFormsOptions, WithoutNewForm(item));
        return;
    }
    // For a job that is itself saved as a form, the ticket's own naming entries win over the
    // copies in `options`, which may date from an earlier read.
    item.set(form_keys::UseDocumentName,
             stored[form_keys::UseDocumentName].integer().value_or(options.useDocumentName()));
    item.set(form_keys::NewFormString, stored[form_keys::NewFormString]);
    writer.set(keys::BackgroundFormsOptions, item);
}

void WriteWatermark(Ticket& ticket, const BookletWatermarkContext& context)
{
    const auto writer = ticket.writer(creators::PrintingManager);
    // Only the name is removed. The layer and page entries stay in the ticket, and the next read
    // takes them up even with no watermark.
    if (context.watermarkName.isEmpty()) {
        writer.remove(keys::Watermark);
        return;
    }
    writer.set(keys::Watermark, context.watermarkName);
    // An earlier subset would spell another watermark's text.
    const std::optional<QString> subsetFontName = convertFont(LoadChosenWatermark(context));
    writer.set(keys::WatermarkSubsetFontName, subsetFontName ? *subsetFontName : Value());
    writer.set(keys::WatermarkOption, context.watermarkLayer);
    writer.set(keys::WatermarkFirstPageOnly, context.watermarkPages == kWatermarkAllPages ? 0 : 1);
}

void ChooseWatermark(BookletWatermarkContext& context, const QString& name)
{
    // The name is stored as the list spells it. QStringList::value() gives an empty string for an
    // index outside the list, which here means no watermark.
    context.watermarkName = context.listOfWatermarks.value(IndexOfWatermark(context.listOfWatermarks, name));
}

WatermarkData LoadChosenWatermark(const BookletWatermarkContext& context)
{
    WatermarkData watermark;
    if (!context.watermarkName.isEmpty())
        watermark = loadWatermarkData(kWatermarkFile, context.watermarkName).value_or(WatermarkData());
    // Replaces whatever page size the saved record had, and must come before the layout, which is
    // made for this page.
    watermark.pageWidthPoints = context.pagePoints.width();
    watermark.pageHeightPoints = context.pagePoints.height();
    LayOutWatermark({{}, context.pagePoints}, watermark);
    SaveWatermarkLayout(watermark);
    return watermark;
}

} // namespace corvane
