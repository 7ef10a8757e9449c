#include "shell/installed_features.h"

#include "common/features.h"
#include "common/output_destinations.h"
#include "common/ppd.h"

namespace corvane {

namespace {

constexpr InstalledFeatureMap kFeatures[] = {
    {features::SlipSheets, ppd_keywords::Option1, "StdFinisher"},
    {features::Offset, ppd_keywords::Option1, "StdFinisher"},
    {features::SimpleCatchTray, ppd_keywords::Option1, "StdFinisher", "Top Tray"_key, kDestinationSide},

    {features::SlipSheets, ppd_keywords::Option1, "YFA"},
    {features::Offset, ppd_keywords::Option1, "YFA"},
    {features::CustomFinishing, ppd_keywords::Option1, "YFA"},
    {features::SimpleCatchTray, ppd_keywords::Option1, "YFA", "Top Tray"_key, kDestinationSide},

    {features::SlipSheets, ppd_keywords::Option1, "HCSM40"},
    {features::Offset, ppd_keywords::Option1, "HCSM40"},
    {features::SimpleCatchTray, ppd_keywords::Option1, "HCSM40", "Top Tray"_key, kDestinationSide},
    {features::StackerTray1, ppd_keywords::Option1, "HCSM40", "Main Tray"_key, kDestinationStacker},

    {features::SlipSheets, ppd_keywords::Option1, "HCSSM40"},
    {features::Offset, ppd_keywords::Option1, "HCSSM40"},
    {features::OneStapleTopLeft, ppd_keywords::Option1, "HCSSM40"},
    {features::OneStapleTopRight, ppd_keywords::Option1, "HCSSM40"},
    {features::OneStapleBottomLeft, ppd_keywords::Option1, "HCSSM40"},
    {features::OneStapleBottomRight, ppd_keywords::Option1, "HCSSM40"},
    {features::TwoStaplesLeft, ppd_keywords::Option1, "HCSSM40"},
    {features::TwoStaplesTop, ppd_keywords::Option1, "HCSSM40"},
    {features::TwoStaplesRight, ppd_keywords::Option1, "HCSSM40"},
    {features::TwoStaplesBottom, ppd_keywords::Option1, "HCSSM40"},
    {features::SimpleCatchTray, ppd_keywords::Option1, "HCSSM40", "Top Tray"_key, kDestinationSide},
    {features::StackerTray1, ppd_keywords::Option1, "HCSSM40", "Main Tray"_key, kDestinationStacker},
};

} // namespace

const std::span<const InstalledFeatureMap> InstalledFeatures = kFeatures;

} // namespace corvane
