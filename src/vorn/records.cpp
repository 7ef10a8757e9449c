/*
 * Turns the loosely typed dictionaries of a ticket into plain records, converting units, cutting
 * names to byte limits and choosing keyword rows on the way. Small helpers each settle one item,
 * and the public fillers gather their answers. A paper's size may also fall back on the page
 * globals Orientation, PageWidth and PageLength, so these have to describe the page before
 * FillMediaData runs. Order matters inside that filler too, because the paper's type overrides
 * attributes that earlier steps have stored. Where a record's field is optional, an item without a
 * value leaves it empty, which keeps "not set" apart from a chosen 0.
 */
#include "vorn/records.h"

#include "common/keys.h"
#include "model/background_forms_options.h"
#include "model/exception_page.h"
#include "model/page_globals.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

// The limits count UTF-8 bytes after escaping, not characters: "A&B" uses 7 of the 30 bytes, since
// the ampersand alone grows to five.
constexpr int kMediaNameBytes = 30;
constexpr int kFormNameBytes = 255;
constexpr int kProfileNameBytes = 1023;

// A value that is no string gives nothing, while an empty string gives an empty text. Callers with
// optional fields pass that difference on to the record.
std::optional<QString> CutName(const Value& name, int bytes)
{
    if (const auto text = name.string())
        return CutToEscapedBytes(*text, bytes);
    return std::nullopt;
}

// Folds a missing name into an empty text, for fields that have no way to say "no name".
QString MediaName(const Value& name)
{
    return CutName(name, kMediaNameBytes).value_or(QString());
}

/// Letter for a page of no known size.
StockDimensions PageDimensions()
{
    // The size table is searched upright, so a turned page has its sides swapped first: PageWidth
    // 792 and PageLength 612 in landscape are looked up as 612 by 792.
    const bool turned = Orientation == kTurnLandscape || Orientation == kTurnReverseLandscape;
    const auto [width, length] = turned ? std::pair(PageLength, PageWidth) : std::pair(PageWidth, PageLength);
    for (const PaperSizeSettingMap& row : CompleteStockSizeMap) {
        // Rows without a width in points are passed over, so that a page of width 0 cannot match
        // them. The comparison has no tolerance: 611.5 does not find a row of 612.
        if (row.widthPoints > 0 && float(row.widthPoints) == width && float(row.lengthPoints) == length) {
            // Swaps the row's sides back, so that the result lies the way the page does and not
            // the way the table does.
            return turned ? StockDimensions{row.lengthHundredthsMm, row.widthHundredthsMm}
                          : StockDimensions{row.widthHundredthsMm, row.lengthHundredthsMm};
        }
    }
    return GetStockDimensionsForSize(kStockSizeLetter).value_or(StockDimensions());
}

// Tries three sources in turn: the ticket's size number, its explicit width and length, and last
// the size of the page itself.
void FillMediaSize(MEDIADATA& media, const Dictionary& stock)
{
    auto size = GetStockDimensionsForSize(NumberIfSet(stock[stock_keys::Size])).value_or(StockDimensions());
    // These are references into size, not copies. The assignment from PageDimensions below
    // therefore changes width and length as well, and the two stores at the end rely on that.
    auto& [width, length] = size;
    // Each side is filled by itself, and only if the size number gave none. The plain integer()
    // lets kPrinterDefaultValue through, which the test below looks for.
    if (width == 0)
        width = stock[stock_keys::Width].integer().value_or(0);
    if (length == 0)
        length = stock[stock_keys::Length].integer().value_or(0);
    // One side left to the printer is enough to take the page's size, but a single 0 is not. With
    // no known size, a width of 21000 and no length, the pair stays 21000 by 0.
    if (width == kPrinterDefaultValue || length == kPrinterDefaultValue || (width == 0 && length == 0))
        size = PageDimensions();
    media.xHundredthsMm = static_cast<std::uint32_t>(width);
    media.yHundredthsMm = static_cast<std::uint32_t>(length);
}

