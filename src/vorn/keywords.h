// The vocabulary of Vorn job tickets: for each ticket value, how the writer spells it and what the device
// profile calls it.
#pragma once

#include "common/output_destinations.h"
#include "common/setting_maps.h"
#include "model/advanced_settings.h"
#include "model/finishing.h"
#include "model/full_color_options.h"
#include "model/image_settings.h"
#include "model/job_type.h"
#include "model/resolution.h"
#include "model/special_page.h"

#include <algorithm>

namespace corvane {

enum class VornSyntax { Keyword, Name, Text, Integer, Enum, URI, MimeMediaType };

struct VORNKeyword {
    int value = 0;
    /// The keyword of the device profile; null for a value that is not imported.
    const char* id = nullptr;
    /// The text in a file; null for a value that is not written from this table.
    const char* text = nullptr;
    VornSyntax syntax = VornSyntax::Keyword;
};

using VORNKeywordMap = std::span<const VORNKeyword>;

/// The first row of a table with that ticket value, or null.
template <class Rows>
constexpr auto FindRow(const Rows& rows, std::optional<int> value) -> decltype(&rows[0])
{
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.value == value; });
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

/// From a keyword of the device profile to its ticket value, and back.
std::optional<int> VORNConvertKeyword(VORNKeywordMap map, const QString& id);
std::optional<QString> VORNConvertKeyword(VORNKeywordMap map, int value);

constexpr VORNKeyword kPrinterDefaultKeyword{kPrinterDefaultValue, "PrinterDefault"};

/// For the settings that are numbers or names unless the printer decides.
inline constexpr VORNKeyword VORNPrinterDefaultMap[] = {kPrinterDefaultKeyword};

// Paper.

inline constexpr auto& VORNMediaWeightMetricMap = VORNPrinterDefaultMap;

inline constexpr VORNKeyword VORNMediaColorMap[] = {
    {kStockColorWhite, "White", "white"},
    {kStockColorBlue, "Blue", "blue"},
    {kStockColorYellow, "Yellow", "yellow"},
    {kStockColorGreen, "Green", "green"},
    {kStockColorPink, "Pink", "pink"},
    {kStockColorClear, "Clear", "no-color"},
    {kStockColorIvory, "Ivory", "ivory"},
    {kStockColorGray, "Gray", "gray"},
    {kStockColorBuff, "Buff", "buff"},
    {kStockColorGoldenrod, "Goldenrod", "goldenrod"},
    {kStockColorRed, "Red", "red"},
    {kStockColorOrange, "Orange", "orange"},
    {kStockColorOther, nullptr, "other", VornSyntax::Name},
    {kStockColorCustom1, nullptr, "custom1", VornSyntax::Name},
    {kStockColorCustom2, nullptr, "custom2", VornSyntax::Name},
    {kStockColorCustom3, nullptr, "custom3", VornSyntax::Name},
    {kStockColorCustom4, nullptr, "custom4", VornSyntax::Name},
    {kStockColorCustom5, nullptr, "custom5", VornSyntax::Name},
    {kStockColorCustom6, nullptr, "custom6", VornSyntax::Name},
    {kStockColorCustom7, nullptr, "custom7", VornSyntax::Name},
};

inline constexpr VORNKeyword VORNMediaGrainMap[] = {
    {kGrainLong, "Long", "y-grain"},
    {kGrainShort, "Short", "x-grain"},
};

inline constexpr VORNKeyword VORNMediaFinishMap1[] = {
    {kFinishSmooth, "Smooth", "fine"},
    {kFinishRegular, "Regular", "medium"},
    {kFinishRough, "Coarse", "coarse"},
    {kFinishSemiRough, "Semi-Rough", "semi-coarse"},
};

/// The finishes that the paper dialogs offer.
inline constexpr VORNKeywordMap VORNMediaFinishMap = VORNKeywordMap(VORNMediaFinishMap1).first(3);

