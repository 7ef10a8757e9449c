/*
 * Reads a Vorn file feature by feature, as the device profile lists them, and turns what it finds
 * into ticket items. OrderVORNFeatures gives each known feature a rank from its place in two
 * tables, and VORNImportFeature uses the rank to pick a one-to-one rule or a reading function. The
 * order matters, because some features overwrite or look at what earlier ones stored. Covers,
 * inserts and page exceptions run the whole feature list again on their own child elements.
 * ComputeFinishingOptionKey derives the overall finishing kind from the separate finishing values.
 */
#include "vorn/import_features.h"

#include "common/keys.h"
#include "model/background_forms_options.h"
#include "model/exception_page.h"
#include "model/page_numbers.h"
#include "model/ticket_fields.h"

#include <cmath>

namespace corvane {

namespace {

using Context = VORNImportFeatureContext;
using enum ItemGroup;
using enum SyntaxKind;

// Paper.

int ListedStockSize(int widthHundredthsMm, int lengthHundredthsMm)
{
    // The match is exact, in hundredths of a millimetre: a sheet of 210 by 297 mm has to arrive as
    // 21000 and 29700.
    const auto row = std::ranges::find_if(CompleteStockSizeMap, [&](const PaperSizeSettingMap& size) {
        return size.widthHundredthsMm == widthHundredthsMm && size.lengthHundredthsMm == lengthHundredthsMm;
    });
    // A size may be known by its dimensions and still not be offered in StockSizeMap. It then
    // counts as unlisted, and the printer default returned for it lets ImportStockSize try it as a
    // custom size.
    const bool offered = row != std::end(CompleteStockSizeMap) && row->value != kStockSizeCustom &&
                         FindRow(StockSizeMap, row->value);
    return offered ? row->value : kPrinterDefaultValue;
}

bool IsWithin(int hundredthsMm, float minimumPoints, float maximumPoints)
{
    constexpr double kTenthsMmPerPoint = 3.5277777777777777;
    const auto length = static_cast<float>(hundredthsMm);
    return length >= minimumPoints * kTenthsMmPerPoint * 10 &&
           length <= maximumPoints * kTenthsMmPerPoint * 10;
}

// Tries the listed sizes first and falls back to a custom size when the printer takes one and both
// dimensions are within its limits. With a dimension missing, or out of range and unlisted, the
// size is the printer's default.
void ImportStockSize(const VORNFeature&, const Context& context)
{
    const auto x = VORNImportNodeNumber(context.find(".media-col.media-size.x-dimension"));
    const auto y = VORNImportNodeNumber(context.find(".media-col.media-size.y-dimension"));
    const std::optional<MediaLimits>& limits = context.mediaLimits;
    Dictionary& paper = context.items[Paper];

    int size = x && y ? ListedStockSize(*x, *y) : kPrinterDefaultValue;
    if (x && y && size == kPrinterDefaultValue && limits &&
        IsWithin(*x, limits->minimumWidthPoints, limits->maximumWidthPoints) &&
        IsWithin(*y, limits->minimumLengthPoints, limits->maximumLengthPoints)) {
        // Width and Length go in together with the custom size. A listed size is stored by its
        // value alone.
        size = kStockSizeCustom;
        paper.set(stock_keys::Width, *x);
        paper.set(stock_keys::Length, *y);
    }
    paper.set(stock_keys::Size, size);
}

/// The ticket value of the keyword that the element holds.
std::optional<int> KeywordValue(const xmlNode* element, const VORNFeature& feature, VORNKeywordMap map)
{
    if (VORNImportGetNodeSyntax(element) != Keyword)
        return std::nullopt;
    return VORNConvertKeyword(map,
                              VORNImportNodeValue(element, feature.syntaxes).string().value_or(QString()));
}

/// A custom type, colour or finishing needs no name, so here an empty element says something.
bool IsEmptyName(const xmlNode* element)
{
    return VORNImportGetNodeSyntax(element) == Name && !element->children;
}

// Looks for a media type first, and for the recycled and pre-printed elements only without one.
// All three items are written in any case, so a type, count or name from an earlier file does not
// stay.
void ImportStockType(const VORNFeature& feature, const Context& context)
{
    std::optional<int> type, modulus;
    std::optional<QString> name;
    if (const xmlNode* element = context.find(".media-col.media-type")) {
        modulus = VORNImportNodeNumber(context.find(".media-col.media-order-count"));
        type = KeywordValue(element, feature, VORNMediaTypeMap);
        if (VORNImportGetNodeSyntax(element) == Name)
            name = VORNImportNodeValue(element, feature.syntaxes).string();
        // A name overrides the keyword lookup. With an order count of 5 beside it the stock
        // becomes kStockTypeOrdered with a Modulus of 5, and without a count it becomes
        // kStockTypeCustom.
        if (name || IsEmptyName(element))
            type = modulus ? kStockTypeOrdered : kStockTypeCustom;
    } else if (context.find(".media-col.media-recycled")) {
        type = kStockTypeRecycled;
    } else if (context.find(".media-col.media-pre-printed")) {
        type = kStockTypePrePrinted;
    }
    Dictionary& paper = context.items[Paper];
    paper.set(stock_keys::Type, type.value_or(kPrinterDefaultValue));
    paper.set(stock_keys::Modulus, modulus.value_or(kPrinterDefaultValue));
    paper.set(stock_keys::CustomType, name.value_or(QString()));
}

// A keyword sets Color directly, but a name goes to CustomColor through the rule's nameKey, so
// marking Color as custom takes a step of its own. An empty name that was not stored counts as
// custom too, over any default that the one-to-one import has just put there.
void ImportStockColor(const VORNFeature& feature, const Context& context)
{
    constexpr auto kPath = ".media-col.media-color";
    const bool given = VORNImportFeatureOneToOne(
        feature, context, kPath,
        {{Paper, stock_keys::Color}, VORNMediaColorMap, Name, stock_keys::CustomColor});
    Dictionary& paper = context.items[Paper];
    if (given ? paper.contains(stock_keys::CustomColor) : IsEmptyName(context.find(kPath)))
        paper.set(stock_keys::Color, kStockColorCustom);
}

void ImportStockDescription(const VORNFeature&, const Context& context)
{
    const auto description = VORNImportNodeText(context.find(".media-col.media-description"));
    // Written even when the file has no description, so that one from an earlier file is cleared.
    context.items[Paper].set(stock_keys::Description, description.value_or(QString()));
}

// A side counts as coated when its keyword is in the coating map. Uncoated paper is inferred: both
// sides must hold text and neither may convert. If only one side holds text and it does not
// convert, the printer's default stays.
void ImportStockCoating(const VORNFeature& feature, const Context& context)
{
    const xmlNode* frontElement = context.find(".media-col.media-front-coating");
    const xmlNode* backElement = context.find(".media-col.media-back-coating");
    const auto front = KeywordValue(frontElement, feature, VORNMediaCoatingTypeMap);
    const auto back = KeywordValue(backElement, feature, VORNMediaCoatingTypeMap);

    int sides = kPrinterDefaultValue;
    if (front)
        sides = back ? kSidesCoatedTwo : kSidesCoatedOne;
    else if (back)
        sides = kSidesCoatedBack;
    else if (VORNImportNodeText(frontElement) && VORNImportNodeText(backElement))
        sides = kSidesCoatedNone;
    context.items[Paper].set(stock_keys::SidesCoated, sides);
    // The ticket has one coating type for both sides, and the front's comes first. The back's is
    // used when the front has none.
    context.items[Paper].set(stock_keys::CoatingType, front.value_or(back.value_or(kPrinterDefaultValue)));
}

void ImportStockPunch(const VORNFeature&, const Context& context)
{
    const auto holes = VORNImportNodeNumber(context.find(".media-col.media-hole-count"));
    int punched = kPrinterDefaultValue;
    // A missing count is an empty optional, which does not equal 0, so it ends as the printer's
    // default and not as unpunched. Any count other than 0 and kHolesInPunchedPaper ends there as
    // well.
    if (holes == 0)
        punched = kStockPunchedNo;
    else if (holes == kHolesInPunchedPaper)
        punched = kStockPunchedYes;
    context.items[Paper].set(stock_keys::Punched, punched);
}

// Finishing.

constexpr auto kFinishingsPath = ".finishings.value";

/// The last of the file's finishings that is among the keywords.
std::optional<int> LastFinishing(const VORNFeature& feature, const Context& context,
                                 FinishingKeywords keywords)
{
    // Each call goes through all the finishings again and passes over those that belong to other
    // keyword lists. That lets several features share one list in the file. Rows without an id
    // have no word in the format and cannot match.
    std::optional<int> found;
    for (const xmlNode* element : context.findAll(kFinishingsPath)) {
        const auto id = VORNImportNodeValue(element, feature.syntaxes).string();
        for (const FinishingKeyword& keyword : keywords) {
            if (keyword.id && id == QLatin1String(keyword.id))
                found = keyword.value;
        }
    }
    return found;
}

// Writes the printer's default when none of the keywords occurs, which clears a position that an
// earlier file gave.
void ImportPosition(const VORNFeature& feature, const Context& context, const char* key,
                    FinishingKeywords keywords)
{
    context.items[Top].set(key, LastFinishing(feature, context, keywords).value_or(kPrinterDefaultValue));
}

// The three kinds of staple have an item each, and the ones that the file does not name are reset.
// ComputeFinishingOptionKey later makes one kind of them.
void ImportStaple(const VORNFeature& feature, const Context& context)
{
    ImportPosition(feature, context, keys::FinishingStaple1Value, kOneStapleKeywords);
    ImportPosition(feature, context, keys::FinishingStaple2Value, kTwoStaplesKeywords);
    ImportPosition(feature, context, keys::FinishingStapleCenterValue, kCenterStapleKeywords);
}

// The Z-fold has an item of its own because it can be combined with staples and punching, while
// the other folds replace them in ComputeFinishingOptionKey.
void ImportFold(const VORNFeature& feature, const Context& context)
{
    ImportPosition(feature, context, keys::FinishingFoldValue, kFoldKeywords);
    ImportPosition(feature, context, keys::FinishingZFoldValue, kZFoldHalfKeywords);
}

void ImportPunchLocation(const VORNFeature& feature, const Context& context)
{
    ImportPosition(feature, context, keys::FinishingHolePunchValue, kHolePunchKeywords);
}

void ImportPunchCount(const VORNFeature& feature, const Context& context)
{
    ImportPosition(feature, context, keys::FinishingHolePunchOptions, kHoleCountKeywords);
}

void ImportBind(const VORNFeature& feature, const Context& context)
{
    ImportPosition(feature, context, keys::FinishingBindValue, kBindKeywords);
}

// Stores a hit and leaves the item alone otherwise. Two features use this function, and a miss by
// the second must not wipe out what the first one found.
void ImportFinishingKind(const VORNFeature& feature, const Context& context)
{
    if (const auto kind = LastFinishing(feature, context, kFinishingKindKeywords))
        context.items[Top].set(keys::FinishingOptions, *kind);
}

/// The custom finishing text comes back from the template name that the export writes for it, so that an
/// exported custom finishing imports as it was rather than with an empty text.
void ImportCustomFinishing(const VORNFeature& feature, const Context& context)
{
    const auto valueOf = [&](const xmlNode* element) {
        return VORNImportNodeValue(element, feature.syntaxes);
    };
    const xmlNode* name = context.find(".finishings-col.finishing-template");
    const auto text = valueOf(name).string();
    // Three things make the finishing custom: a template name, an empty template name, or a
    // finishing that has a value under this feature's syntaxes. In the last two cases the text is
    // stored empty. The table runs this after the features that use ImportFinishingKind, so the
    // custom kind replaces theirs.
    if (text || IsEmptyName(name) ||
        std::ranges::any_of(context.findAll(kFinishingsPath),
                            [&](const xmlNode* element) { return !valueOf(element).isAbsent(); })) {
        context.items[Top].set(keys::FinishingCustom, text.value_or(QString()));
        context.items[Top].set(keys::FinishingOptions, kFinishingCustom);
    }
}

void ImportOffset(const VORNFeature& feature, const Context& context)
{
    // This relies on the PagesPerSubset feature having run before: its EnableSubsets sets the key
    // that is tested here. A file with a subset size but no offset thus gets kOffsetPrinterDefault
    // instead of kPrinterDefaultValue.
    Dictionary& items = context.items[Top];
    // Subsets are exported only beside an offset, be it the printer's own.
    int offset =
        items.contains(keys::FinishingOffsetEnableSubset) ? kOffsetPrinterDefault : kPrinterDefaultValue;
    for (const xmlNode* element : context.findAll(".job-offset.value")) {
        const auto next = KeywordValue(element, feature, VORNOffsetMap);
        if (!next)
            continue;
        // Two different values from kOffsetSets upwards combine, in whichever order they come. The
        // same value twice stays as it is, and a lower value replaces what was found so far.
        const bool combines = offset >= kOffsetSets && *next >= kOffsetSets && *next != offset;
        offset = combines ? kOffsetSetsAndSubsets : *next;
    }
    items.set(keys::FinishingOffset, offset);
}

// Image quality.

void ImportResolution(const VORNFeature& feature, const Context& context)
{
    const auto crossFeed = VORNImportNodeNumber(context.find(".printer-resolution.cross-feed"));
    const auto feedDirection = VORNImportNodeNumber(context.find(".printer-resolution.feed-direction"));
    int resolution = kPrinterDefaultValue;
    // A row counts when both directions agree and the feature itself lists the row's keyword, so a
    // resolution that the format knows but this printer lacks ends as the printer's default.
    for (const ResolutionKeyword& keyword : kResolutionKeywords) {
        if (keyword.crossFeedDpi == crossFeed && keyword.feedDirectionDpi == feedDirection &&
            feature.syntaxes.of(Keyword) && feature.syntaxes.of(Keyword)->contains(keyword.id))
            resolution = keyword.value;
    }
    context.items[Top].set(keys::Resolution, resolution);
}

void ImportTonerSaver(const VORNFeature&, const Context& context)
{
    // Any answer other than "standard" is stored as false, so this item does not take the
    // printer's default.
    context.items[Top].set(keys::TonerSaver, VORNImportNodeText(context.find(".toner-saver")) == "standard");
}

// Special pages. Those inside another one are not followed.

Dictionary ImportSpecialPage(const Context& outer, JobContext scope, const xmlNode* element,
                             Dictionary collected = {})
{
    // The page collects into items of its own, in its own scope, so settings land under their page
    // keys and do not touch the job's. The node index and the feature list are shared with the
    // outer context.
    ImportedItems items(scope, std::move(collected));
    const Context inner{element->children, outer.index, items, outer.features, outer.mediaLimits};
    for (const VORNFeature& feature : outer.features)
        VORNImportFeature(feature, inner);
    return std::move(items).assembled();
}

/// Imports the values of a set for which `placeOf` can tell the pages, and adds that to each.
Array ImportSpecialPages(const Context& context, std::string_view path, JobContext scope,
                         std::optional<Dictionary> (*placeOf)(VORNNodeIndex& index, const xmlNode* members))
{
    Array pages;
    // This check ends the recursion. A special page applies the features for exceptions and
    // inserts too, but its scope is not the job, so those lists come out empty.
    if (!context.items.isJob())
        return pages;
    for (const xmlNode* element : context.findAll(path)) {
        // The pages are settled before the settings are read, so an element without usable page
        // numbers is skipped before the whole feature list runs on it.
        const auto place = placeOf(context.index, element->children);
        if (!place)
            continue;
        Dictionary page = ImportSpecialPage(context, scope, element);
        for (const auto& [key, number] : *place)
            page.set(key, number);
        // Most settings of the pages of a list are alike: a long list costs little more than what tells its
        // pages apart.
        if (!pages.isEmpty())
            page.shareEqualValues(pages.constLast().dictionary().value());
        // Dictionaries are all that goes into the list, so the value() taken from its last element
        // has something to return.
        pages.append(std::move(page));
    }
    return pages;
}

/// A page number or a number of sheets.
std::optional<int> PageNumber(VORNNodeIndex& index, const xmlNode* members, std::string_view path, int lowest)
{
    // An empty optional compares as less than any number, so a missing or unreadable number fails
    // the first test along with one that is too low.
    const auto number = VORNImportNodeNumber(VORNImportGetNode(index, members, path));
    return number >= lowest && number <= kLastPageNumber ? number : std::nullopt;
}

// Both bounds are required and must be in order. Bounds of 3 and 7 give StartPage 3 and EndPage 7,
// and 4 and 4 stand for a single page, but 7 and 3 drop the exception.
std::optional<Dictionary> PlaceOfException(VORNNodeIndex& index, const xmlNode* members)
{
    const auto first = PageNumber(index, members, ".pages.value.lower-bound", kFirstPageNumber);
    const auto last = PageNumber(index, members, ".pages.value.upper-bound", kFirstPageNumber);
    if (!first || !last || *first > *last)
        return std::nullopt;
    return Dictionary{{page_keys::StartPage, *first}, {page_keys::EndPage, *last}};
}

// The page may be as low as kBeforeFirstPage, which puts the insert ahead of the document, while
// the count must be at least 1. An insert that lacks either number is left out.
std::optional<Dictionary> PlaceOfInsert(VORNNodeIndex& index, const xmlNode* members)
{
    const auto page = PageNumber(index, members, ".insert-after-page-number", kBeforeFirstPage);
    const auto quantity = PageNumber(index, members, ".insert-count", 1);
    if (!page || !quantity)
        return std::nullopt;
    return Dictionary{{page_keys::StartPage, *page}, {page_keys::Quantity, *quantity}};
}

// Shared with VORNCountSpecialPages, so that the count and the import look at the same elements.
constexpr auto kExceptionsPath = ".page-overrides.value", kInsertsPath = ".insert-sheet.value";

// The list replaces the one from earlier files as a whole, even if this file has no exceptions and
// the new list is empty.
void ImportExceptions(const VORNFeature&, const Context& context)
{
    context.items[Top].set(keys::ExceptionList,
                           ImportSpecialPages(context, kExceptionsPath, JobContext::Page, PlaceOfException));
}

void ImportInserts(const VORNFeature&, const Context& context)
{
    context.items[Top].set(keys::InsertList,
                           ImportSpecialPages(context, kInsertsPath, JobContext::Insert, PlaceOfInsert));
}

void ImportCover(const Context& context, std::string_view path, const char* key)
{
    // A cover is looked up for the job itself and not inside a special page. If the file has no
    // such element, the cover collected so far stays untouched.
    const xmlNode* element = context.items.isJob() ? context.find(path) : nullptr;
    if (!element)
        return;
    const auto type = VORNImportNodeText(VORNImportGetNode(context.index, element->children, ".cover-type"));
    // A cover goes on from the one that the files before this one gave, as the job's own settings do.
    Dictionary cover =
        ImportSpecialPage(context, JobContext::Cover, element, DictionaryOf(context.items[Top][key]));
    // Set after the features have run, because the Duplex feature writes SidesImaged as well and
    // the cover type has to win over it. A cover whose type is missing, unknown or kNoCover is
    // kept as a blank one.
    cover.set(page_keys::SidesImaged, kCoverBlank);
    for (const VORNKeyword& keyword : VORNCoverTypeMap) {
        if (type == keyword.text && keyword.value != kNoCover)
            cover.set(page_keys::SidesImaged, keyword.value);
    }
    context.items[Top].set(key, cover);
}

void ImportFrontCover(const VORNFeature&, const Context& context)
{
    ImportCover(context, ".cover-front", keys::FrontCover);
}

void ImportBackCover(const VORNFeature&, const Context& context)
{
    ImportCover(context, ".cover-back", keys::BackCover);
}

// What goes with a value that the file gave, so that its panel shows and keeps it.

void SplitSaveAndPrint(ImportedItems& items)
{
    // The keyword map yields one value for saving and printing, but the ticket spreads it over two
    // items: the job type says saved, and the disposition says that it is printed too.
    if (items[JobType][job_type_keys::JobType].integer() == kJobTypeSaveAndPrint) {
        items[JobType].set(job_type_keys::JobType, kJobTypeSaved);
        items[JobType].set(job_type_keys::SaveDisposition, kSaveDispositionSaveAndPrint);
    }
}

// Turns off the flag that would have the panel take its text from elsewhere, such as the job name,
// now that the file gave one. The key is a template argument so that each use is a plain function
// that fits whenGiven.
template <ItemGroup group, const char* const& key>
void SwitchOff(ImportedItems& items)
{
    items[group].set(key, false);
}

// ImportOffset tests for this key later, to see whether subsets are in use.
void EnableSubsets(ImportedItems& items)
{
    items[Top].set(keys::FinishingOffsetEnableSubset, 1);
}

// Image shifts are stored as the file gives them, without the division that form offsets go
// through, so full precision is switched on with them. One shift out of the four is enough to make
// the sides independent.
void EnableImageShift(ImportedItems& items)
{
    items[ImageShift].set(shift_keys::FullPrecision, true);
    items[ImageShift].set(shift_keys::Option, kShiftIndependent);
}

// The rows for saving and holding a job stand earlier in the table, so a form name in the file
// replaces the job type that they stored.
void SaveAsForm(ImportedItems& items)
{
    items[JobType].set(job_type_keys::JobType, kJobTypeBackgroundForm);
    items[Forms].set(form_keys::UseDocumentName, 0);
}

void UseExistingForm(ImportedItems& items)
{
    items[Forms].set(form_keys::UseExistingForm, kUseExistingForm);
}

void ApplyFormCycle(ImportedItems& items)
{
    // A cycle from kFirstCyclePage upwards means that the form is applied and then repeated. Below
    // that, kCycleThroughoutJob applies it to the whole job and any other value applies it once.
    const int cycle = items[Forms][form_keys::CyclePages].integer().value_or(kCycleNever);
    int apply = kApplyFormOnceThenRepeat;
    if (cycle < kFirstCyclePage)
        apply = cycle == kCycleThroughoutJob ? kApplyFormThroughoutJob : kApplyFormOnce;
    items[Forms].set(form_keys::ApplyPagesFrom, apply);
}

/// A form's options have no full precision: they hold tenths of a millimetre.
template <const char* const& key>
void ConvertFormOffset(ImportedItems& items)
{
    // Divides in place, so it must run once for each value stored. An offset of 1234 becomes 123,
    // and 1235 becomes 124, as lround takes halves away from zero.
    items[Forms].set(key, std::lround(items[Forms][key].real().value_or(0) / 10));
    items[Forms].set(form_keys::Inches, 0);
}

// One row is the whole import of a feature: the profile ID it answers to, the path of its element,
// and the rule for storing the value.
struct OneToOneFeature {
    const char* id;
    std::string_view path;
    ItemRule rule;
    // Runs after a value of the file has been stored and not after a default, so a default
    // switches on no related options.
    void (*whenGiven)(ImportedItems&) = nullptr;
    /// Tried when `path` gives nothing: for writers that give the value without the collection around it.
    std::string_view otherPath;
};

/// Where two features write one item, the later holds.
// clang-format off
constexpr OneToOneFeature kOneToOneFeatures[] = {
    {"OutputColor", ".color-effects-type",
     {{Top, keys::FinishingOutputColor, page_keys::OutputColor}, VORNColorEffectsMap}},
    {"Duplex", ".sides", {{Top, keys::FinishingDuplex, page_keys::SidesImaged}, VORNSidesMap}},
    {"OutputDestination", ".output-bin", {{Top, keys::FinishingOutputDestination}, VORNOutputDestinationMap}},
    {"OutputOrder", ".page-delivery", {{Top, keys::OutputOrder}, VORNOutputOrderMap}},
    {"SlipSheets", ".separator-sheets.separator-sheets-type",
     {{Top, keys::FinishingSlipSheet}, VORNSlipSheetMap}},
    {"PagesPerSubset", ".pages-per-subset.value",
     {{Top, keys::FinishingOffsetPagesPerSubset}, {}, Number}, EnableSubsets, ".pages-per-subset"},

    {"StockWeight", ".media-col.media-weight-metric",
     {{Paper, stock_keys::Weight}, VORNMediaWeightMetricMap, Number}},
    {"StockGrain", ".media-col.media-grain", {{Paper, stock_keys::Grain}, VORNMediaGrainMap}},
    {"StockFinish", ".media-col.media-tooth", {{Paper, stock_keys::Finish}, VORNMediaFinishMap}},

    {"SaveJob", ".job-save-disposition.save-disposition",
     {{JobType, job_type_keys::JobType}, VORNJobTypeMap}, SplitSaveAndPrint},
    {"HoldJob", ".job-save-disposition.job-hold-until",
     {{JobType, job_type_keys::JobType}, VORNJobTypeMap}, nullptr, ".job-hold-until"},
    {"SaveJobFormat", ".job-save-disposition.save-info.value.save-document-format",
     {{JobType, job_type_keys::MediaType}, VORNSaveFormatMap}},
    {"SaveJobLocation", ".job-save-disposition.save-info.value.save-location",
     {{JobType, job_type_keys::SavedJobLocation}, {}, Name}},
    {"SaveJobName", ".job-save-disposition.save-info.value.save-name",
     {{JobType, job_type_keys::SavedJobName}, {}, Name}, SwitchOff<JobType, job_type_keys::UseJobName>},

    {"FormCreateName", ".form-save.form-save-info.value.form-save-name",
     {{Forms, form_keys::NewFormString}, {}, Name}, SaveAsForm},
    {"FormMergeName", ".forms-col.value.form-name",
     {{Forms, form_keys::MergeWithString}, {}, Name}, UseExistingForm},
    {"FormMergeCycle", ".forms-col.value.form-cycle-start",
     {{Forms, form_keys::CyclePages}, {}, Number}, ApplyFormCycle},
    {"FormMergeShiftX", ".forms-col.value.forms-x-image-shift",
     {{Forms, form_keys::X1}, {}, Number}, ConvertFormOffset<form_keys::X1>},
    {"FormMergeShiftY", ".forms-col.value.forms-y-image-shift",
     {{Forms, form_keys::Y1}, {}, Number}, ConvertFormOffset<form_keys::Y1>},

    {"JobName", ".job-name",
     {{Top, keys::JobNotesJobName}, {}, Name}, SwitchOff<Top, keys::JobNotesUseJobName>},
    {"SenderName", ".requesting-user-name",
     {{Top, keys::JobNotesSenderName}, {}, Name}, SwitchOff<Top, keys::JobNotesSenderUseLoginName>},
    {"RecipientName", ".job-recipient-name",
     {{Top, keys::JobNotesRecipient}, {}, Name}, SwitchOff<Top, keys::JobNotesRecipientUseLoginName>},
    {"BannerMessage", ".job-sheet-message", {{Top, keys::JobNotesSheetMessage}, {}, Name}},
    {"JobStartMessage", ".job-message-to-operator", {{Top, keys::JobNotesMessage}, {}, Name}},
    {"AdditionalNotes", ".job-accounting-data", {{Top, keys::JobNotesAdditionalInfo}, {}, Name}},

    {"HalftoneScreen", ".halftone-graphics",
     {{Top, keys::HalftoneScreen, page_keys::HalftoneScreen}, VORNHalftoneScreenMap}},
    {"LightenDarken", ".adjust-bw-darkness-value",
     {{Top, keys::LightenDarken, page_keys::LightenDarken}, VORNLightenDarkenMap, Number}},
    {"Antialiasing", ".anti-aliasing",
     {{Top, keys::Antialiasing, page_keys::Antialiasing}, VORNAntialiasingMap}},
    {"PresselEmulation", ".adjust-bw-darkness-mode",
     {{Top, keys::PresselEmulation}, VORNPresselEmulationMap}},
    {"Rotation", ".page-rotation", {{Top, keys::AdvancedRotateImage180}, VORNRotationMap}},
    {"OPISubstitution", ".opi-image-insertion", {{Top, keys::OPISubsitution}, VORNOPISubstitutionMap}},
    {"OPIPrescan", ".opi-image-pre-scan", {{Top, keys::OPIPrescan}, VORNOPIPrescanMap}},

    {"ImageShiftSide1X", ".x-side1-image-shift",
     {{ImageShift, shift_keys::X1}, {}, Number}, EnableImageShift},
    {"ImageShiftSide1Y", ".y-side1-image-shift",
     {{ImageShift, shift_keys::Y1}, {}, Number}, EnableImageShift},
    {"ImageShiftSide2X", ".x-side2-image-shift",
     {{ImageShift, shift_keys::X2}, {}, Number}, EnableImageShift},
    {"ImageShiftSide2Y", ".y-side2-image-shift",
     {{ImageShift, shift_keys::Y2}, {}, Number}, EnableImageShift},

    {"HighlightPrintingColor", ".highlight-colorant",
     {{Highlight, highlight_keys::PrintingColor}, VORNHighlightPrintingColorMap}},
    {"HighlightMappingColor", ".highlight-map-color",
     {{Highlight, highlight_keys::MappingColor}, VORNHighlightMappingColorMap}},
    {"HighlightMappingAlgorithm", ".highlight-map",
     {{Highlight, highlight_keys::MappingAlgorithm}, VORNHighlightAlgorithmMap}},
    {"HighlightMismatchAction", ".highlight-colorant-mismatch",
     {{Highlight, highlight_keys::MismatchAction}, VORNHighlightMismatchMap}},

    {"ColorLightness", ".adjust-lightness", {{Color, color_keys::Lightness}, VORNPrinterDefaultMap, Number}},
    {"ColorSaturation", ".adjust-saturation",
     {{Color, color_keys::Saturation}, VORNPrinterDefaultMap, Number}},
    {"ColorContrast", ".adjust-contrast", {{Color, color_keys::Contrast}, VORNPrinterDefaultMap, Number}},
    {"ColorCastCyanRed", ".adjust-cyan-red",
     {{ItemGroup::ColorCast, color_keys::CyanRed}, VORNPrinterDefaultMap, Number}},
    {"ColorCastMagentaGreen", ".adjust-magenta-green",
     {{ItemGroup::ColorCast, color_keys::MagentaGreen}, VORNPrinterDefaultMap, Number}},
    {"ColorCastYellowBlue", ".adjust-yellow-blue",
     {{ItemGroup::ColorCast, color_keys::YellowBlue}, VORNPrinterDefaultMap, Number}},
    {"ColorTrapping", ".trapping", {{Color, color_keys::Trapping}, VORNTrappingMap}},
    {"ColorTrappingLength", ".trap-width-fast",
     {{Color, color_keys::TrappingFastDirection}, VORNPrinterDefaultMap, Number}},
    {"ColorTrappingWidth", ".trap-width-slow",
     {{Color, color_keys::TrappingSlowDirection}, VORNPrinterDefaultMap, Number}},
    {"ColorBlackOverprint", ".black-overprint", {{Color, color_keys::BlackOverprint}, VORNBlackOverprintMap}},
    {"ColorTRC", ".trc.trc-name", {{Color, color_keys::TRC}, {}, Name}},
    {"ColorRGBSourceProfileImages", ".undefined-source-rgb-images",
     {{Color, color_keys::RGBImagesProfile}, VORNRGBProfileMap, Name}},
    {"ColorRGBSourceProfileTextAndGraphics", ".undefined-source-rgb-text",
     {{Color, color_keys::RGBTextAndGraphicsProfile}, VORNRGBProfileMap, Name}},
    {"ColorCMYKSourceProfileImages", ".undefined-source-cmyk-images",
     {{Color, color_keys::CMYKImagesProfile}, VORNCMYKProfileMap, Name}},
    {"ColorCMYKSourceProfileTextAndGraphics", ".undefined-source-cmyk-text",
     {{Color, color_keys::CMYKTextAndGraphicsProfile}, VORNCMYKProfileMap, Name}},
    {"ColorGraySourceProfileImages", ".undefined-source-gray-images",
     {{Color, color_keys::GrayImagesProfile}, VORNPrinterDefaultMap, Name}},
    {"ColorGraySourceProfileTextAndGraphics", ".undefined-source-gray-text",
     {{Color, color_keys::GrayTextAndGraphicsProfile}, VORNPrinterDefaultMap, Name}},
    {"ColorOutputProfile", ".color-destination-profile-front",
     {{Color, color_keys::DestinationProfile}, VORNDestinationProfileMap, Name}, nullptr,
     ".color-destination-profile-back"},
    {"ColorOutputImageRendering", ".rendering-intent-images",
     {{Color, color_keys::ImageRendering}, VORNRenderingMap}},
    {"ColorOutputTextRendering", ".rendering-intent-text",
     {{Color, color_keys::TextRendering}, VORNRenderingMap}},
    {"ColorOutputGraphicRendering", ".rendering-intent-graphics",
     {{Color, color_keys::GraphicRendering}, VORNRenderingMap}},
};
// clang-format on

struct ReadingFeature {
    // Matched against the profile's feature ID. Two rows may share a reader, as FinishingNone and
    // FinishingSBM do.
    const char* id;
    // A reader has to settle its own defaults. The feature's fallback comes into play if the
    // reader calls VORNImportFeatureOneToOne, as ImportStockColor does.
    void (*read)(const VORNFeature&, const Context&);
};

/// These come after the one-to-one features.
constexpr ReadingFeature kReadingFeatures[] = {
    {"StockSize", ImportStockSize},
    {"StockType", ImportStockType},
    {"StockColor", ImportStockColor},
    {"StockDescription", ImportStockDescription},
    {"StockCoating", ImportStockCoating},
    {"StockPunch", ImportStockPunch},
    {"FinishingStaple", ImportStaple},
    {"FinishingFold", ImportFold},
    {"FinishingPunchLocation", ImportPunchLocation},
    {"FinishingPunchCount", ImportPunchCount},
    {"FinishingBind", ImportBind},
    {"FinishingNone", ImportFinishingKind},
    {"FinishingSBM", ImportFinishingKind},
    {"FinishingCustom", ImportCustomFinishing},
    {"Offset", ImportOffset},
    {"Resolution", ImportResolution},
    {"TonerSaver", ImportTonerSaver},
    {"PageExceptions", ImportExceptions},
    {"PageInserts", ImportInserts},
    {"CoverFront", ImportFrontCover},
    {"CoverBack", ImportBackCover},
};

// Ranks below this number index the one-to-one table, and the rest index the reading table after
// subtracting it. RankOf and VORNImportFeature must agree on this split.
constexpr std::size_t kOneToOneCount = std::size(kOneToOneFeatures);

// Walks both tables as if they were one. StockSize, the first row of the second table, gets the
// rank kOneToOneCount. A feature without an ID matches no row, because an empty optional does not
// equal a string.
std::optional<std::size_t> RankOf(const std::optional<QString>& id)
{
    for (std::size_t rank = 0; rank < kOneToOneCount + std::size(kReadingFeatures); ++rank) {
        if (id ==
            (rank < kOneToOneCount ? kOneToOneFeatures[rank].id : kReadingFeatures[rank - kOneToOneCount].id))
            return rank;
    }
    return std::nullopt;
}

void ImportOneToOne(const OneToOneFeature& how, const VORNFeature& feature, const Context& context)
{
    // If the first path gives nothing, the default may already be stored when the other path is
    // tried. A value found there overwrites it, and if both fail the default stays.
    const bool given =
        VORNImportFeatureOneToOne(feature, context, how.path, how.rule) ||
        (!how.otherPath.empty() && VORNImportFeatureOneToOne(feature, context, how.otherPath, how.rule));
    if (given && how.whenGiven)
        how.whenGiven(context.items);
}

} // namespace

// Features whose ID is in neither table are dropped. Sorting by rank makes the result independent
// of the order in the profile, which the steps that build on earlier ones need. The sort is
// stable, so features with the same ID keep the profile's order.
std::vector<VORNFeature> OrderVORNFeatures(const std::vector<Dictionary>& features)
{
    std::vector<VORNFeature> ordered;
    for (const Dictionary& feature : features) {
        if (const auto rank = RankOf(feature[profile_keys::ID].string()))
            ordered.push_back({feature, KDPGetFeatureDefaultValue(feature), *rank, VORNSyntaxes(feature)});
    }
    std::ranges::stable_sort(ordered, {}, &VORNFeature::rank);
    return ordered;
}

// The rank indexes the tables directly, so the feature has to come from OrderVORNFeatures. A
// VORNFeature made by hand has rank 0 and would be read as the first one-to-one row.
void VORNImportFeature(const VORNFeature& feature, const VORNImportFeatureContext& context)
{
    if (feature.rank < kOneToOneCount)
        ImportOneToOne(kOneToOneFeatures[feature.rank], feature, context);
    else
        kReadingFeatures[feature.rank - kOneToOneCount].read(feature, context);
}

// Counts elements by their path alone, before their page numbers are looked at. Exceptions and
// inserts that the import would leave out are therefore included, and the result can exceed the
// number of pages imported.
std::size_t VORNCountSpecialPages(VORNNodeIndex& index, const xmlNode* attributes)
{
    return VORNImportGetNodes(index, attributes, kExceptionsPath).size() +
           VORNImportGetNodes(index, attributes, kInsertsPath).size();
}

// Works through the finishing values in a fixed order, each step replacing or extending the kind
// so far. One staple, a hole punch and a Z-fold lead from kFinishingOneStaple over
// kFinishingStapleHolePunch to kFinishingStapleHolePunchZFold.
void ComputeFinishingOptionKey(Dictionary& items)
{
    const auto has = [&](const char* key) { return NumberIfSet(items[key]).has_value(); };
    int kind = items[keys::FinishingOptions].integer().value_or(kPrinterDefaultValue);
    // If several staple values are set, the last test wins: centre staples over two staples, and
    // two over one.
    if (has(keys::FinishingStaple1Value))
        kind = kFinishingOneStaple;
    if (has(keys::FinishingStaple2Value))
        kind = kFinishingTwoStaples;
    if (has(keys::FinishingStapleCenterValue))
        kind = kFinishingCenterStaple;

    // Each step goes on from the kind so far, which may also be one that earlier files of the import gave.
    const auto stapledOnly = [](int kindSoFar) {
        return kindSoFar == kFinishingOneStaple || kindSoFar == kFinishingTwoStaples ||
               kindSoFar == kFinishingCenterStaple;
    };
    if (has(keys::FinishingHolePunchValue))
        kind = stapledOnly(kind) ? kFinishingStapleHolePunch : kFinishingHolePunch;
    if (has(keys::FinishingZFoldValue)) {
        // The Z-fold step needs the punch step before it, since it tells from the kind whether
        // there are staples, holes, both or neither. With holes alone the result is
        // kFinishingHolePunchZFold.
        if (stapledOnly(kind))
            kind = kFinishingStapleZFold;
        else if (kind == kFinishingStapleHolePunch)
            kind = kFinishingStapleHolePunchZFold;
        else
            kind = kind == kFinishingHolePunch ? kFinishingHolePunchZFold : kFinishingZFoldHalfSheet;
    }

    // Binding does not combine: it replaces any staple, punch or Z-fold kind found above.
    if (has(keys::FinishingBindValue))
        kind = kFinishingBind;
    // Tested last, so a fold overrides even binding. The fold value decides between a stapled
    // booklet and the other folds.
    if (const auto fold = NumberIfSet(items[keys::FinishingFoldValue]))
        kind = fold == kBookletFoldAndStaple ? kFinishingBookletFold : kFinishingAdvancedFold;
    // With none of the values set, this writes back the kind that was there, or the printer's
    // default if there was none.
    items.set(keys::FinishingOptions, kind);
}

} // namespace corvane
