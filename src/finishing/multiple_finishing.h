// The rules for combining a staple, a hole punch and the Z-fold half sheet in one job.
#pragma once

#include "finishing/positions.h"

#include <QStringList>

namespace corvane {

constexpr int kNoHoles = kPositionCleared;

/// `staple` is a family of staples or kFinishingNone.
FinishingKind CombinedFinishingKind(FinishingKind staple, bool holePunch, bool zFold);

/// The positions that a group of radio buttons offers; none while the group is hidden.
struct LocationGroup {
    FinishingKind family = kFinishingNone;
    std::vector<int> positions;
    std::size_t selection = 0;

    /// kPositionCleared for an empty group.
    int position() const { return positions.empty() ? kPositionCleared : positions[selection]; }
    /// Selects the first when the group lacks the position.
    void selectPosition(int position);
};

/// Of staple and hole punch, the one chosen first is placed freely, in the primary group. The other takes the
/// same edge; or, where one of them is a single staple, an adjacent place from the secondary group.
class MultipleFinishing {
public:
    /// Takes the staple, holes and Z-fold that the finishing kind has, leaving out what the printer lacks.
    explicit MultipleFinishing(const FinishingSettings& settings);

    /// A family of staples or kFinishingNone.
    FinishingKind staple() const { return staple_; }
    /// kTwoHoles, kThreeHoles, kFourHoles or kNoHoles.
    int holes() const { return holes_; }
    bool zFold() const { return zFold_; }
    const LocationGroup& primary() const { return primary_; }
    const LocationGroup& secondary() const { return secondary_; }

    /// Two staples and three holes exclude each other: the later choice wins.
    void chooseStaple(FinishingKind family);
    void chooseHoles(int holes);
    void chooseZFold(bool on);
    /// A button that the group does not show is ignored.
    void TogglePrimaryRadioButtons(std::size_t button);
    void chooseSecondary(std::size_t button);

    /// kPositionCleared without one.
    int staplePosition() const { return positionOf(staple_); }
    int holePunchPosition() const { return positionOf(holePunch()); }

    /// The fold is bound where the staple or the holes are, which must be on the left or the right.
    bool zFoldAllowed() const;

    /// The pictures of the preview, the first at the bottom.
    QStringList mimic() const;

    void applyTo(FinishingSettings& settings) const;

private:
    FinishingKind holePunch() const { return holes_ == kNoHoles ? kFinishingNone : kFinishingHolePunch; }
    int positionOf(FinishingKind family) const;
    bool bindsLeft() const;

    void HandleMultipleFinishingSelections();
    void SetPrimaryGroupToSingleSelection(FinishingKind family);
    void SetPrimaryGroupToSecondaryValue();
    void SetSecondaryRadioButtons();
    void SetZFoldState();

    FinishingKind staple_ = kFinishingNone;
    int holes_ = kNoHoles;
    bool zFold_ = false;
    LocationGroup primary_;
    LocationGroup secondary_;
};

} // namespace corvane
