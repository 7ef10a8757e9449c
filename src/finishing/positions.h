// Where staples, holes and bindings can go, and the names and pictures of each finishing.
#pragma once

#include "model/finishing.h"

#include <vector>

namespace corvane {

/// The edges and corners of a portrait page.
enum class Place { Left, Top, Bottom, Right, TopLeft, BottomLeft, TopRight, BottomRight };

/// kFinishingOneStaple, kFinishingTwoStaples, kFinishingCenterStaple, kFinishingHolePunch or kFinishingBind;
/// kFinishingNone for a code that is no position of theirs.
FinishingKind FamilyOf(int position);
std::optional<Place> PlaceOf(int position);
/// The family's code for that place, or kPositionCleared when it has none.
int PositionAt(FinishingKind family, Place place);
/// The family's edges that meet in a corner, or its corners at the ends of an edge.
std::vector<int> AdjacentPositions(FinishingKind family, Place place);

/// The corner of the one staple, else the edge of the two, else that of the centre staple: the first of them
/// that holds a position of its family, whatever the finishing kind. Otherwise kPositionCleared.
int StaplePosition(const FinishingSettings& settings);

/// The positions of a family of staples, or of the hole punch, that the printer has: the corners in the order
/// of their codes, the edges clockwise from the left. A punch of any number of holes counts.
std::vector<int> InstalledPositions(FinishingKind family);
/// `holes` is a code of FinishingSettings::holePunchCount.
bool HolePunchInstalled(int holes);
bool ZFoldHalfSheetInstalled();
bool BookletFolderInstalled();

// The names and pictures below are empty for a code that has none.

/// Names the place on a portrait and on a landscape page. Positions at the same place have the same title.
std::optional<StringKey> PositionTitle(int position);
/// "1 Staple", "2 Staples" or "Center Staple".
std::optional<StringKey> StapleName(int position);
std::optional<StringKey> HolePunchName(int holes);

/// The sheet that the pictures of staples, holes and bindings are drawn over.
constexpr auto kFinishingBasePicture = "ProductionFinishing_Normal.gif";
constexpr auto kCustomFinishingPicture = "ProductionFinishing_Custom.gif";
constexpr auto kSquareFoldPicture = "SquareFoldFinisher.gif";
constexpr auto kTrimPicture = "TrimOuterEdgeFinisher.gif";

/// The mimic is the large preview of the multiple finishing dialog.
enum class PictureSet { Icon, Mimic };

QString StaplePicture(int position, PictureSet set = PictureSet::Icon);
/// Shows four holes for any code but kTwoHoles and kThreeHoles.
QString HolePunchPicture(int holes, int position, PictureSet set = PictureSet::Icon);
QString BindPicture(int position);
QString ZFoldHalfSheetPicture(int zFoldValue);
/// For the folds of kFinishingAdvancedFold.
QString AdvancedFoldPicture(int foldValue);

} // namespace corvane
