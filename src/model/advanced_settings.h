// The ticket values of the Advanced panel's settings.
#pragma once

namespace corvane {

/// The values of keys::AdvancedRotateImage180.
constexpr int kRotationPrinterDefault = 0, kRotationOff = 1, kRotationOn = 2;

/// The values of keys::OPISubsitution.
constexpr int kOPISubstitutionPrinterDefault = 1, kOPISubstitutionOn = 2, kOPISubstitutionOff = 3;

/// The values of keys::OPIPrescan.
constexpr int kOPIPrescanPrinterDefault = 1, kOPIPrescanNone = 2, kOPIPrescanScan = 3, kOPIPrescanGather = 4;

} // namespace corvane
