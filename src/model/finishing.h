// The finishing of a job: its codes, as the ticket stores them, and the settings that hold them.
//
// Edges and corners are named as they lie on a portrait page.
#pragma once

#include "common/setting_map.h"

namespace corvane {

enum FinishingKind : int {
    kFinishingPrinterDefault = 0,
    kFinishingNone = 1,
    kFinishingSlipSheets = 2,
    kFinishingSignatureBooklet = 3,
    kFinishingOneStaple = 4,
    kFinishingTwoStaples = 9,
    kFinishingBind = 14,
    kFinishingTriFold = 18,
    kFinishingCustom = 22,
    kFinishingBookletFold = 24,
    kFinishingCenterStaple = 25,
    kFinishingHolePunch = 30,
    kFinishingZFoldHalfSheet = 36,
    kFinishingAdvancedFold = 40,
    // These four leave it to the position fields to say which staple, which holes and which fold.
    kFinishingStapleHolePunch = 49,
    kFinishingStapleHolePunchZFold = 50,
    kFinishingStapleZFold = 51,
    kFinishingHolePunchZFold = 52,
    kFinishingCoilPunch = 58,
};

constexpr bool KindHasStaple(int kind)
{
    return kind == kFinishingOneStaple || kind == kFinishingTwoStaples || kind == kFinishingCenterStaple ||
           kind == kFinishingStapleHolePunch || kind == kFinishingStapleHolePunchZFold ||
           kind == kFinishingStapleZFold;
}

constexpr bool KindHasHolePunch(int kind)
{
    return kind == kFinishingHolePunch || kind == kFinishingStapleHolePunch ||
           kind == kFinishingStapleHolePunchZFold || kind == kFinishingHolePunchZFold;
}

constexpr bool KindHasZFold(int kind)
{
    return kind == kFinishingZFoldHalfSheet || kind == kFinishingStapleHolePunchZFold ||
           kind == kFinishingStapleZFold || kind == kFinishingHolePunchZFold;
}

/// A position field that was never set, or was cleared when another finishing took over.
constexpr int kPositionCleared = 0;
/// A position field that was switched off, as by a booklet fold or by giving one up.
constexpr int kPositionOff = 1;

constexpr int kOneStapleTopLeft = 5;
constexpr int kOneStapleBottomLeft = 6;
constexpr int kOneStapleTopRight = 7;
constexpr int kOneStapleBottomRight = 8;

constexpr int kTwoStaplesLeft = 10;
constexpr int kTwoStaplesTop = 11;
constexpr int kTwoStaplesBottom = 12;
constexpr int kTwoStaplesRight = 13;

constexpr int kCenterStapleLeft = 26;
constexpr int kCenterStapleTop = 27;
constexpr int kCenterStapleBottom = 28;
constexpr int kCenterStapleRight = 29;

/// Only office finishers have it.
constexpr int kFourStaples = 54;

constexpr int kBindLeft = 15;
constexpr int kBindRight = 16;
constexpr int kBindNone = 17;

constexpr int kHolePunchNone = 31;
constexpr int kHolePunchLeft = 32;
constexpr int kHolePunchTop = 33;
constexpr int kHolePunchBottom = 34;
constexpr int kHolePunchRight = 35;

// The codes of `holePunchCount`, which are not the numbers of holes.
/// An office finisher's punch, whose holes cannot be chosen.
constexpr int kStandardHoles = 2;
constexpr int kTwoHoles = 3;
constexpr int kThreeHoles = 4;
constexpr int kFourHoles = 5;

// The codes of `zFoldValue`.
constexpr int kZFoldHalfNone = 37;
constexpr int kZFoldHalfLeftBind = 38;
constexpr int kZFoldHalfRightBind = 39;

// The codes of `foldValue`.
constexpr int kTriFoldC = 19;
constexpr int kTriFoldZ = 20;
constexpr int kTriFoldNone = 21;
constexpr int kBiFoldSingleInside = 41;
constexpr int kBiFoldSingleOutside = 42;
constexpr int kBiFoldMultipleInside = 43;
constexpr int kBiFoldMultipleOutside = 44;
constexpr int kCFoldInside = 45;
constexpr int kCFoldOutside = 46;
constexpr int kZFoldInside = 47;
constexpr int kZFoldOutside = 48;
constexpr int kBookletFoldNone = kPositionOff;
constexpr int kBookletFold = kBiFoldMultipleInside;
constexpr int kBookletFoldAndStaple = 53;

constexpr bool IsBookletFold(int foldValue)
{
    return foldValue == kBookletFold || foldValue == kBookletFoldAndStaple;
}

// The values of keys::BookletFoldStaple, which no panel writes.
constexpr int kFoldedBooklet = 7;
constexpr int kFoldedAndStapledBooklet = 8;

constexpr int kCoilPunchNone = 0;
constexpr int kCoilPunchLeft = 255;
constexpr int kCoilPunchRight = 257;

/// What the ticket holds for the square-fold level and the trimmed length while they are off.
constexpr int kSquareFoldOff = -1;
constexpr int kTrimOff = -1;

constexpr int kSquareFoldMoreSquare = 62;
constexpr int kSquareFoldSlightlyMoreSquare = 63;
constexpr int kSquareFoldNormal = 64;
constexpr int kSquareFoldSlightlyLessSquare = 65;
constexpr int kSquareFoldLessSquare = 66;

constexpr int kTrimUnitsInches = 67;
constexpr int kTrimUnitsMillimeters = 68;

constexpr int kOffsetPrinterDefault = 1;
constexpr int kOffsetNone = 2;
constexpr int kOffsetSets = 3;
constexpr int kOffsetSubsets = 4;
constexpr int kOffsetSetsAndSubsets = 5;

constexpr int kSlipSheetOff = 0;
constexpr int kSlipSheetOn = 2;

constexpr int kBookletLayoutOn = 1;
constexpr int kBookletLayoutOff = 2;
constexpr int kBookletOutlinesOff = 1;
constexpr int kBookletOutlinesOn = 2;
constexpr int kDefaultGutter = 24;
constexpr int kDefaultCreep = 0;

/// The codes are plain numbers because a ticket may bring any, and they go back into it unchanged.
struct FinishingSettings {
    int finishingKind = kFinishingPrinterDefault;
    int staple1Position = kPositionCleared;
    int staple2Position = kPositionCleared;
    int centerStaplePosition = kPositionCleared;
    int foldValue = kPositionCleared;
    int bindPosition = kPositionCleared;
    int holePunchPosition = kPositionOff;
    int holePunchCount = kPositionCleared;
    int zFoldValue = kPositionCleared;
    int coilPunchPosition = kCoilPunchNone;
    QString customFinishingText;