void FillMediaColor(MEDIADATA& media, const Dictionary& stock)
{
    const auto color = NumberIfSet(stock[stock_keys::Color]);
    // A custom colour is written as a name, with the ticket's own text. Any other goes through the
    // keyword map, and one that the map does not write leaves the colour empty.
    media.color = color == kStockColorCustom
                      ? VornWord{VornSyntax::Name, MediaName(stock[stock_keys::CustomColor])}
                      : WordFor(VORNMediaColorMap, color);
}

using enum VornMediaType;

/// How a type of the ticket is written, and the attributes that it fixes.
struct WrittenType {
    // The ticket's number for the type, by which FillMediaType finds the row.
    int value = 0;
    VornMediaType type = None;
    /// A named type without one takes the paper's custom type.
    const char* name = nullptr;
    // Empty lets the ticket's own weight stand; a value replaces it.
    std::optional<int> weightGsm;
    bool glossy = false;
};

constexpr int kCardGsm = 141, kExtraHeavyGsm = 219, kExtraHeavyPlusGsm = 229;
constexpr auto kSecondStationery = "stationery2";

// Columns left off a row keep the defaults of WrittenType, so a plain row fixes nothing but the
// type. The kStockTypeHeavyGlossy row, for example, fixes 219 gsm and a gloss coating on one side.
// Rows of type Named with no name, such as kStockTypeOrdered, get their name from the ticket.
constexpr WrittenType kWrittenTypes[] = {
    {kStockTypePlain, Stationery},
    {kStockTypePunched, Stationery},
    {kStockTypeRough, Stationery},
    {kStockTypeCardStock, Stationery, nullptr, kCardGsm},
    {kStockTypeArchive, Stationery, nullptr, kCardGsm},
    {kStockTypeExtraHeavyweight, Stationery, nullptr, kExtraHeavyGsm},
    {kStockTypeExtraHeavyPlus, Stationery, nullptr, kExtraHeavyPlusGsm},
    {kStockTypeLightGlossy, Stationery, nullptr, std::nullopt, true},
    {kStockTypeHeavyGlossy, Stationery, nullptr, kExtraHeavyGsm, true},
    {kStockTypeExtraHeavyGlossy, Stationery, nullptr, kExtraHeavyPlusGsm, true},

    {kStockTypeCardStock2, Named, kSecondStationery, kCardGsm},
    {kStockTypeExtraHeavyweight2, Named, kSecondStationery, kExtraHeavyGsm},
    {kStockTypeExtraHeavyPlus2, Named, kSecondStationery, kExtraHeavyPlusGsm},
    {kStockTypeLightGlossy2, Named, kSecondStationery, std::nullopt, true},
    {kStockTypeHeavyGlossy2, Named, kSecondStationery, kExtraHeavyGsm, true},
    {kStockTypeExtraHeavyGlossy2, Named, kSecondStationery, kExtraHeavyPlusGsm, true},

    {kStockTypePrecutTab, PrecutTabs},
    {kStockTypeTabStock, PrecutTabs},
    {kStockTypeHeavyTabStock, PrecutTabs, nullptr, kExtraHeavyPlusGsm},
    {kStockTypeFullCutTab, FullCutTabs},

    {kStockTypeLabels, Labels},
    {kStockTypeHeavyweightLabels, Labels, nullptr, kExtraHeavyGsm},
    {kStockTypeExtraHeavyLabels, Labels, nullptr, kExtraHeavyPlusGsm},

    {kStockTypeTransparency, Transparency},
    {kStockTypeEnvelope, Envelope},
    {kStockTypeBond, Bond},
    {kStockTypeOther, Other},
    {kStockTypePrePrinted, PrePrinted},
    {kStockTypeLetterhead, Letterhead},
    {kStockTypeRecycled, Recycled},

    {kStockTypeOrdered, Named},
    {kStockTypeCustom, Named},
    {kStockTypeCustom1, Named, "Custom1"},
    {kStockTypeCustom2, Named, "Custom2"},
    {kStockTypeCustom3, Named, "Custom3"},
    {kStockTypeCustom4, Named, "Custom4"},
    {kStockTypeCustom5, Named, "Custom5"},
    {kStockTypeCustom6, Named, "Custom6"},
    {kStockTypeCustom7, Named, "Custom7"},
};

