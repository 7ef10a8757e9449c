/*
 * Keeps a staple, a hole punch and the Z-fold compatible while the user changes them, and converts
 * the result to a finishing kind and positions. A new staple, hole count or primary place goes
 * through HandleMultipleFinishingSelections, which rebuilds the primary group, then the secondary
 * group from the primary place, then the Z-fold from both; each step reads the one before, so the
 * order is fixed. Staple and punch positions are not stored but derived from the groups by
 * positionOf. applyTo finally writes the outcome to the settings.
 */
#include "finishing/multiple_finishing.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr auto kPaperMimic = "ProductionFinishing_MultiFin_Mimic_Paper.gif";
constexpr auto kLeftBindMimic = "ProductionFinishing_MultiFin_Mimic_ZFoldHalfSheet-LeftBind.gif";
constexpr auto kRightBindMimic = "ProductionFinishing_MultiFin_Mimic_ZFoldHalfSheet-RightBind.gif";

// Corners do not count: a staple at Place::TopLeft still allows the Z-fold.
bool IsAtTopOrBottomEdge(int position)
{
    return PlaceOf(position) == Place::Top || PlaceOf(position) == Place::Bottom;
}

} // namespace

// The staple family survives only when the staple stands alone. Two staples with holes give
// kFinishingStapleHolePunch, so which staples they are must be read from the position fields.
// Nothing chosen gives the printer default, not kFinishingNone.
FinishingKind CombinedFinishingKind(FinishingKind staple, bool holePunch, bool zFold)
{
    if (staple == kFinishingNone) {
        if (holePunch)
            return zFold ? kFinishingHolePunchZFold : kFinishingHolePunch;
        return zFold ? kFinishingZFoldHalfSheet : kFinishingPrinterDefault;
    }
    if (holePunch)
        return zFold ? kFinishingStapleHolePunchZFold : kFinishingStapleHolePunch;
    return zFold ? kFinishingStapleZFold : staple;
}

void LocationGroup::selectPosition(int position)
{
    const auto found = std::ranges::find(positions, position);
    // Index 0 is also the result for an empty group, where position() tests for emptiness before
    // it uses the index.
    selection = found == positions.end() ? 0 : found - positions.begin();
}

MultipleFinishing::MultipleFinishing(const FinishingSettings& settings)
{
    // The position fields keep what a finishing that has been given up left there, so the kind decides.
    const int kind = settings.finishingKind;
    const int staplePosition = KindHasStaple(kind) ? StaplePosition(settings) : kPositionCleared;
    if (!InstalledPositions(FamilyOf(staplePosition)).empty())
        staple_ = FamilyOf(staplePosition);
    if (KindHasHolePunch(kind) && FamilyOf(settings.holePunchPosition) == kFinishingHolePunch &&
        HolePunchInstalled(settings.holePunchCount))
        holes_ = settings.holePunchCount;

    // Builds the groups first, because selectPosition can only find a position that is already
    // listed. The primary group has no family yet, so when both are present the staple becomes
    // primary, whichever was chosen first in an earlier dialog.
    HandleMultipleFinishingSelections();
    primary_.selectPosition(staple_ == kFinishingNone ? settings.holePunchPosition : staplePosition);
    // Selecting the primary position may have changed the place, and the adjacent places depend on
    // it.
    SetSecondaryRadioButtons();
    secondary_.selectPosition(settings.holePunchPosition);
    // Comes last because chooseZFold drops the fold when the positions restored above rule it out.
    chooseZFold(KindHasZFold(kind) && ZFoldHalfSheetInstalled() &&
                (settings.zFoldValue == kZFoldHalfLeftBind || settings.zFoldValue == kZFoldHalfRightBind));
}

void MultipleFinishing::chooseStaple(FinishingKind family)
{
    if (family == staple_)
        return;
    staple_ = family;
    if (staple_ == kFinishingTwoStaples && holes_ == kThreeHoles)
        holes_ = kNoHoles;

    if (staple_ == kFinishingNone)
        SetPrimaryGroupToSecondaryValue();
    HandleMultipleFinishingSelections();
}

void MultipleFinishing::chooseHoles(int holes)
{
    if (holes == holes_)
        return;
    holes_ = holes;
    if (holes_ == kThreeHoles && staple_ == kFinishingTwoStaples)
        staple_ = kFinishingNone;

    // Only a single staple can have been placed apart from the holes, in the secondary group, so
    // only then must its place be carried over.
    if (holes_ == kNoHoles && staple_ == kFinishingOneStaple)
        SetPrimaryGroupToSecondaryValue();
    HandleMultipleFinishingSelections();
}

void MultipleFinishing::chooseZFold(bool on)
{
    zFold_ = on;
    SetZFoldState();
}

void MultipleFinishing::TogglePrimaryRadioButtons(std::size_t button)
{
    if (button >= primary_.positions.size())
        return;
    primary_.selection = button;
    HandleMultipleFinishingSelections();
}

