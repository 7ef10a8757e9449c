/*
 * Answers questions about finishing positions by looking them up in constant tables. A position
 * code leads through kPositions to its family and place, and the place leads through kPlaces to a
 * title, a set of edges and the ending of a picture name. Queries by family scan kPositions from
 * the top, so the order of its rows is the order of their results. A code that is not in the
 * tables yields an empty value, kFinishingNone or kPositionCleared. Installed features are asked
 * for afresh on each call, and nothing is cached here.
 */
#include "finishing/positions.h"

#include "common/features.h"
#include "common/installed_options.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

// One bit for each edge, so that a corner can be the sum of its two: top left is 2 | 1 = 3. Two
// places touch when their bits overlap.
enum Edges { kLeftEdge = 1, kTopEdge = 2, kBottomEdge = 4, kRightEdge = 8 };

struct PlaceDescription {
    Place place;
    int edges;
    StringKey title;
    /// Ends the names of its pictures: the portrait place, then the landscape one.
    const char* initials;
};

// Each Place needs a row, since DescriptionOf does not check for a miss. In "TLTR" the first pair
// is the portrait corner, top left, and the second the landscape one, top right.
constexpr PlaceDescription kPlaces[] = {
    {Place::Left, kLeftEdge, "Portrait - Left or Landscape - Top"_key, "LT"},
    {Place::Top, kTopEdge, "Portrait - Top or Landscape - Right"_key, "TR"},
    {Place::Bottom, kBottomEdge, "Portrait - Bottom or Landscape - Left"_key, "BL"},
    {Place::Right, kRightEdge, "Portrait - Right or Landscape - Bottom"_key, "RB"},
    {Place::TopLeft, kTopEdge | kLeftEdge, "Portrait - Top Left or Landscape - Top Right"_key, "TLTR"},
    {Place::BottomLeft, kBottomEdge | kLeftEdge, "Portrait - Bottom Left or Landscape - Top Left"_key,
     "BLTL"},
    {Place::TopRight, kTopEdge | kRightEdge, "Portrait - Top Right or Landscape - Bottom Right"_key, "TRBR"},
    {Place::BottomRight, kBottomEdge | kRightEdge, "Portrait - Bottom Right or Landscape - Bottom Left"_key,
     "BRBL"},
};

// Features that are not listed are null pointers, which IsInstalled counts as absent. The three
// entries of a punch must keep the order of kPunches, because HolePunchInstalled uses the index of
// one in the other.
struct Position {
    int code;
    FinishingKind family;
    Place place;
    /// Any one of these brings the position. A punch lists its features for two, three and four holes.
    std::array<const char*, 3> features;
};

// InstalledPositions and AdjacentPositions return codes in the order of these rows, so moving a
// row changes what callers get. The binding rows list no features, and InstalledPositions
// therefore finds nothing for kFinishingBind.
constexpr Position kPositions[] = {
    {kOneStapleTopLeft, kFinishingOneStaple, Place::TopLeft, {features::OneStapleTopLeft}},
    {kOneStapleBottomLeft, kFinishingOneStaple, Place::BottomLeft, {features::OneStapleBottomLeft}},
    {kOneStapleTopRight, kFinishingOneStaple, Place::TopRight, {features::OneStapleTopRight}},
    {kOneStapleBottomRight, kFinishingOneStaple, Place::BottomRight, {features::OneStapleBottomRight}},

    {kTwoStaplesLeft, kFinishingTwoStaples, Place::Left, {features::TwoStaplesLeft}},
    {kTwoStaplesTop, kFinishingTwoStaples, Place::Top, {features::TwoStaplesTop}},
    {kTwoStaplesRight, kFinishingTwoStaples, Place::Right, {features::TwoStaplesRight}},
    {kTwoStaplesBottom, kFinishingTwoStaples, Place::Bottom, {features::TwoStaplesBottom}},

    {kCenterStapleLeft, kFinishingCenterStaple, Place::Left, {features::CenterStapleLeft}},
    {kCenterStapleTop, kFinishingCenterStaple, Place::Top, {features::CenterStapleTop}},
    {kCenterStapleRight, kFinishingCenterStaple, Place::Right, {features::CenterStapleRight}},
    {kCenterStapleBottom, kFinishingCenterStaple, Place::Bottom, {features::CenterStapleBottom}},

    {kHolePunchLeft,
     kFinishingHolePunch,
     Place::Left,
     {features::TwoHolesLeft, features::ThreeHolesLeft, features::FourHolesLeft}},
    {kHolePunchTop,
     kFinishingHolePunch,
     Place::Top,
     {features::TwoHolesTop, features::ThreeHolesTop, features::FourHolesTop}},
    {kHolePunchRight,
     kFinishingHolePunch,
     Place::Right,
     {features::TwoHolesRight, features::ThreeHolesRight, features::FourHolesRight}},
    {kHolePunchBottom,
     kFinishingHolePunch,
     Place::Bottom,
     {features::TwoHolesBottom, features::ThreeHolesBottom, features::FourHolesBottom}},

    {kBindLeft, kFinishingBind, Place::Left, {}},
    {kBindRight, kFinishingBind, Place::Right, {}},
};

