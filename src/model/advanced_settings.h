// The ticket values of the Advanced panel's settings.
#pragma once

#include "common/setting_map.h"

namespace corvane {

/// The values of keys::AdvancedRotateImage180.
constexpr int kRotationPrinterDefault = 0, kRotationOff = 1, kRotationOn = 2;

/// The values of keys::OPISubsitution.
constexpr int kOPISubstitutionPrinterDefault = 1, kOPISubstitutionOn = 2, kOPISubstitutionOff = 3;

/// The values of keys::OPIPrescan.
constexpr int kOPIPrescanPrinterDefault = 1, kOPIPrescanNone = 2, kOPIPrescanScan = 3, kOPIPrescanGather = 4;

inline constexpr SettingMap RotateImageMap[] = {
    {"PrinterDefault"_key, kRotationPrinterDefault},
    {"Off"_key, kRotationOff},
    {"On"_key, kRotationOn},
};

inline constexpr SettingMap OPISubsitutionMap[] = {
    {"PrinterDefault"_key, kOPISubstitutionPrinterDefault},
    {"True"_key, kOPISubstitutionOn},
    {"False"_key, kOPISubstitutionOff},
};

inline constexpr SettingMap OPIPrescanMap[] = {
    {"PrinterDefault"_key, kOPIPrescanPrinterDefault},
    {"None"_key, kOPIPrescanNone},
    {"Scan"_key, kOPIPrescanScan},
    {"Gather"_key, kOPIPrescanGather},
};

} // namespace corvane