void MultipleFinishing::chooseSecondary(std::size_t button)
{
    if (button >= secondary_.positions.size())
        return;
    secondary_.selection = button;
    SetZFoldState();
}

bool MultipleFinishing::zFoldAllowed() const
{
    return !primary_.positions.empty() && !IsAtTopOrBottomEdge(staplePosition()) &&
           !IsAtTopOrBottomEdge(holePunchPosition());
}

QStringList MultipleFinishing::mimic() const
{
    const char* foldedSheet = bindsLeft() ? kLeftBindMimic : kRightBindMimic;
    QStringList layers{zFold_ ? foldedSheet : kPaperMimic, StaplePicture(staplePosition(), PictureSet::Mimic),
                       HolePunchPicture(holes_, holePunchPosition(), PictureSet::Mimic)};
    layers.removeAll(QString());
    return layers;
}

void MultipleFinishing::applyTo(FinishingSettings& settings) const
{
    settings.finishingKind = CombinedFinishingKind(staple_, holes_ != kNoHoles, zFold_);
    // With two staples, staple2Position gets the place and the other two fields are cleared.
    // Without a staple all three keep their old values, which is why a reader must look at the
    // kind first.
    if (staple_ != kFinishingNone) {
        const auto positionIf = [this](FinishingKind family) {
            return staple_ == family ? staplePosition() : kPositionCleared;
        };
        settings.staple1Position = positionIf(kFinishingOneStaple);
        settings.staple2Position = positionIf(kFinishingTwoStaples);
        settings.centerStaplePosition = positionIf(kFinishingCenterStaple);
    }
    settings.holePunchPosition = holePunchPosition();
    if (holes_ != kNoHoles)
        settings.holePunchCount = holes_;
    if (zFold_)
        settings.zFoldValue = bindsLeft() ? kZFoldHalfLeftBind : kZFoldHalfRightBind;
    settings.turnOffSquareFoldAndTrim();
}

int MultipleFinishing::positionOf(FinishingKind family) const
{
    // An empty secondary group has the family kFinishingNone, so asking for the position of an
    // absent staple or punch ends here with kPositionCleared.
    if (family == secondary_.family)
        return secondary_.position();
    const auto place = PlaceOf(primary_.position());
    // Translates the primary place into the family asked for: with two staples on the left as
    // primary, the holes get the hole punch position for the left.
    return place ? PositionAt(family, *place) : kPositionCleared;
}

bool MultipleFinishing::bindsLeft() const
{
    const auto place = PlaceOf(primary_.position());
    return place == Place::Left || place == Place::TopLeft || place == Place::BottomLeft;
}

/// Brings both groups and the Z-fold in line with the chosen staple and holes.
void MultipleFinishing::HandleMultipleFinishingSelections()
{
    // Holes that already lead the primary group stay there when a staple is added. In the reverse
    // order the family is still that of the staple, so the staple stays.
    const bool holesCameFirst = primary_.family == kFinishingHolePunch && holes_ != kNoHoles;
    SetPrimaryGroupToSingleSelection(holesCameFirst || staple_ == kFinishingNone ? holePunch() : staple_);
    SetSecondaryRadioButtons();
    SetZFoldState();
}

/// The same button stays on, if the family has that many positions.
void MultipleFinishing::SetPrimaryGroupToSingleSelection(FinishingKind family)
{
    primary_.family = family;
    primary_.positions = InstalledPositions(family);
    // Keeps the index inside the new list, as position() does not check it.
    if (primary_.selection >= primary_.positions.size())
        primary_.selection = 0;
}

/// For when only one of staple and holes is left: it keeps its place, also when that was in the secondary
/// group.
void MultipleFinishing::SetPrimaryGroupToSecondaryValue()
{
    const FinishingKind left = staple_ == kFinishingNone ? holePunch() : staple_;
    // Must be read before the next call, which gives the primary group a new family and so changes
    // the answer.
    const int position = positionOf(left);
    SetPrimaryGroupToSingleSelection(left);
    primary_.selectPosition(position);
}

void MultipleFinishing::SetSecondaryRadioButtons()
{
    // Starting from empty puts the selection back on the first adjacent place whenever the staple,
    // the holes or the primary place change.
    secondary_ = {};
    const auto place = PlaceOf(primary_.position());
    if (!place || staple_ != kFinishingOneStaple || holes_ == kNoHoles)
        return;
    secondary_.family = primary_.family == kFinishingHolePunch ? kFinishingOneStaple : kFinishingHolePunch;
    secondary_.positions = AdjacentPositions(secondary_.family, *place);
}

void MultipleFinishing::SetZFoldState()
{
    // Only ever switches the fold off. Moving a staple to the top and back to the left does not
    // bring it back.
    zFold_ = zFold_ && zFoldAllowed();
}

} // namespace corvane
