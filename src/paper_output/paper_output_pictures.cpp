/*
 * Turns finishing, job type, colour and format values into the names of picture files. Most of it
 * is tables searched by Choose, where a value without a row gives an empty name or a stated
 * substitute. The finishing picture is a stack of layers: FinishingLayers picks them by finishing
 * kind, with helpers for Z-folds, booklets and combined staples, and FinishingPictures drops the
 * empty ones. The functions keep no state, so a picture depends on the arguments alone.
 */
#include "paper_output/paper_output_pictures.h"

#include "common/output_pictures.h"
#include "finishing/positions.h"
#include "model/job_type.h"

#include <algorithm>

namespace corvane {

namespace {

struct PictureRow {
    int value;
    const char* picture;
};

// The first row with the value wins. A value without a row gives `otherwise`, which by default is
// the empty name and so no picture.
QString Choose(int value, std::initializer_list<PictureRow> rows, const char* otherwise = "")
{
    const auto* row = std::ranges::find(rows, value, &PictureRow::value);
    return row != rows.end() ? row->picture : otherwise;
}

/// Where the ticket holds several staples the picture shows the last of one, two and centre. A Z-folded sheet
/// has room only at its sides.
QString CombinedStaplePicture(const FinishingSettings& finishing, bool onZFold)
{
    // A position fits if it belongs to the wanted family and, on a Z-fold, lies at the left or
    // right. A position that is off or of another family fails the first test.
    const auto fits = [onZFold](int position, FinishingKind family) {
        const bool atSide = PlaceOf(position) == Place::Left || PlaceOf(position) == Place::Right;
        return FamilyOf(position) == family && (!onZFold || atSide);
    };
    // The order of the tests decides what is shown. With staple1Position at the top left and
    // staple2Position at kTwoStaplesLeft, the two staples are shown and the single one is not.
    if (fits(finishing.centerStaplePosition, kFinishingCenterStaple))
        return StaplePicture(finishing.centerStaplePosition);
    if (fits(finishing.staple2Position, kFinishingTwoStaples))
        return StaplePicture(finishing.staple2Position);
    // One staple is tested for its family only, not for its side, so it is also shown on a Z-fold.
    // With no staple that fits, the result is empty and no layer is drawn.
    return FamilyOf(finishing.staple1Position) == kFinishingOneStaple
               ? StaplePicture(finishing.staple1Position)
               : QString();
}

// Builds the layers from the bottom up: the folded sheet, then the holes, then the staples. Unlike
// the other combinations it has no base picture, since the folded sheet takes that place.
QStringList ZFoldCombination(const FinishingSettings& finishing)
{
    // These two files are named for the side of the fold, which is opposite the binding.
    QStringList layers{Choose(finishing.zFoldValue,
                              {{kZFoldHalfLeftBind, "ProductionFinishing_ZFold_HalfSheet-RightBind.gif"},
                               {kZFoldHalfRightBind, "ProductionFinishing_ZFold_HalfSheet-LeftBind.gif"}})};
    const int holes = finishing.holePunchPosition;
    // The kind is asked first, because the settings may still hold a hole position that the
    // present kind does not use. Holes at the top or bottom add no layer to a folded sheet.
    if (KindHasHolePunch(finishing.finishingKind) && (holes == kHolePunchLeft || holes == kHolePunchRight))
        layers += HolePunchPicture(finishing.holePunchCount, holes);
    // The staple picture may be empty here; FinishingPictures takes such a layer out later.
    if (KindHasStaple(finishing.finishingKind))
        layers += CombinedStaplePicture(finishing, true);
    return layers;
}

// The same fold has two pictures, one for a job that is also laid out as a booklet and one for
// folding alone.
QString BookletFoldPicture(const FinishingSettings& finishing)
{
    if (finishing.bookletLayout == kBookletLayoutOn)
        return Choose(finishing.foldValue,
                      {{kBookletFold, "ProductionFinishing_Bklt_Fold_Layout.gif"},
                       {kBookletFoldAndStaple, "ProductionFinishing_Bklt_Fold&Stpl_Layout.gif"}});
    return Choose(finishing.foldValue, {{kBookletFold, "ProductionFinishing_Bklt_Fold.gif"},
                                        {kBookletFoldAndStaple, "ProductionFinishing_BKlt_Fold&Stple.gif"}});
}

QStringList FinishingLayers(const FinishingSettings& finishing)
{
    // Worked out for each kind but used only by the two unfolded kinds with holes.
    // ZFoldCombination makes its own, as it limits the positions.
    const QString holes = HolePunchPicture(finishing.holePunchCount, finishing.holePunchPosition);
    switch (finishing.finishingKind) {
    case kFinishingPrinterDefault:
        // Leaving the finishing to the printer does not rule out a booklet layout, which then has
        // its own picture.
        return {finishing.bookletLayout == kBookletLayoutOn ? "ProductionFinishing_Bklt_Layout.gif"
                                                            : kPrinterDefaultPicture};
    case kFinishingNone:
        return {kFinishingBasePicture};
    case kFinishingSlipSheets:
        return {"ProductionFinishing_Slip_Sheets.gif"};
    case kFinishingSignatureBooklet:
        return {"ProductionFinishing_Bklt_Fold.gif"};
    case kFinishingCustom:
        return {kCustomFinishingPicture};
    case kFinishingOneStaple:
        return {kFinishingBasePicture, StaplePicture(finishing.staple1Position)};
    case kFinishingTwoStaples:
        return {kFinishingBasePicture, StaplePicture(finishing.staple2Position)};
    case kFinishingCenterStaple:
        return {kFinishingBasePicture, StaplePicture(finishing.centerStaplePosition)};
    case kFinishingHolePunch:
        return {kFinishingBasePicture, holes};
    case kFinishingStapleHolePunch:
        // The list order is the drawing order, so the holes lie above the staples and both above
        // the sheet.
        return {kFinishingBasePicture, CombinedStaplePicture(finishing, false), holes};
    case kFinishingZFoldHalfSheet:
        return {ZFoldHalfSheetPicture(finishing.zFoldValue)};
    case kFinishingStapleHolePunchZFold:
    case kFinishingStapleZFold:
    case kFinishingHolePunchZFold:
        return ZFoldCombination(finishing);
    case kFinishingTriFold:
        return {Choose(finishing.foldValue, {{kTriFoldC, "C_Fold.gif"}, {kTriFoldZ, "Z_Fold.gif"}})};
    case kFinishingAdvancedFold:
        return {AdvancedFoldPicture(finishing.foldValue)};
    case kFinishingBookletFold:
        return {BookletFoldPicture(finishing)};
    // A kind that is not listed shows no picture at all, not even the plain sheet.
    default:
        return {};
    }
}

} // namespace

// Covers more job types than the panel's pop-up offers, so a type that comes from elsewhere still
// has its picture.
QString JobTypePicture(int jobType)
{
    return Choose(jobType, {
                               {kJobTypeNormal, "JobType_NormalPrint.gif"},
                               {kJobTypeHold, "JobType_HoldJob.gif"},
                               {kJobTypeSaved, "JobType_SavedJob.gif"},
                               {kJobTypeFax, "JobType_Fax.gif"},
                               {kJobTypeSecurePrint, "JobType_SecurePrint.gif"},
                               {kJobTypeDelayedPrint, "JobType_DelayPrint.gif"},
                               {kJobTypeSampleSet, "JobType_SampleSet.gif"},
                               {kJobTypeBackgroundForm, "JobType_BackgroundForm.gif"},
                           });
}

// The printer's default format has no row of its own and gets its picture through the substitute,
// as does an unknown format.
QString JobFormatPicture(int jobFormat)
{
    return Choose(jobFormat,
                  {
                      {kJobFormatSinglePageTIFF, "JobType_JobFormat_TIFF.gif"},
                      {kJobFormatMultiPageTIFF, "JobType_JobFormat_MTIFF.gif"},
                      {kJobFormatPDF, "JobType_JobFormat_PDF.gif"},
                      {kJobFormatFastReprint, "JobType_JobFormat_FRF.gif"},
                      {kJobFormatFastReprintDRI, "JobType_JobFormat_FRFDRI.gif"},
                  },
                  kPrinterDefaultPicture);
}

QString JobColorPicture(int outputColor)
{
    const QString picture = OutputColorPicture(outputColor);
    // A colour without a picture is shown as the printer's default, so this place is not left
    // blank.
    return picture.isEmpty() ? kPrinterDefaultPicture : picture;
}

// The pictures show the number of staples and not where they are, so both positions for one staple
// share a file, as do both for two.
QString OfficeStaplePicture(int position)
{
    return Choose(position, {
                                {kPositionOff, "OfficeFinishing_None.gif"},
                                {kOneStapleTopLeft, "OfficeFinishing_1St.gif"},
                                {kOneStapleBottomLeft, "OfficeFinishing_1St.gif"},
                                {kTwoStaplesLeft, "OfficeFinishing_2St.gif"},
                                {kTwoStaplesBottom, "OfficeFinishing_2St.gif"},
                                {kFourStaples, "OfficeFinishing_4St.gif"},
                            });
}

// Standard holes share the picture for three holes.
QString OfficeHolePunchPicture(int holes)
{
    return Choose(holes, {
                             {kPositionOff, "OfficeFinishing_None.gif"},
                             {kStandardHoles, "OfficeFinishing_3Hp.gif"},
                             {kTwoHoles, "OfficeFinishing_2Hp.gif"},
                             {kThreeHoles, "OfficeFinishing_3Hp.gif"},
                             {kFourHoles, "OfficeFinishing_4Hp.gif"},
                         });
}

QStringList FinishingPictures(const FinishingSettings& finishing)
{
    QStringList layers = FinishingLayers(finishing);
    // Qt treats a null and an empty string as equal, so this removes the empty names from Choose
    // as well as the null ones from CombinedStaplePicture. The order of the remaining layers is
    // kept.
    layers.removeAll(QString());
    return layers;
}

} // namespace corvane