/// Comes last, since it replaces the attributes that the type fixes.
void FillMediaType(MEDIADATA& media, const Dictionary& stock)
{
    // A missing type, or one without a row, leaves the type at None and keeps all that the earlier
    // fillers stored.
    const WrittenType* written = FindRow(kWrittenTypes, stock[stock_keys::Type].integer());
    if (!written)
        return;
    media.type = written->type;
    // The custom type is copied for other types without a name too; the text only has a meaning
    // when the type is Named.
    media.typeName = written->name ? written->name : MediaName(stock[stock_keys::CustomType]);
    media.orderCount = NumberIfSet(stock[stock_keys::Modulus]);

    // A ticket weight of 200 survives for kStockTypePlain, whose row has none, but becomes 141 for
    // kStockTypeCardStock.
    if (written->weightGsm)
        media.weightGsm = written->weightGsm;
    if (written->glossy) {
        media.sidesCoated = kSidesCoatedOne;
        media.coatingType = kCoatingGloss;
    }
    // These two types fix an attribute that has no column in the table. A punched type wins even
    // over kStockPunchedNo, which has set the count to 0 by now.
    if (written->value == kStockTypePunched)
        media.holeCount = kHolesInPunchedPaper;
    if (written->value == kStockTypeRough)
        media.tooth = kFinishRough;
}

void FillMediaSource(MEDIADATA& media, const Dictionary& stock)
{
    media.fromInserter = stock[stock_keys::Source].integer() == kSourcePostPrintInserter;
}

void FillMediaWeight(MEDIADATA& media, const Dictionary& stock)
{
    media.weightGsm = NumberIfSet(stock[stock_keys::Weight]);
}

void FillMediaDescription(MEDIADATA& media, const Dictionary& stock)
{
    media.description = stock[stock_keys::Description].string();
}

void FillMediaCoating(MEDIADATA& media, const Dictionary& stock)
{
    media.sidesCoated = NumberIfSet(stock[stock_keys::SidesCoated]);
    media.coatingType = NumberIfSet(stock[stock_keys::CoatingType]);
}

void FillMediaFinish(MEDIADATA& media, const Dictionary& stock)
{
    media.tooth = NumberIfSet(stock[stock_keys::Finish]);
}

void FillMediaGrain(MEDIADATA& media, const Dictionary& stock)
{
    media.grain = NumberIfSet(stock[stock_keys::Grain]);
}

void FillMediaPunched(MEDIADATA& media, const Dictionary& stock)
{
    // Three outcomes: "no" stores a count of 0, "yes" stores the usual count, and anything else
    // leaves the count empty, so that nothing is claimed about holes.
    const auto punched = stock[stock_keys::Punched].integer();
    if (punched == kStockPunchedNo)
        media.holeCount = 0;
    else if (punched == kStockPunchedYes)
        media.holeCount = kHolesInPunchedPaper;
}

/// A shift or an offset of a dictionary, in hundredths of a millimetre.
int ShiftHundredthsMm(const Dictionary& shifts, const char* key, bool inches)
{
    // An unset shift counts as 0, which stays 0 in every unit.
    const int shift = NumberIfSet(shifts[key]).value_or(0);
    // With this flag the number is already in the target unit and must not be scaled again.
    if (shifts[shift_keys::FullPrecision].boolean() == true)
        return shift;
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    // Without the flag the number is in hundredths of an inch or tenths of a millimetre: 50
    // becomes 1270 or 500. Division drops the fraction, so 1 in inches gives 25. The product is
    // formed in 64 bits because it may not fit an int.
    const qint64 converted = inches ? qint64{shift} * 254 / 10 : qint64{shift} * 10;
    // Limits the result before it is narrowed: 300000000 tenths of a millimetre would be
    // 3000000000 and are stored as 2147483647.
    return static_cast<int>(std::clamp(converted, -kLargest, kLargest));
}

// Reads the same value both as a number and as a text. Without a set number the selector is 0,
// which is what lets a custom name count.
ProfileSelection FillProfile(const Value& profile)
{
    return {NumberIfSet(profile).value_or(0), CutName(profile, kProfileNameBytes)};
}