/// For the import alone: the writer knows many more types, and fixes attributes for some.
inline constexpr VORNKeyword VORNMediaTypeMap[] = {
    {kStockTypePlain, "Plain"},           {kStockTypeTransparency, "Transparency"},
    {kStockTypeLabels, "Labels"},         {kStockTypePrecutTab, "PrecutTab"},
    {kStockTypeFullCutTab, "FullCutTab"}, {kStockTypeEnvelope, "Envelope"},
};

inline constexpr VORNKeyword VORNMediaCoatingTypeMap[] = {
    {kCoatingGloss, "Gloss", "glossy"},
    {kCoatingHighGloss, "HighGloss", "high-gloss"},
    {kCoatingSemiGloss, "SemiGloss", "semi-gloss"},
    {kCoatingSatin, "Satin", "satin"},
    {kCoatingMatte, "Matte", "matte"},
};

/// A value of stock_keys::SidesCoated that no menu offers.
constexpr int kSidesCoatedBack = 4;

constexpr int kHolesInPunchedPaper = 3;

constexpr int kNoCover = 0;

inline constexpr VORNKeyword VORNCoverTypeMap[] = {
    {kNoCover, nullptr, "no-cover"},
    {kCoverBlank, nullptr, "print-none"},
    {kCoverPrintSide1, nullptr, "print-front"},
    {kCoverPrintSide2, nullptr, "print-back"},
    {kCoverPrintBothSides, nullptr, "print-both"},
};

// Finishing.

struct FinishingKeyword {
    /// The position, or the kind for a finishing that has none.
    int value = 0;
    const char* id = nullptr;
    /// What the diagnostics call it.
    int code = 0;
    /// The enum value in a file.
    int finishings = 0;
};

using FinishingKeywords = std::span<const FinishingKeyword>;

inline constexpr FinishingKeyword kOneStapleKeywords[] = {
    {kOneStapleTopLeft, "1StapleTopLeft", 0, 20},
    {kOneStapleBottomLeft, "1StapleBottomLeft", 2, 21},
    {kOneStapleTopRight, "1StapleTopRight", 1, 22},
    {kOneStapleBottomRight, "1StapleBottomRight", 20, 23},
};

inline constexpr FinishingKeyword kTwoStaplesKeywords[] = {
    {kTwoStaplesLeft, "2StaplesLeft", 3, 28},
    {kTwoStaplesTop, "2StaplesTop", 4, 29},
    {kTwoStaplesBottom, "2StaplesBottom", 5, 31},
    {kTwoStaplesRight, "2StaplesRight", 6, 30},
};

inline constexpr FinishingKeyword kCenterStapleKeywords[] = {
    {kCenterStapleLeft, "1StapleLeft", 16, 32},
    {kCenterStapleTop, "1StapleTop", 17, 33},
    {kCenterStapleBottom, "1StapleBottom", 18, 35},
    {kCenterStapleRight, "1StapleRight", 19, 34},
};

inline constexpr FinishingKeyword kFoldKeywords[] = {
    {kBiFoldSingleInside, "BiFoldSingleInside", 21, 1003},
    {kBiFoldSingleOutside, "BiFoldSingleOutside", 22, 1004},
    {kBiFoldMultipleInside, "BiFoldMultiple", 23, 111},
    {kBiFoldMultipleOutside, nullptr, 24, 110},
    {kCFoldInside, "CFoldInside", 27, 1000},
    {kCFoldOutside, "CFoldOutside", 28, 1005},
    {kZFoldInside, "ZFoldInside", 29, 1001},
    {kZFoldOutside, "ZFoldOutside", 30, 1012},
    {kBookletFoldAndStaple, "BiFoldMultipleAndStaple", 7, 110},
};

inline constexpr FinishingKeyword kTriFoldKeywords[] = {
    {kTriFoldC, nullptr, 11, 1000},
    {kTriFoldZ, nullptr, 12, 1001},
};