    int offsetMode = 0;
    bool offsetSubsetEnabled = false;
    int offsetPagesPerSubset = 1;
    int slipSheet = kSlipSheetOff;

    int bookletLayout = kBookletLayoutOff;
    int bookletDrawOutlines = 0;
    /// In points.
    int gutter = kDefaultGutter;
    /// In tenths of a point.
    int creep = kDefaultCreep;
    /// The size that the booklet is fitted to, or kPrinterDefaultValue for the document's own.
    int bookletPaperSize = kPrinterDefaultValue;

    /// False while the job's paper is of a type that can be neither square-folded nor trimmed.
    bool squareFoldTrimAllowed = true;
    bool squareFoldEnabled = false;
    int squareFoldLevel = kSquareFoldNormal;

    bool trimEnabled = false;
    /// In hundredths of a millimetre.
    int trimLength = 0;
    int trimUnits = kTrimUnitsMillimeters;
    /// In millimetres; both are 0 until the trim dialog has first been opened.
    double trimMinimum = 0;
    double trimMaximum = 0;
    /// In `trimUnits`.
    double trimTypedLength = 0;

    /// Clears the positions of the staples, the hole punch, the folds and the binding.
    void clearPositions()
    {
        staple1Position = staple2Position = centerStaplePosition = kPositionCleared;
        holePunchPosition = zFoldValue = foldValue = bindPosition = kPositionCleared;
    }

    void turnOffSquareFoldAndTrim() { squareFoldEnabled = trimEnabled = false; }

    bool operator==(const FinishingSettings&) const = default;
};

} // namespace corvane