/// keys::BookletFoldStaple counts only while the kind is left to the printer.
constexpr FinishingKeyword kFoldedBookletKeyword{kFoldedBooklet, nullptr, 10, 111};

/// The finishing items as numbers, 0 where one is not set.
struct FinishingItems {
    explicit FinishingItems(const Dictionary& items)
    {
        const auto number = [&](const char* key) { return NumberIfSet(items[key]).value_or(0); };
        kind = number(keys::FinishingOptions);
        // The first of the three that is not 0 wins, in this order: 0, 20 and 30 give 20. The test
        // reads staple before anything has assigned it, so it depends on the member's initial 0.
        for (const char* key :
             {keys::FinishingStaple1Value, keys::FinishingStaple2Value, keys::FinishingStapleCenterValue}) {
            if (staple == 0)
                staple = number(key);
        }
        zFold = number(keys::FinishingZFoldValue);
        holePunch = number(keys::FinishingHolePunchValue);
        fold = number(keys::FinishingFoldValue);
        bind = number(keys::FinishingBindValue);
        booklet = number(keys::BookletFoldStaple);
    }

    int kind = 0, staple = 0, zFold = 0, holePunch = 0, fold = 0, bind = 0, booklet = 0;

    // For these kinds the fold value decides between the staple's place and the fold's, so
    // StapleKeyword and FoldKeyword both ask this.
    bool isFoldKind() const { return kind == kFinishingBookletFold || kind == kFinishingAdvancedFold; }
};

// Gives the row for the staple's place, or null when nothing is stapled or the staple value has no
// row.
const FinishingKeyword* StapleKeyword(const FinishingItems& chosen)
{
    // A booklet that is folded and stapled takes the staple's place, though its row is in the fold
    // table. FoldKeyword returns null for the same choices, so the row is not used twice. The two
    // conditions have to be changed together.
    if ((chosen.isFoldKind() && chosen.fold == kBookletFoldAndStaple) ||
        (chosen.kind == kFinishingPrinterDefault && chosen.booklet == kFoldedAndStapledBooklet))
        return FindRow(kFoldKeywords, kBookletFoldAndStaple);
    if (!KindHasStaple(chosen.kind))
        return nullptr;
    // The families are searched in this order, and the first one that has the value decides.
    constexpr FinishingKeywords kFamilies[] = {kOneStapleKeywords, kTwoStaplesKeywords,
                                               kCenterStapleKeywords};
    for (const FinishingKeywords family : kFamilies) {
        if (const FinishingKeyword* keyword = FindRow(family, chosen.staple))
            return keyword;
    }
    return nullptr;
}

/// Whatever is neither a staple nor a hole is written in the fold's place.
const FinishingKeyword* FoldKeyword(const FinishingItems& chosen)
{
    // Comes before the other tests, so a kind with a Z fold is settled by its Z fold value alone,
    // even if that finds no row.
    if (KindHasZFold(chosen.kind))
        return FindRow(kZFoldHalfKeywords, chosen.zFold);
    if (chosen.isFoldKind())
        return chosen.fold == kBookletFoldAndStaple ? nullptr : FindRow(kFoldKeywords, chosen.fold);
    switch (chosen.kind) {
    case kFinishingPrinterDefault:
        // Only the folded booklet is reported here; the one that is also stapled has already gone
        // to StapleKeyword.
        return chosen.booklet == kFoldedBooklet ? &kFoldedBookletKeyword : nullptr;
    case kFinishingBind:
        return FindRow(kBindKeywords, chosen.bind);
    case kFinishingTriFold:
        return FindRow(kTriFoldKeywords, chosen.fold);
    default:
        // Other kinds are looked up by the kind itself, and one without a row leaves the fold's
        // place empty.
        return FindRow(kFinishingKindKeywords, chosen.kind);
    }
}