inline constexpr FinishingKeyword kZFoldHalfKeywords[] = {
    {kZFoldHalfLeftBind, "ZFoldHalfLeft", 25, 1011},
    {kZFoldHalfRightBind, "ZFoldHalfRight", 26, 1008},
};

inline constexpr FinishingKeyword kBindKeywords[] = {
    {kBindLeft, "Left", 13, 50},
    {kBindRight, "Right", 14, 52},
};

inline constexpr FinishingKeyword kHolePunchKeywords[] = {
    {kHolePunchLeft, "Left", 31, 93},
    {kHolePunchTop, "Top", 32, 94},
    {kHolePunchBottom, "Bottom", 33, 96},
    {kHolePunchRight, "Right", 34, 95},
};

inline constexpr FinishingKeyword kHoleCountKeywords[] = {
    {kTwoHoles, "Two", 35, 90},
    {kThreeHoles, "Three", 36, 91},
    {kFourHoles, "Four", 37, 92},
};

inline constexpr FinishingKeyword kFinishingKindKeywords[] = {
    {kFinishingNone, "None", 9, 3},
    {kFinishingSignatureBooklet, "SBM", 15, 13},
};

inline constexpr VORNKeyword VORNSlipSheetMap[] = {
    kPrinterDefaultKeyword,
    {kSlipSheetOn, "Enabled", "slip-sheets"},
};

inline constexpr VORNKeyword VORNOffsetMap[] = {
    {kOffsetNone, "None", "none"},
    {kOffsetSets, "Set", "offset-set"},
    {kOffsetSubsets, "Subset", "offset-subset"},
};

// The job and its output.

inline constexpr VORNKeyword VORNJobTypeMap[] = {
    {kJobTypeNormal, nullptr, "none"},
    {kJobTypeSaved, "Save", "save-only"},
    {kJobTypeSaveAndPrint, "SaveAndPrint", "print-save"},
    {kJobTypeHold, "Hold", "indefinite"},
};

inline constexpr VORNKeyword VORNSaveFormatMap[] = {
    {kJobFormatFastReprint, "FastReprint", "application/X-fast-reprint", VornSyntax::MimeMediaType},
    {kJobFormatFastReprintDRI, "FastReprintDRI", "application/X-fast-reprint-and-dri",
     VornSyntax::MimeMediaType},
    {kJobFormatPDF, "PDF", "application/pdf", VornSyntax::MimeMediaType},
    {kJobFormatMultiPageTIFF, "TIFFMultiPage", "application/X-multi-page-tiff", VornSyntax::MimeMediaType},
    {kJobFormatSinglePageTIFF, "TIFFSinglePage", "application/X-single-page-tiff", VornSyntax::MimeMediaType},
};

inline constexpr VORNKeyword VORNColorEffectsMap[] = {
    {kOutputColorColor, "Color", "color"},
    {kOutputColorGrayscale, "Grayscale", "monochrome-grayscale"},
};

/// keys::OutputOrder.
inline constexpr VORNKeyword VORNOutputOrderMap[] = {
    {1, "PrinterDefault"},
    {2, "FaceDown", "same-order-face-down"},
    {3, "FaceUpReverse", "reverse-order-face-up"},
    {4, "FaceUp", "same-order-face-up"},
    {5, "FaceDownReverse", "reverse-order-face-down"},
};

// WriteVornCommands numbers the values of the next five in its own way, and spells them itself.

inline constexpr VORNKeyword VORNSidesMap[] = {
    kPrinterDefaultKeyword,
    {kDuplexSimplex, "Simplex"},
    {kDuplexLong, "DuplexLong"},
    {kDuplexShort, "DuplexShort"},
};

