// The elements of a Vorn document, written from plain records. A value that the format has no word for writes
// nothing.
#pragma once

#include "vorn/records.h"

namespace corvane {

constexpr int kNewestVornDTD = 5;

/// A version outside 0 to kNewestVornDTD gets no document type.
void WriteVornHeader(VornSink& sink, int dtdVersion);
void WriteVornJobAttribStart(VornSink& sink);
void WriteVornJobAttribEnd(VornSink& sink);
void WriteVornTrailer(VornSink& sink);

/// With `recipientOnly`, the user is written as the job's recipient in place of the operation block.
void WriteVornOpAttrib(VornSink& sink, bool recipientOnly, const QString& jobName, const QString& userName);

/// The elements that one number decides. That is the ticket's value unless another is named.
enum class VornCommand {
    Copies = 0,
    /// 1 for collated.
    SheetCollate,
    /// A VornSides.
    Sides,
    /// A PageTurn.
    OrientationRequested,
    /// A VornBin.
    OutputBin,
    DarknessValue,
    /// 0 or 1.
    TonerSaver,
    /// A VornOffset.
    JobOffset,
    PagesPerSubset,
    DarknessMode,
    /// 0 to turn the page, 1 not to.
    PageRotation,
    /// Any value.
    SlipSheets,
    /// These two count from the first value that is not the printer's default.
    OPIInsertion,
    OPIPrescan,
    AntiAliasing,
    Lightness = 16,
    Contrast,
    Saturation,
    CyanRed,
    MagentaGreen,
    YellowBlue,
    Trapping,
    TrapWidthFast,
    TrapWidthSlow,
    BlackOverprint,
    ImageRendering,
    TextRendering,
    GraphicRendering,
    PageDelivery,
    ColorEffects,
};

enum VornBin {
    kBinAutomatic,
    kBinTop,
    kBinStacker,
    kBinSide,
    kBinTop1,
    kBinTop2,
    kBinStacker1,
    kBinStacker2,
    kBinStacker3,
    kBinTopHCS,
    kBinStackerHCS,
    kBinTray1,
    kBinTray2,
};

enum VornOffset { kVornNoOffset, kVornOffsetSet, kVornOffsetSubset, kVornOffsetSetAndSubset, kVornOffsetJob };

/// Does nothing without a value.
void WriteVornCommands(VornSink& sink, VornCommand command, std::optional<int> value);

void WriteVornMedia(VornSink& sink, const MEDIADATA& media);

enum class VornCover { Front, Back };

void WriteVornCovers(VornSink& sink, VornCover which, int coverType, const MEDIADATA& media);
void WriteVornPads(VornSink& sink, const QString& backCover, int sheetsPerPad, const MEDIADATA& media);

enum class VornSpecialPages { PageOverrides, Inserts };

void WriteVornSpecialPagesStart(VornSink& sink, VornSpecialPages kind);
void WriteVornSpecialPagesEnd(VornSink& sink, VornSpecialPages kind);
void WriteVornInserts(VornSink& sink, int afterPage, int count, const MEDIADATA& media);
void WriteVornPageExceptions(VornSink& sink, const PAGEDATA& page, const MEDIADATA& media);

/// Without the slip sheets and the offset, which are commands.
void WriteVornFinishing(VornSink& sink, const FinishingData& finishing);

void WriteVornJobNotes(VornSink& sink, const JobNotesData& notes);
void WriteVornJobTypes(VornSink& sink, const JOBDATA& job);
void WriteVornResolution(VornSink& sink, const ResolutionData& resolution);
void WriteVornImageShift(VornSink& sink, const ImageShiftSelections& shift, int depth = 2);
void WriteVornHLC(VornSink& sink, const HighlightData& highlight);

/// The page's colour options, then its anti-aliasing, halftone and output colour.
void WriteVornFullColor(VornSink& sink, const PAGEDATA& page);
void WriteVornTRC(VornSink& sink, const QString& name);
void WriteVornRGBSource(VornSink& sink, const char* element, const ProfileSelection& profile);
void WriteVornCMYKSource(VornSink& sink, const char* element, const ProfileSelection& profile);
void WriteVornGraySource(VornSink& sink, const char* element, const std::optional<QString>& name);
void WriteVornColorDestination(VornSink& sink, const char* element, const ProfileSelection& profile);
void WriteVornHalfTone(VornSink& sink, std::optional<int> screen);

void WriteVornBackgroundForms(VornSink& sink, const BGFORMSDATA& forms);
void WriteVornAccounting(VornSink& sink, const QString& userID, const QString& accountID);
void WriteVornPageRanges(VornSink& sink, VornRange pages);

} // namespace corvane