// Reduces the ticket's type to the five that JOBDATA allows. A saved job that is also to be
// printed becomes kJobTypeSaveAndPrint, and a missing or unknown type becomes kJobTypeNormal.
int FillJobType(const Dictionary& jobType)
{
    const int type = jobType[job_type_keys::JobType].integer().value_or(kJobTypeNormal);
    switch (type) {
    case kJobTypeSaved:
        return jobType[job_type_keys::SaveDisposition].integer() == kSaveDispositionSaveAndPrint
                   ? kJobTypeSaveAndPrint
                   : kJobTypeSaved;
    case kJobTypeHold:
    case kJobTypeSaveAndPrint:
    case kJobTypeBackgroundForm:
        return type;
    default:
        return kJobTypeNormal;
    }
}

int FillMimeMediaType(const Dictionary& jobType)
{
    // Unlike a missing format, the printer's default is the user's choice, and asks for no format.
    return jobType[job_type_keys::MediaType].integer().value_or(kJobFormatSinglePageTIFF);
}

QString FillSavedJobName(const Dictionary& jobType, const Dictionary& items)
{
    // Only an explicit true takes the job's own name; a missing flag falls to the saved name, and
    // a missing name to an empty text.
    const bool useJobName = jobType[job_type_keys::UseJobName].boolean() == true;
    return (useJobName ? items[keys::PMJobName] : jobType[job_type_keys::SavedJobName])
        .string()
        .value_or(QString());
}

QString FillSavedJobLocation(const Dictionary& jobType)
{
    return jobType[job_type_keys::SavedJobLocation].string().value_or(kDefaultSavedJobLocation);
}

std::optional<QString> FillBGFormsNewName(const Dictionary& forms, const Dictionary& items)
{
    // This switch is a number, not a boolean, and only 1 selects the document's name. The name may
    // come out empty as an optional, which differs from an empty text.
    const bool useDocumentName = forms[form_keys::UseDocumentName].integer() == 1;
    return CutName(useDocumentName ? items[keys::PMJobName] : forms[form_keys::NewFormString],
                   kFormNameBytes);
}

std::optional<QString> FillBGFormsExistingName(const Dictionary& forms)
{
    return CutName(forms[form_keys::MergeWithString], kFormNameBytes);
}

int FillBGFormsCyclePages(const Dictionary& forms)
{
    return NumberIfSet(forms[form_keys::CyclePages]).value_or(0);
}

int FillBGFormsOffset(const Dictionary& forms, const char* key)
{
    // A missing unit means inches here, whereas FillImageShift takes it as metric. An offset of
    // 100 without a unit thus becomes 2540 here, and a shift of 100 becomes 1000 there.
    return ShiftHundredthsMm(forms, key, NumberIfSet(forms[form_keys::Inches]).value_or(1) == 1);
}

// Builds the mix keys from the prefix: prefix plus "RGB" is the flag, and prefix plus one letter
// is a component. With the flag set, the keys end in R, G and B, otherwise in H, S and V.
HighlightColor FillHighlightColor(const Dictionary& highlight, const char* colorKey, const QString& mixPrefix,
                                  const char* numberKey)
{
    const auto number = [&](const QString& key) { return NumberIfSet(highlight[key]).value_or(0); };
    HighlightColor color{NumberIfSet(highlight[colorKey]), number(mixPrefix + "RGB") != 0};
    const QString components = color.isRGB ? "RGB" : "HSV";
    // Writes one number for each letter with no check of the array's end, so the letters must not
    // outnumber the three entries of mix.
    std::ranges::transform(components, color.mix.begin(),
                           [&](QChar part) { return number(mixPrefix + part); });
    color.number = number(numberKey);
    return color;
}

} // namespace

// Gives nothing for an empty size as well as for one without a row, so each caller chooses its own
// fallback.
std::optional<StockDimensions> GetStockDimensionsForSize(std::optional<int> size)
{
    if (const PaperSizeSettingMap* row = FindRow(CompleteStockSizeMap, size))
        return StockDimensions{row->widthHundredthsMm, row->lengthHundredthsMm};
    return std::nullopt;
}