inline constexpr VORNKeyword VORNOutputDestinationMap[] = {
    kPrinterDefaultKeyword,
    {kDestinationAuto, "Auto"},
    // Files tell the two stackers apart, so "stacker-1" and "stacker-2" come back as the bins they name.
    {kDestinationStacker1, "Upper"},
    {kDestinationStacker2, "Lower"},
    // A file has one word for several bins. The first holds unless the printer has another.
    {kDestinationSide, "Top"},
    {kDestinationTop, "Top"},
    {kDestinationTopTray, "Top"},
    {kDestinationTopTrayHCS, "Top"},
    {kDestinationStacker, "Main"},
    {kDestinationStackerTrayHCS, "Main"},
};

inline constexpr VORNKeyword VORNRotationMap[] = {
    {kRotationPrinterDefault, "PrinterDefault"},
    {kRotationOff, "0"},
    {kRotationOn, "180"},
};

inline constexpr VORNKeyword VORNOPISubstitutionMap[] = {
    {kOPISubstitutionPrinterDefault, "PrinterDefault"},
    {kOPISubstitutionOn, "Enabled"},
    {kOPISubstitutionOff, "Disabled"},
};

inline constexpr VORNKeyword VORNOPIPrescanMap[] = {
    {kOPIPrescanPrinterDefault, "PrinterDefault"},
    {kOPIPrescanNone, "None"},
    {kOPIPrescanScan, "Scan"},
    {kOPIPrescanGather, "Gather"},
};

// Image quality.

struct ResolutionKeyword {
    int value = 0;
    const char* id = nullptr;
    int crossFeedDpi = 0;
    int feedDirectionDpi = 0;
};

inline constexpr ResolutionKeyword kResolutionKeywords[] = {
    {kResolution300, "300x300", 300, 300},
    {kResolution600, "600x600", 600, 600},
    {kResolution1200x600, "1200x600", 1200, 600},
    {kResolution1200, "1200x1200", 1200, 1200},
};

inline constexpr auto& VORNLightenDarkenMap = VORNPrinterDefaultMap;

inline constexpr VORNKeyword VORNAntialiasingMap[] = {
    kPrinterDefaultKeyword,
    {kAntialiasingOff, "Disabled", "none"},
    {kAntialiasingOn, "Enabled", "standard"},
};

/// keys::PresselEmulation.
inline constexpr VORNKeyword VORNPresselEmulationMap[] = {
    {1, "PrinterDefault"},
    {2, "Disabled", "normal"},
    {3, "Enabled", "pressel270-adjustable"},
};

inline constexpr VORNKeyword VORNHalftoneScreenMap[] = {
    kPrinterDefaultKeyword,
    {kPrinterDefaultValue, "54lpi"},
    {1, nullptr, "85-lpi"},
    {2, nullptr, "106-lpi"},
    {3, nullptr, "125-lpi"},
    {4, "134lpi", "134-lpi"},
    {5, nullptr, "156-lpi"},
    {kHalftone200Dot, "200dpi", "200-dpi"},
    {kHalftone150Dot, "150dpi", "150-dpi"},
    {kHalftone200Line, "200lpi", "200-lpi"},
    {9, "300lpi", "300-lpi"},
    {10, "600lpi", "600-lpi"},
    {kHalftone300Dot, "300dpi", "300-dpi"},
    {kHalftone600Dot, "600dpi", "600-dpi"},
    {13, "175dpi", "175-dpi"},
    {kHalftoneStochastic, "Stochastic", "stochastic"},
    {15, "53lpi", "53-lpi"},
    {16, "85lpi", "85-lpi"},
    {17, "106lpi", "106-lpi"},
    {18, "71lpi", "71-lpi"},
    {19, "85lpi+", "85-lpi-enhanced"},
    {20, "106lpi+", "106-lpi-enhanced"},
    {21, "120lpi", "120-lpi"},
    {22, "141lpi", "141-lpi"},
    {23, "56lpi", "56-lpi"},
    {24, "60lpi", "60-lpi"},
    {25, "107lpiNormal", "107-lpi-normal"},
    {26, "107lpiLight", "107-lpi-light"},
    {27, "107lpiDark", "107-lpi-dark"},
    {28, nullptr, "151-lpi"},
    {29, "42lpi", "42-lpi"},
    {30, "125lpi", "125-lpi"},
    {31, "156lpi", "156-lpi"},
    {32, nullptr, "54-lpi"},
    {33, nullptr, "85-lpi-normal"},
    {34, nullptr, "85-lpi-light"},
    {35, nullptr, "85-lpi-dark"},
    {36, nullptr, "106-lpi-normal"},
    {37, nullptr, "106-lpi-light"},
    {38, nullptr, "106-lpi-dark"},
    {39, nullptr, "120-lpi-normal"},
    {40, nullptr, "120-lpi-light"},
    {41, nullptr, "120-lpi-dark"},
    {42, nullptr, "125-lpi-normal"},
    {43, nullptr, "125-lpi-light"},
    {44, nullptr, "125-lpi-dark"},
    {45, nullptr, "134-lpi-normal"},
    {46, nullptr, "134-lpi-light"},
    {47, nullptr, "134-lpi-dark"},
    {51, nullptr, "150-lpi"},
};

