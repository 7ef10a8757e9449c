// What the emitter writes from, and the fillers that take it out of a ticket's items. Texts are not yet
// escaped. Numbers are ticket values unless said otherwise, and an unset one is left empty.
#pragma once

#include "vorn/sink.h"

#include <array>

namespace corvane {

/// The paper types that the format tells apart.
enum class VornMediaType {
    None,
    Stationery,
    Transparency,
    TabStock,
    PrecutTabs,
    FullCutTabs,
    Labels,
    Envelope,
    Bond,
    Other,
    Blank,
    PrePrinted,
    Letterhead,
    Recycled,
    Named,
};

/// One paper.
struct MEDIADATA {
    /// A paper from the inserter, or one with a key, is written as that alone.
    bool fromInserter = false;
    QString mediaKey;

    VornMediaType type = VornMediaType::None;
    /// For VornMediaType::Named.
    QString typeName;
    /// Written only for the types that come in ordered sets.
    std::optional<int> orderCount;
    std::optional<int> weightGsm;
    std::optional<QString> description;
    std::optional<int> holeCount;
    std::optional<VornWord> color;
    /// The size is written only when neither is 0.
    std::uint32_t xHundredthsMm = 0;
    std::uint32_t yHundredthsMm = 0;
    std::optional<int> sidesCoated;
    std::optional<int> coatingType;
    std::optional<int> tooth;
    std::optional<int> grain;
};

MEDIADATA FillMediaData(const Dictionary& stock);

struct StockDimensions {
    int widthHundredthsMm = 0;
    int lengthHundredthsMm = 0;
};

std::optional<StockDimensions> GetStockDimensionsForSize(std::optional<int> size);

/// In hundredths of a millimetre.
struct ImageShiftSelections {
    int xSide1 = 0;
    int ySide1 = 0;
    int xSide2 = 0;
    int ySide2 = 0;
};

ImageShiftSelections FillImageShift(const Dictionary& shift);

/// A built-in profile or, with the selector 0, a custom one if it has a name.
struct ProfileSelection {
    int selector = 0;
    std::optional<QString> name;
};

struct FullColorData {
    std::optional<int> lightness, contrast, saturation;
    std::optional<int> cyanRed, magentaGreen, yellowBlue;
    std::optional<int> trapping, trapWidthFast, trapWidthSlow;
    std::optional<int> blackOverprint;
    std::optional<QString> trc;
    ProfileSelection rgbImages, rgbTextAndGraphics;
    ProfileSelection cmykImages, cmykTextAndGraphics;
    std::optional<QString> grayImages, grayTextAndGraphics;
    ProfileSelection destination;
    std::optional<int> imageRendering, textRendering, graphicRendering;
};

FullColorData FillFullColorOptions(const Dictionary& options);

struct VornRange {
    int lower = 1;
    int upper = 1;
};

/// The values of VornCommand::Sides.
enum VornSides { kVornOneSided, kVornLongEdge, kVornShortEdge };

std::optional<VornSides> FillPageSidesImaged(std::optional<int> plex);

/// One page exception.
struct PAGEDATA {
    VornRange inputDocuments;
    VornRange pages;
    std::optional<VornSides> sides;
    std::optional<int> darkness;
    std::optional<ImageShiftSelections> imageShift;
    FullColorData color;
    std::optional<int> antialiasing;
    std::optional<int> halftone;
    std::optional<int> outputColor;
};

PAGEDATA FillPageData(const Dictionary& exception);

/// The keywords are rows of the finishing tables, or null.
struct FinishingData {
    const FinishingKeyword* staple = nullptr;
    const FinishingKeyword* fold = nullptr;
    const FinishingKeyword* holePunch = nullptr;
    const FinishingKeyword* holeCount = nullptr;
    std::optional<QString> customTemplate;
    int coilPunch = kCoilPunchNone;
    int squareFold = kSquareFoldOff;
    int trimHundredthsMm = kTrimOff;
};

FinishingData FillFinishingData(const Dictionary& items);

struct JobNotesData {
    std::optional<QString> message, recipient, sheetMessage, additionalInfo;
};

constexpr int kVornDotsPerInch = 3;

struct ResolutionData {
    int crossFeed = 0;
    int feedDirection = 0;
    int units = kVornDotsPerInch;
};

struct JOBDATA {
    /// kJobTypeNormal, kJobTypeHold, kJobTypeSaved, kJobTypeSaveAndPrint or kJobTypeBackgroundForm.
    int disposition = kJobTypeNormal;
    int format = kJobFormatSinglePageTIFF;
    QString savedJobName;
    QString savedJobLocation;
};

JOBDATA FillJobTypeData(const Dictionary& jobType, const Dictionary& items);

struct BGFORMSDATA {
    std::optional<QString> newName;
    std::optional<QString> existingName;
    int cycleStart = 0;
    int xOffsetHundredthsMm = 0;
    int yOffsetHundredthsMm = 0;
};

BGFORMSDATA FillBGFormsData(const Dictionary& forms, const Dictionary& items);

struct HighlightColor {
    std::optional<int> color;
    /// For kHighlightCustom: red, green and blue, or else hue, saturation and value.
    bool isRGB = false;
    std::array<int, 3> mix{};
    /// For kHighlightNumbered.
    int number = 0;
};

struct HighlightData {
    HighlightColor printing;
    HighlightColor mapping;
    std::optional<int> mismatchAction;
    std::optional<int> algorithm;
};

HighlightData FillHighlightData(const Dictionary& highlight);

} // namespace corvane