MEDIADATA FillMediaData(const Dictionary& stock)
{
    MEDIADATA media;
    // The other attributes are filled even when a key is set; the choice between them is left to
    // the writing side.
    if (stock[stock_keys::CustomNameOnly].boolean() == true)
        media.mediaKey = stock[stock_keys::CustomName].string().value_or(QString());
    // Only the last place matters. The other fillers store into separate fields, but FillMediaType
    // may replace the weight, the coating, the finish and the hole count, and run earlier it would
    // lose them to the ticket's values.
    for (const auto fill :
         {FillMediaSource, FillMediaSize, FillMediaColor, FillMediaWeight, FillMediaPunched,
          FillMediaDescription, FillMediaCoating, FillMediaFinish, FillMediaGrain, FillMediaType})
        fill(media, stock);
    return media;
}

ImageShiftSelections FillImageShift(const Dictionary& shift)
{
    // Any set number but 0 means inches, and a missing one means metric.
    const bool inches = NumberIfSet(shift[shift_keys::Inches]).value_or(0) != 0;
    const auto read = [&](const char* key) { return ShiftHundredthsMm(shift, key, inches); };
    return {read(shift_keys::X1), read(shift_keys::Y1), read(shift_keys::X2), read(shift_keys::Y2)};
}

FullColorData FillFullColorOptions(const Dictionary& options)
{
    const Dictionary cast = DictionaryOf(options[color_keys::ColorCast]);
    FullColorData color{
        .lightness = NumberIfSet(options[color_keys::Lightness]),
        .contrast = NumberIfSet(options[color_keys::Contrast]),
        .saturation = NumberIfSet(options[color_keys::Saturation]),
        .cyanRed = NumberIfSet(cast[color_keys::CyanRed]),
        .magentaGreen = NumberIfSet(cast[color_keys::MagentaGreen]),
        .yellowBlue = NumberIfSet(cast[color_keys::YellowBlue]),
        .trapping = NumberIfSet(options[color_keys::Trapping]),
        .blackOverprint = NumberIfSet(options[color_keys::BlackOverprint]),
        .trc = CutName(options[color_keys::TRC], kProfileNameBytes),
        .rgbImages = FillProfile(options[color_keys::RGBImagesProfile]),
        .rgbTextAndGraphics = FillProfile(options[color_keys::RGBTextAndGraphicsProfile]),
        .cmykImages = FillProfile(options[color_keys::CMYKImagesProfile]),
        .cmykTextAndGraphics = FillProfile(options[color_keys::CMYKTextAndGraphicsProfile]),
        .grayImages = CutName(options[color_keys::GrayImagesProfile], kProfileNameBytes),
        .grayTextAndGraphics = CutName(options[color_keys::GrayTextAndGraphicsProfile], kProfileNameBytes),
        .destination = FillProfile(options[color_keys::DestinationProfile]),
        .imageRendering = NumberIfSet(options[color_keys::ImageRendering]),
        .textRendering = NumberIfSet(options[color_keys::TextRendering]),
        .graphicRendering = NumberIfSet(options[color_keys::GraphicRendering]),
    };
    // Asks whether trapping has a value, not which one. Without a value the widths stay empty,
    // even if the ticket holds some.
    if (color.trapping) {
        color.trapWidthFast = NumberIfSet(options[color_keys::TrappingFastDirection]);
        color.trapWidthSlow = NumberIfSet(options[color_keys::TrappingSlowDirection]);
    }
    return color;
}

// Compares case by case, since the ticket's numbers are not the values of VornSides. An empty or
// unknown plex matches none and leaves the sides unset.
std::optional<VornSides> FillPageSidesImaged(std::optional<int> plex)
{
    if (plex == kDuplexSimplex)
        return kVornOneSided;
    if (plex == kDuplexLong)
        return kVornLongEdge;
    if (plex == kDuplexShort)
        return kVornShortEdge;
    return std::nullopt;
}