// Full colour.

inline constexpr VORNKeyword VORNTrappingMap[] = {
    kPrinterDefaultKeyword,
    {kTrappingOn, "On", "all"},
    {kTrappingOff, "Off", "off"},
};

inline constexpr VORNKeyword VORNBlackOverprintMap[] = {
    kPrinterDefaultKeyword,
    {kBlackOverprintOn, "On", "black-overprint-on"},
    {kBlackOverprintOff, "Off", "black-overprint-off"},
};

inline constexpr VORNKeyword VORNRenderingMap[] = {
    kPrinterDefaultKeyword,
    {kRenderingSaturation, "Saturation", "saturation"},
    {kRenderingRelativeColorimetric, "RelativeColorimetric", "relative-colorimetric"},
    {kRenderingAbsoluteColorimetric, "AbsoluteColorimetric", "absolute-colorimetric"},
    {kRenderingPerceptual, "Perceptual", "perceptual"},
    {kRenderingPure, "Pure", "pure-text"},
    {kRenderingAutomatic, "Automatic", "automatic"},
};

inline constexpr VORNKeyword VORNRGBProfileMap[] = {
    kPrinterDefaultKeyword,
    {kRGBProfileTintaro, "CorvaneRGB", "tmc-mode-rgb"},
    {kRGBProfileTintaroGamma1, "CorvaneRGBGamma1", "tmc-mode-rgb-gamma1"},
    {3, nullptr, "Smpte-240m"},
    {kRGBProfileSRGB, "sRGB", "sRGB"},
    {kRGBProfileAdobe, "AdobeRGB", "Adobe RGB", VornSyntax::Name},
};

inline constexpr VORNKeyword VORNCMYKProfileMap[] = {
    kPrinterDefaultKeyword,
    {kCMYKProfileNative, "Native", "native-cmyk"},
    {kCMYKProfileSwop, "SwopCoated", "swop"},
    {kCMYKProfileFograGloss, "FOGRAGlossCoated", "FOGRA Gloss Coated CMYK", VornSyntax::Name},
    {kCMYKProfileFograMatte, "FOGRAMatteCoated", "FOGRA Matte Coated CMYK", VornSyntax::Name},
    {kCMYKProfileFograUncoated, "FOGRAUncoated", "FOGRA Uncoated CMYK", VornSyntax::Name},
    {7, "JapanColor2001Plus", "Japan Color 2001 Plus CMYK", VornSyntax::Name},
    {8, "JapanColor2001Type1", "Japan Color 2001 (Type1:Art) CMYK", VornSyntax::Name},
    {9, "JapanColor2001Type2", "Japan Color 2001 (Type2:Matte) CMYK", VornSyntax::Name},
    {10, "JapanColor2001Type3", "Japan Color 2001 (Type3:Coated) CMYK", VornSyntax::Name},
    {11, "JapanColor2001Type4", "Japan Color 2001 (Type4:Uncoated) CMYK", VornSyntax::Name},
    {12, "FOGRAWebOffset", "FOGRA Web Offset CMYK", VornSyntax::Name},
    {13, "FOGRAPlus", "FOGRA Plus CMYK", VornSyntax::Name},
    {kCMYKProfileCommercial, "Commercial", "Commercial CMYK", VornSyntax::Name},
    {kCMYKProfileSwopPlus, "SwopPlus", "Swop Plus CMYK", VornSyntax::Name},
};

