// Which ticket value each choice of a PPD stands for.

#include "common/output_destinations.h"
#include "common/ppd.h"
#include "common/setting_maps.h"

#include <algorithm>

namespace corvane {

namespace {

// One choice of a keyword and the ticket value it stands for. Lookups run both ways over the same
// rows, from choice to value and from value to choice, and take the first row that matches, so row
// order matters as soon as a choice or a value is repeated.
struct PPDChoiceMap {
    const char* choice;
    int value;
};

// Ties a keyword to its table of choices. The span refers to a table without copying it, which
// holds because the tables in this file are constants that last as long as the program.
struct PPDKeywordMap {
    const char* keyword;
    std::span<const PPDChoiceMap> choices;
};

// Here 0 is a real value, the choice "False", so a caller cannot take a result of 0 to mean that
// nothing was found.
constexpr PPDChoiceMap BannerPageMap[] = {{"True", 1}, {"False", 0}};

constexpr PPDChoiceMap QVQGrayLineMap[] = {
    {"PrinterDefault", 0}, {"Automatic", 1}, {"PureBlack", 2}, {"Composite", 3}};

constexpr PPDChoiceMap RequestOffsetMap[] = {{"EndOfSet", 1}, {"None", 0}};

// Not a plain boolean: "False" is 1 and "True" is 2. A ticket value of 0 has no row, so it gives
// no choice at all rather than "False".
constexpr PPDChoiceMap JCLTrueGrayGraphicsMap[] = {{"False", 1}, {"True", 2}};

constexpr PPDChoiceMap JCLTrueGrayImagesMap[] = {{"False", 1}, {"True", 2}};

// The values are signed steps around "Normal" at 0: "Lighten3" gives -3 and "Darken3" gives 3.
// Negative results are therefore ordinary values for this keyword.
constexpr PPDChoiceMap LightenDarkenMap[] = {
    {"Lighten5", -5}, {"Lighten4", -4}, {"Lighten3", -3}, {"Lighten2", -2}, {"Lighten1", -1}, {"Normal", 0},
    {"Darken1", 1},   {"Darken2", 2},   {"Darken3", 3},   {"Darken4", 4},   {"Darken5", 5},
};

constexpr PPDChoiceMap MediaColorMap[] = {
    {"PrinterDefaultColor", kStockColorPrinterDefault},
    {"Buff", kStockColorBuff},
    {"Blue", kStockColorBlue},
    {"Clear", kStockColorClear},
    {"Gray", kStockColorGray},
    {"Green", kStockColorGreen},
    {"Ivory", kStockColorIvory},
    {"Orange", kStockColorOrange},
    {"Other", kStockColorOther},
    {"Pink", kStockColorPink},
    {"Red", kStockColorRed},
    {"White", kStockColorWhite},
    {"Yellow", kStockColorYellow},
    {"Goldenrod", kStockColorGoldenrod},
    {"Unspecified", kStockColorUnspecified},
    {"Custom1", kStockColorCustom1},
    {"Custom2", kStockColorCustom2},
    {"Custom3", kStockColorCustom3},
    {"Custom4", kStockColorCustom4},
    {"Custom5", kStockColorCustom5},
    {"Custom6", kStockColorCustom6},
    {"Custom7", kStockColorCustom7},
};

// Where a choice or a value stands twice, the first row holds.
constexpr PPDChoiceMap MediaTypeMap[] = {
    {"SystemDefault", kStockTypeSystemDefault},
    {"Transparency", kStockTypeTransparency},
    {"Labels", kStockTypeLabels},
    {"Punched", kStockTypePunched},
    {"Recycled", kStockTypeRecycled},
    {"PrePrinted", kStockTypePrePrinted},
    {"Bond", kStockTypeBond},
    {"Letterhead", kStockTypeLetterhead},
    {"TabStock", kStockTypeTabStock},
    {"Envelopes", kStockTypeEnvelope},
    {"Other", kStockTypeOther},
    {"Custom1", kStockTypeCustom1},
    {"Custom2", kStockTypeCustom2},
    {"Custom3", kStockTypeCustom3},
    {"Custom4", kStockTypeCustom4},
    {"Custom5", kStockTypeCustom5},
    {"Custom6", kStockTypeCustom6},
    {"Custom7", kStockTypeCustom7},
    {"Standard", kStockTypePlain},
    {"CardStock", kStockTypeCardStock},
    {"Archive", kStockTypeArchive},
    {"CardStock2", kStockTypeCardStock2},
    {"CardStock", kStockTypeCardStockF},
    {"CardStockF", kStockTypeCardStockF},
    {"HeavyweightLabels", kStockTypeHeavyweightLabels},
    {"ExtraHeavyweight", kStockTypeExtraHeavyweight},
    {"ExtraHeavyweight2", kStockTypeExtraHeavyweight2},
    {"LightGlossy", kStockTypeLightGlossy},
    {"LightGlossy2", kStockTypeLightGlossy2},
    {"LightGlossyF", kStockTypeLightGlossyF},
    {"HeavyGlossy", kStockTypeHeavyGlossy},
    {"HeavyGlossy2", kStockTypeHeavyGlossy2},
    {"HeavyTabStock", kStockTypeHeavyTabStock},
    {"Unspecified", kStockTypeUnspecified},
    {"ExtraHeavyPlus", kStockTypeExtraHeavyPlus},
    {"ExtraHeavyPlus2", kStockTypeExtraHeavyPlus2},
    {"ExtraHeavyGlossy", kStockTypeExtraHeavyGlossy},
    {"ExtraHeavyGlossy2", kStockTypeExtraHeavyGlossy2},
    {"ExtraHeavyLabels", kStockTypeExtraHeavyLabels},
    {"Rough", kStockTypeRough},
    {"Standard2", kStockTypeStandard2},
    {"Light", kStockTypeLight},
    {"Postcard", kStockTypePostcard},
    {"GlossCoating", kStockTypeGlossCoating},
    {"GlossCoatingReloaded", kStockTypeGlossCoatingReloaded},
    {"HeavyWeightGlossCoating", kStockTypeHeavyweightGlossCoating},
    {"HeavyWeightGlossCoatingReloaded", kStockTypeHeavyweightGlossCoatingReloaded},
    {"ExtraHeavyWeightGlossReloaded", kStockTypeExtraHeavyweightGlossReloaded},
};

// "None" is the choice for one-sided printing and has a value of its own, so it differs from a
// choice that is missing from the table.
constexpr PPDChoiceMap PPDDuplexMap[] = {
    {"None", kDuplexSimplex},
    {"DuplexNoTumble", kDuplexLong},
    {"DuplexTumble", kDuplexShort},
};

// The same choice text may stand for another value under another keyword: "Standard" is 2 here but
// 6 in JCLColorCorrectionMap. That is why each lookup starts from the keyword and never from the
// choice alone.
constexpr PPDChoiceMap JCLPrintQualityMap[] = {
    {"TonerSaver", 1}, {"Standard", 2},    {"Enhanced", 3},
    {"HighSpeed", 4},  {"HighQuality", 5}, {"HighResolution", 6},
};

constexpr PPDChoiceMap QVRGBColorSpaceMap[] = {
    {"CorvaneRGB", 1}, {"sRGB", 2}, {"AppleRGB", 3}, {"AdobeRGB", 4}};

constexpr PPDChoiceMap QVCMYKColorSpaceMap[] = {
    {"SNAP", 1}, {"SWOP", 2}, {"EuroScale", 3}, {"Commercial", 4}, {"JapanColor", 5},
};

constexpr PPDChoiceMap JCLColorCorrectionMap[] = {
    {"Auto", 1}, {"sRGB", 2}, {"BlackWhite", 3}, {"PressMatch", 4}, {"None", 5}, {"Standard", 6},
};

// The choice "3x5" has two rows, both with 80, so either lookup gives the same answer whichever
// row is met first. If one of them is given a new value, the other must follow, or the earlier row
// decides.
constexpr PPDChoiceMap PageSizeMap[] = {
    {"Letter", kStockSizeLetter},
    {"Legal", kStockSizeLegal},
    {"Tabloid", kStockSizeTabloid},
    {"A4", kStockSizeA4},
    {"A3", kStockSizeA3},
    {"FanFoldGermanLegal", 16},
    {"8.5x13", kStockSize8_5x13},
    {"3x5", 80},
    {"Officio", 78},
    {"Statement", 17},
    {"A5", 18},
    {"A6", 40},
    {"Executive", 21},
    {"B5", 6},
    {"A4Cover", kStockSize223x297},
    {"A4Tab", kStockSize225x297},
    {"9x11", kStockSize9x11},
    {"9x11L", kStockSizeTab9x11},
    {"B4", 14},
    {"5x7", 41},
    {"B6", 42},
    {"8x10", kStockSize8x10},
    {"GovernmentLetter", 83},
    {"4x6Pcard", 43},
    {"114x152Pcard", 81},
    {"EnvMonarch", 44},
    {"Env9", 77},
    {"Env10", 45},
    {"EnvDL", 46},
    {"EnvC5", 20},
    {"JISB5", kStockSizeJISB5},
    {"JISB4", kStockSizeJISB4},
    {"JISB6", 57},
    {"SpanishFolio", 22},
    {"EnvC4", 58},
    {"4x6", 59},
    {"100x148Postcard", 60},
    {"148x200Postcard", 61},
    {"TabloidExtra", kStockSize12x18},
    {"12x19", 71},
    {"13x19", 66},
    {"SRA3", kStockSizeSRA3},
    {"220x330", 24},
    {"815", 23},
    {"16K", 29},
    {"8K1", 67},
    {"16K1", 68},
    {"EnvB5", 73},
    {"Env6x9", 25},
    {"Env9x12", 26},
    {"EnvC6", 74},
    {"QV11x15", 63},
    {"EnvChou3", 69},
    {"5p5x7", 76},
    {"QV6x9", 62},
    {"3x5", 80},
    {"Custom", kStockSizeCustom},
};

// "PrinterDefault" maps to the shared kPrinterDefaultValue and is a separate choice from "Auto",
// which has its own destination constant. The rows are not in order of value, so a value must be
// searched for and cannot serve as an index.
constexpr PPDChoiceMap OutputBinMap[] = {
    {"Auto", kDestinationAuto},
    {"Side", kDestinationSide},
    {"Top", kDestinationTop},
    {"TopTray", kDestinationTopTray},
    {"Stacker", kDestinationStacker},
    {"TopTrayHCS", kDestinationTopTrayHCS},
    {"StackerTrayHCS", kDestinationStackerTrayHCS},
    {"Upper", kDestinationStacker1},
    {"Lower", kDestinationStacker2},
    {"Booklet", 7},
    {"Middle", 11},
    {"Middle2", 15},
    {"PrinterDefault", kPrinterDefaultValue},
    {"Center", 28},
    {"Bottom", 29},
    {"EnvFolder", 13},
    {"SBM", 14},
    {"CentreTray1", 24},
    {"CentreTray2", 25},
    {"RightTopTray", 26},
    {"RightMiddleTray", 27},
    {"Finisher", 23},
};

// The values have gaps, with "None" at 1 and "C" at 19, so they cannot be worked out from a row's
// position. As in the punch and staple tables, "None" is 1 and not 0.
constexpr PPDChoiceMap QVFoldMap[] = {
    {"None", 1}, {"C", 19}, {"Z", 20}, {"ZFoldHalfSheet", 36}, {"BiFold", 43}, {"BiFoldStaple", 53},
};

constexpr PPDChoiceMap QVPunchMap[] = {
    {"None", 1}, {"HolePunch", 2}, {"2HolePunch", 3}, {"3HolePunch", 4}, {"4HolePunch", 5},
};

constexpr PPDChoiceMap QVStapleMap[] = {
    {"None", 1}, {"SinglePortrait", 5}, {"DualLandscape", 10}, {"MultipleStaples", 54}};

// "None" is the higher value here, 2, while "Draft" is 1. Code that tests the ticket value for
// being nonzero would take both for draft.
constexpr PPDChoiceMap DraftModeMap[] = {{"None", 2}, {"Draft", 1}};

constexpr PPDChoiceMap PPDOutputOptionMap[] = {{"True", 1}, {"False", 0}};

// The numbers do not rise with the resolution: "300x300dpi" is 1, while "200x200dpi" is 5 and
// "200x100dpi" is 6. Comparing two ticket values therefore says nothing about which resolution is
// finer.
constexpr PPDChoiceMap PPDResolutionMap[] = {
    {"200x100dpi", 6},  {"200x200dpi", 5},   {"300x300dpi", 1},   {"600x600dpi", 2},
    {"1200x600dpi", 3}, {"1200x1200dpi", 4}, {"1800x1800dpi", 7},
};

constexpr PPDChoiceMap ColorModeMap[] = {
    {"Grayscale", kOutputColorGrayscale},
    {"Color", kOutputColorColor},
};

// Four keywords share this table: the input slot, both cover sheets and the slip sheet source. A
// row added or changed here takes effect for all four. "Bypass" is 100, well apart from the tray
// numbers 1 to 6.
constexpr PPDChoiceMap InputSlotMap[] = {
    {"Auto", 0},  {"Tray1", 1}, {"Tray2", 2}, {"Tray3", 3},
    {"Tray4", 4}, {"Tray5", 5}, {"Tray6", 6}, {"Bypass", 100},
};

constexpr PPDChoiceMap FeedEdgeMap[] = {{"LongEdge", 1}, {"ShortEdge", 2}};

constexpr PPDChoiceMap SlipSheetMap[] = {{"None", 1}, {"Blank", 2}, {"Printed", 3}};

// The one way from a keyword to its choices: a table that has no row here is never searched. Two
// keywords may name the same table, as MediaType and QVSlipSheetType do, but a second row for the
// same keyword would never be reached.
constexpr PPDKeywordMap MainKeywordMap[] = {
    {ppd_keywords::JCLBanner, BannerPageMap},
    {ppd_keywords::QVQGrayline, QVQGrayLineMap},
    {ppd_keywords::Jog, RequestOffsetMap},
    {ppd_keywords::JCLTrueGrayGraphics, JCLTrueGrayGraphicsMap},
    {ppd_keywords::JCLTrueGrayImages, JCLTrueGrayImagesMap},
    {ppd_keywords::QVImageQuality, LightenDarkenMap},
    {ppd_keywords::MediaColor, MediaColorMap},
    {ppd_keywords::MediaType, MediaTypeMap},
    {ppd_keywords::Duplex, PPDDuplexMap},
    {ppd_keywords::JCLPrintQuality, JCLPrintQualityMap},
    {ppd_keywords::JCLRGBColorSpace, QVRGBColorSpaceMap},
    {ppd_keywords::JCLCMYKColorSpace, QVCMYKColorSpaceMap},
    {ppd_keywords::JCLColorCorrection, JCLColorCorrectionMap},
    {ppd_keywords::PageSize, PageSizeMap},
    {ppd_keywords::OutputBin, OutputBinMap},
    {ppd_keywords::QVFold, QVFoldMap},
    {ppd_keywords::QVPunch, QVPunchMap},
    {ppd_keywords::StapleLocation, QVStapleMap},
    {ppd_keywords::QVEconomode, DraftModeMap},
    {ppd_keywords::QVOutputOption, PPDOutputOptionMap},
    {ppd_keywords::Resolution, PPDResolutionMap},
    {ppd_keywords::QVColorMode, ColorModeMap},
    {ppd_keywords::InputSlot, InputSlotMap},
    {ppd_keywords::QVFeedEdge, FeedEdgeMap},
    {ppd_keywords::QVFrontCoverSheet, InputSlotMap},
    {ppd_keywords::QVBackCoverSheet, InputSlotMap},
    {ppd_keywords::QVSlipSheetPrint, SlipSheetMap},
    {ppd_keywords::QVSlipSheetSource, InputSlotMap},
    {ppd_keywords::QVSlipSheetType, MediaTypeMap},
};

// Gives an empty span for a keyword without a row, so that both callers can search the result
// without a separate check.
std::span<const PPDChoiceMap> ChoicesOf(const QString& keyword)
{
    // Compares the text of the keyword, not the pointer, and minds upper and lower case.
    const auto row = std::ranges::find(MainKeywordMap, keyword, &PPDKeywordMap::keyword);
    return row == std::end(MainKeywordMap) ? std::span<const PPDChoiceMap>() : row->choices;
}

} // namespace

// An unknown keyword and an unknown choice both end in kUnknownPPDChoice, and the caller cannot
// tell which it was. Compare the result with that constant rather than testing its sign, since the
// tables hold 0 and negative values too. For example, Resolution with "600x600dpi" gives 2.
int PPDTicketValueForChoice(const QString& keyword, const QString& choice)
{
    const auto choices = ChoicesOf(keyword);
    const auto row = std::ranges::find(choices, choice, &PPDChoiceMap::choice);
    // For an unknown keyword the span is empty, so the search ends at once at its end and takes
    // the same path as an unknown choice.
    return row == choices.end() ? kUnknownPPDChoice : row->value;
}

// The reverse of PPDTicketValueForChoice: InputSlot with 100 gives "Bypass", while 7 has no row
// and gives nothing. Where several choices share a value, the first of them is returned, so going
// from choice to value and back need not end at the choice it began with.
std::optional<QString> PPDChoiceForTicketValue(const QString& keyword, int value)
{
    const auto choices = ChoicesOf(keyword);
    const auto row = std::ranges::find(choices, value, &PPDChoiceMap::value);
    return row == choices.end() ? std::nullopt : std::optional<QString>(row->choice);
}

} // namespace corvane