PAGEDATA FillPageData(const Dictionary& exception)
{
    // A missing start or end page counts as 1. The input documents are not read from the exception
    // and keep their range of 1 to 1.
    PAGEDATA page{
        .pages = {NumberIfSet(exception[page_keys::StartPage]).value_or(1),
                  NumberIfSet(exception[page_keys::EndPage]).value_or(1)},
        .sides = FillPageSidesImaged(exception[page_keys::SidesImaged].integer()),
        .darkness = NumberIfSet(exception[page_keys::LightenDarken]),
        .color = FillFullColorOptions(DictionaryOf(exception[page_keys::FullColorOptionsPage])),
        .antialiasing = NumberIfSet(exception[page_keys::Antialiasing]),
        .halftone = NumberIfSet(exception[page_keys::HalftoneScreen]),
        .outputColor = NumberIfSet(exception[page_keys::OutputColor]),
    };
    // Filled only if the exception has a shift of its own, so that no shift stays distinct from a
    // shift of 0.
    if (const auto shift = exception[keys::ImageShiftOptionsPage].dictionary())
        page.imageShift = FillImageShift(*shift);
    return page;
}

FinishingData FillFinishingData(const Dictionary& items)
{
    const FinishingItems chosen(items);
    Log(Format("DEBUG: ******* finishingOptions = %ld, foldOptions = %ld, stapleValue = %ld, "
               "holePunchValue = %ld, simpleFoldValue = %ld, bindValue = %ld, bookletValue = %ld\n",
               chosen.kind, chosen.zFold, chosen.staple, chosen.holePunch, chosen.fold, chosen.bind,
               chosen.booklet));

    // The staple and fold lookups share one set of numbers and divide the kinds between them, so
    // at most one of them reports a folded and stapled booklet.
    FinishingData finishing{
        .staple = StapleKeyword(chosen),
        .fold = FoldKeyword(chosen),
        // A punch position may stand as a kind by itself.
        .holePunch =
            FindRow(kHolePunchKeywords, KindHasHolePunch(chosen.kind) ? chosen.holePunch : chosen.kind),
        .squareFold = NumberIfSet(items[keys::FinishingSquareFoldValue]).value_or(0),
        .trimHundredthsMm = NumberIfSet(items[keys::FinishingTrimLengthValue]).value_or(0),
    };
    // A count goes with a kind that punches or with a position that was found. If the ticket does
    // not say how many, three holes are assumed.
    if (KindHasHolePunch(chosen.kind) || finishing.holePunch) {
        finishing.holeCount = FindRow(
            kHoleCountKeywords, NumberIfSet(items[keys::FinishingHolePunchOptions]).value_or(kThreeHoles));
    }
    // The template and the coil punch are read only for their own kind, so values left in the
    // ticket from another choice have no effect.
    if (chosen.kind == kFinishingCustom)
        finishing.customTemplate = items[keys::FinishingCustom].string();
    if (chosen.kind == kFinishingCoilPunch)
        finishing.coilPunch = NumberIfSet(items[keys::FinishingCoilPunchValue]).value_or(kCoilPunchNone);
    return finishing;
}

JOBDATA FillJobTypeData(const Dictionary& jobType, const Dictionary& items)
{
    // Filled by position: the two numbers and the two texts could change places without a compile
    // error, so the order has to follow JOBDATA.
    return {FillJobType(jobType), FillMimeMediaType(jobType), FillSavedJobName(jobType, items),
            FillSavedJobLocation(jobType)};
}

BGFORMSDATA FillBGFormsData(const Dictionary& forms, const Dictionary& items)
{
    // Also by position. The last three are plain numbers, so the order has to follow BGFORMSDATA.
    return {FillBGFormsNewName(forms, items), FillBGFormsExistingName(forms), FillBGFormsCyclePages(forms),
            FillBGFormsOffset(forms, form_keys::X1), FillBGFormsOffset(forms, form_keys::Y1)};
}

HighlightData FillHighlightData(const Dictionary& highlight)
{
    using namespace highlight_keys;
    // Both colours go through the same code and differ only in the keys and the mix prefix, which
    // keep their items apart in one dictionary.
    return {
        .printing = FillHighlightColor(highlight, PrintingColor, PrintingMixPrefix, PrintingColorNumber),
        .mapping = FillHighlightColor(highlight, MappingColor, MappingMixPrefix, MappingColorNumber),
        .mismatchAction = NumberIfSet(highlight[MismatchAction]),
        .algorithm = NumberIfSet(highlight[MappingAlgorithm]),
    };
}

} // namespace corvane