// The code is a finishing kind in kStaples but a hole count in kPunches. The stem is the middle
// part of a picture's file name.
struct Mark {
    int code;
    StringKey name;
    const char* pictureStem;
};

constexpr Mark kStaples[] = {
    {kFinishingOneStaple, "1 Staple"_key, "1St"},
    {kFinishingTwoStaples, "2 Staples"_key, "2St"},
    {kFinishingCenterStaple, "Center Staple"_key, "CtSt"},
};

// The index of a row selects the entry of Position::features: 0 for two holes, 1 for three, 2 for
// four. Reorder both together.
constexpr Mark kPunches[] = {
    {kTwoHoles, "2 Hole Punch"_key, "2Hp"},
    {kThreeHoles, "3 Hole Punch"_key, "3Hp"},
    {kFourHoles, "4 Hole Punch"_key, "4Hp"},
};

struct FoldPicture {
    int code;
    const char* name;
};

constexpr FoldPicture kZFoldHalfSheetPictures[] = {
    {kZFoldHalfLeftBind, "ProductionFinishing_ZFold_Half_Left.gif"},
    {kZFoldHalfRightBind, "ProductionFinishing_ZFold_Half_Right.gif"},
};

constexpr FoldPicture kAdvancedFoldPictures[] = {
    {kBiFoldSingleInside, "ProductionFinishing_BiFold_Inside.gif"},
    {kBiFoldSingleOutside, "ProductionFinishing_BiFold_Outside.gif"},
    {kBiFoldMultipleInside, "ProductionFinishing_Bklt_Fold_Layout.gif"},
    {kBiFoldMultipleOutside, "ProductionFinishing_Bklt_Fold&Stpl_Layout.gif"},
    {kCFoldInside, "ProductionFinishing_CTri-Fold_Inside.gif"},
    {kCFoldOutside, "ProductionFinishing_CTri-Fold_Outside.gif"},
    {kZFoldInside, "ProductionFinishing_ZFold_Inside.gif"},
    {kZFoldOutside, "ProductionFinishing_ZFold_Outside.gif"},
};

// Searches any of the tables whose rows have a `code`. The pointer leads into the table itself, so
// a caller can also work out the row's index from it; it is null when no row matches.
template <class Row, std::size_t Count>
const Row* FindCode(const Row (&table)[Count], int code)
{
    const auto row = std::ranges::find(table, code, &Row::code);
    return row == std::end(table) ? nullptr : row;
}

// Dereferences the search result without a check, which holds only as long as kPlaces covers every
// Place.
const PlaceDescription& DescriptionOf(Place place)
{
    return *std::ranges::find(kPlaces, place, &PlaceDescription::place);
}

// The null test comes first because most rows leave some of their three feature entries empty.
bool IsInstalled(const char* feature)
{
    return feature && getInstalledFeature(feature);
}

template <class Predicate>
std::vector<int> PositionsWhere(FinishingKind family, Predicate matches)
{
    std::vector<int> codes;
    for (const Position& position : kPositions) {
        if (position.family == family && matches(position))
            codes.push_back(position.code);
    }
    return codes;
}

// The position must have a place, as PlaceOf is dereferenced unchecked; the callers make sure by
// testing the family first. One staple at the top left gives ProductionFinishing_1St_TLTR.gif, and
// its mimic ProductionFinishing_MultiFin_Mimic_1St_TLTR.gif.
QString MarkPicture(const char* stem, int position, PictureSet set)
{
    return Format("ProductionFinishing_%s%s_%s.gif", set == PictureSet::Mimic ? "MultiFin_Mimic_" : "", stem,
                  DescriptionOf(*PlaceOf(position)).initials);
}

} // namespace

FinishingKind FamilyOf(int position)
{
    const Position* row = FindCode(kPositions, position);
    return row ? row->family : kFinishingNone;
}

std::optional<Place> PlaceOf(int position)
{
    const Position* row = FindCode(kPositions, position);
    return row ? std::optional(row->place) : std::nullopt;
}

