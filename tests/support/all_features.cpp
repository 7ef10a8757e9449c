// Stands in for the plug-in's own feature table, so that tests can reach what no sample printer offers.

#include "common/features.h"
#include "shell/installed_features.h"

namespace corvane {
namespace {

// Entries that name only a feature leave the label and the value at the struct's defaults. The
// last four carry a tray label and a number as well, and their labels repeat: "Top Tray" goes with
// 9 and with 3, "Main Tray" with 6 and with 4, so a label alone does not tell which entry is
// meant. The designated initializers must keep the order in which the struct declares its members.
constexpr InstalledFeatureMap kAllFeatures[] = {
    {features::OneStapleTopLeft},
    {features::OneStapleBottomLeft},
    {features::OneStapleTopRight},
    {features::OneStapleBottomRight},
    {features::TwoStaplesLeft},
    {features::TwoStaplesTop},
    {features::TwoStaplesBottom},
    {features::TwoStaplesRight},
    {features::CenterStapleLeft},
    {features::CenterStapleTop},
    {features::CenterStapleBottom},
    {features::CenterStapleRight},
    {features::TwoHolesLeft},
    {features::TwoHolesTop},
    {features::TwoHolesBottom},
    {features::TwoHolesRight},
    {features::ThreeHolesLeft},
    {features::ThreeHolesTop},
    {features::ThreeHolesBottom},
    {features::ThreeHolesRight},
    {features::FourHolesLeft},
    {features::FourHolesTop},
    {features::FourHolesBottom},
    {features::FourHolesRight},
    {features::AdvancedPunch},
    {features::BindLeft},
    {features::BiFoldSingleInside},
    {features::BiFoldSingleOutside},
    {features::BiFoldMultiple},
    {features::BiFoldStapleMultiple},
    {features::CFoldSingleInside},
    {features::CFoldSingleOutside},
    {features::ZFoldSingleInside},
    {features::ZFoldSingleOutside},
    {features::ZFoldHalfLeft},
    {features::ZFoldHalfRight},
    {features::BookletFold},
    {features::SquareFoldTrimmer},
    {features::SignatureBookletMaker},
    {features::CustomFinishing},
    {features::SlipSheets},
    {features::Offset},
    {features::AltessaInserter},
    {features::PostPrintInserter},

    // A printer has one chain of finishers. Behind the inserter, this one's trays are those of finisher B.
    {features::MultifunctionProPlusFinisher},
    {.feature = features::FinisherBTopTray, .label = "Top Tray"_key, .value = 9},
    {.feature = features::FinisherBMainStacker, .label = "Main Tray"_key, .value = 6},
    {.feature = features::SimpleCatchTray, .label = "Top Tray"_key, .value = 3},
    {.feature = features::StackerTray1, .label = "Main Tray"_key, .value = 4},
};

} // namespace

// The span copies nothing and takes its length from the array, so a new entry above needs no count
// changed; the array lives as long as the program. PlugInTest::useOptions loads the whole table,
// while installFeatures puts a test's own list in its place.
const std::span<const InstalledFeatureMap> InstalledFeatures = kAllFeatures;

} // namespace corvane