constexpr VORNKeyword kSystemProfileKeyword{kDestinationProfileSystem, "SystemSpecified", "system-specified"};

inline constexpr VORNKeyword VORNDestinationProfileMap[] = {kPrinterDefaultKeyword, kSystemProfileKeyword};

// Highlight colour, which no panel shows.

/// The keys of the dictionary keys::HighlightColorOptionsJob.
namespace highlight_keys {
constexpr auto PrintingColor = "HiglightPrintingColor";
constexpr auto MappingColor = "HighlightMappingColor";
constexpr auto MismatchAction = "HighlightMismatchAction";
constexpr auto MappingAlgorithm = "HighlightMappingAlgorithm";
/// The numbers that go with kHighlightNumbered.
constexpr auto PrintingColorNumber = "HighlightCorvanePrintingColor";
constexpr auto MappingColorNumber = "HighlightCorvaneMappingColor";
/// Followed by "RGB", "R", "G", "B", "H", "S" or "V", these are the keys that go with kHighlightCustom.
constexpr auto PrintingMixPrefix = "HighlightColorPrinting";
constexpr auto MappingMixPrefix = "HighlightColorMapping";
} // namespace highlight_keys

constexpr int kHighlightCustom = 13, kHighlightNumbered = 15;

inline constexpr VORNKeyword VORNHighlightPrintingColorMap[] = {
    kPrinterDefaultKeyword,
    {1, "Red", "red"},
    {2, "Green", "green"},
    {3, "Blue", "blue"},
    {4, nullptr, "cyan"},
    {5, nullptr, "magenta"},
    {6, nullptr, "yellow"},
    {7, nullptr, "cardinal"},
    {8, "RoyalBlue", "royal"},
    {10, nullptr, "ruby"},
    {11, nullptr, "violet"},
    {12, nullptr, "brown"},
    {kHighlightCustom, nullptr, "other"},
    {14, "UseLoaded", "use-ready"},
};

inline constexpr VORNKeyword VORNHighlightMappingColorMap[] = {
    kPrinterDefaultKeyword,     {1, "Red", "red"},
    {2, "Green", "green"},      {3, "Blue", "blue"},
    {4, "Cyan", "cyan"},        {5, "Magenta", "magenta"},
    {6, "Yellow", "yellow"},    {7, "Cardinal", "cardinal"},
    {8, "RoyalBlue", "royal"},  {9, "Black", "black"},
    {10, "Ruby", "ruby"},       {11, "Violet", "violet"},
    {12, "Brown", "brown"},     {kHighlightCustom, "Custom", "other"},
    {14, nullptr, "use-ready"},
};

inline constexpr VORNKeyword VORNHighlightAlgorithmMap[] = {
    kPrinterDefaultKeyword,
    {1, "Automatic", "object-based"},
    {2, "Pictorial", "pictorial"},
    {3, "Presentation", "presentation"},
    {4, "ColorToHighlight", "color-to-highlight"},
    {5, "Monochrome", "monochrome-grayscale"},
};

inline constexpr VORNKeyword VORNHighlightMismatchMap[] = {
    kPrinterDefaultKeyword,
    {1, "UseLoaded", "use-ready"},
    {2, "CancelJob", "abort"},
    {3, "HoldJob", "hold"},
};

} // namespace corvane