// Binding at Place::Top, for example, has no row and gives kPositionCleared.
int PositionAt(FinishingKind family, Place place)
{
    const auto codes = PositionsWhere(family, [&](const Position& row) { return row.place == place; });
    return codes.empty() ? kPositionCleared : codes.front();
}

// Compares edge bits. For two staples and Place::TopLeft (3), the left edge (1) and the top edge
// (2) overlap, while right (8) and bottom (4) do not. For one staple and Place::Left (1), the
// corners top left (3) and bottom left (5) match.
std::vector<int> AdjacentPositions(FinishingKind family, Place place)
{
    return PositionsWhere(family, [&](const Position& row) {
        return (DescriptionOf(row.place).edges & DescriptionOf(place).edges) != 0;
    });
}

// Each field is tested against its own family, so a cleared field, or one holding a code of
// another family, is passed over.
int StaplePosition(const FinishingSettings& settings)
{
    if (FamilyOf(settings.staple1Position) == kFinishingOneStaple)
        return settings.staple1Position;
    if (FamilyOf(settings.staple2Position) == kFinishingTwoStaples)
        return settings.staple2Position;
    if (FamilyOf(settings.centerStaplePosition) == kFinishingCenterStaple)
        return settings.centerStaplePosition;
    return kPositionCleared;
}

// A position counts as soon as one of its features is installed, so a left punch is listed even if
// the printer makes only three holes there.
std::vector<int> InstalledPositions(FinishingKind family)
{
    return PositionsWhere(family,
                          [](const Position& row) { return std::ranges::any_of(row.features, IsInstalled); });
}

bool HolePunchInstalled(int holes)
{
    const Mark* punch = FindCode(kPunches, holes);
    return punch && std::ranges::any_of(kPositions, [&](const Position& row) {
               // The distance from the start of kPunches is the hole count's column. For
               // kThreeHoles it is 1, which picks ThreeHolesLeft, ThreeHolesTop and so on; one
               // installed edge is enough.
               return row.family == kFinishingHolePunch && IsInstalled(row.features[punch - kPunches]);
           });
}

bool ZFoldHalfSheetInstalled()
{
    return getInstalledFeature(features::ZFoldHalfLeft) || getInstalledFeature(features::ZFoldHalfRight);
}

bool BookletFolderInstalled()
{
    return getInstalledFeature(features::BiFoldMultiple) ||
           getInstalledFeature(features::BiFoldStapleMultiple);
}

std::optional<StringKey> PositionTitle(int position)
{
    const auto place = PlaceOf(position);
    return place ? std::optional(DescriptionOf(*place).title) : std::nullopt;
}

// Goes from the position to its family and looks that up among the staples. A punch or binding
// position has a family but no row there, so it gets no name.
std::optional<StringKey> StapleName(int position)
{
    const Mark* staple = FindCode(kStaples, FamilyOf(position));
    return staple ? std::optional(staple->name) : std::nullopt;
}

std::optional<StringKey> HolePunchName(int holes)
{
    const Mark* punch = FindCode(kPunches, holes);
    return punch ? std::optional(punch->name) : std::nullopt;
}

QString StaplePicture(int position, PictureSet set)
{
    // A row found here also proves that the position is in kPositions, which MarkPicture relies
    // on.
    const Mark* staple = FindCode(kStaples, FamilyOf(position));
    return staple ? MarkPicture(staple->pictureStem, position, set) : QString();
}

QString HolePunchPicture(int holes, int position, PictureSet set)
{
    // Rejects the positions of other families, and unknown codes with them, before MarkPicture
    // asks for a place.
    if (FamilyOf(position) != kFinishingHolePunch)
        return {};
    // Any other count becomes kFourHoles, so the lookup on the next line always finds a row and
    // can be dereferenced.
    const int shownHoles = holes == kTwoHoles || holes == kThreeHoles ? holes : kFourHoles;
    return MarkPicture(FindCode(kPunches, shownHoles)->pictureStem, position, set);
}

// Binding has no mimic picture to choose, so the set is fixed to the icon.
QString BindPicture(int position)
{
    return FamilyOf(position) == kFinishingBind ? MarkPicture("Bnd", position, PictureSet::Icon) : QString();
}

QString ZFoldHalfSheetPicture(int zFoldValue)
{
    const FoldPicture* picture = FindCode(kZFoldHalfSheetPictures, zFoldValue);
    return picture ? picture->name : "";
}

QString AdvancedFoldPicture(int foldValue)
{
    const FoldPicture* picture = FindCode(kAdvancedFoldPictures, foldValue);
    return picture ? picture->name : "";
}

} // namespace corvane
