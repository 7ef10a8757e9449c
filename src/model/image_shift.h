// How far the printed image is moved on each side of the sheet.
#pragma once

#include "common/setting_maps.h"
#include "platform/value.h"

namespace corvane {

namespace shift_keys {
constexpr auto Option = "Option";
constexpr auto Inches = "Inches";
/// True when the shifts are in hundredths of a millimetre, whatever Inches says.
constexpr auto FullPrecision = "FullPrecision";
constexpr auto X1 = "X1";
constexpr auto Y1 = "Y1";
constexpr auto X2 = "X2";
constexpr auto Y2 = "Y2";
} // namespace shift_keys

/// How side 2 follows from side 1: a mirrored shift is negated, one in tandem repeated.
constexpr int kShiftIndependent = 1;
/// Offered by no menu; it acts as kShiftMirrorBoth.
constexpr int kShiftMirror = 2;
constexpr int kShiftMirrorX = 3, kShiftMirrorY = 4, kShiftMirrorBoth = 5;
constexpr int kShiftMirrorXTandemY = 6, kShiftMirrorYTandemX = 7;
constexpr int kShiftTandemX = 8, kShiftTandemY = 9, kShiftTandemBoth = 10;

struct IS_Options {
    /// The paper and plex that the shift was set for; not part of the ticket form.
    int paperSize = kStockSizeLetter;
    int plex = kPrinterDefaultValue;

    int option = kPrinterDefaultValue;
    /// The shifts are in hundredths of an inch, or else in tenths of a millimetre.
    bool inches = true;
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;

    bool operator==(const IS_Options&) const = default;
};

/// Sets all but the paper and the plex; a missing key gives the default. Without a unit the shifts are in
/// inches, unless only millimetres hold them exactly.
void ImageShiftSetOptionsFromTicket(IS_Options& options, const Dictionary& ticket);

/// Nothing while the option is unset.
std::optional<Dictionary> ImageShiftCreateTicketFromOptions(const IS_Options& options);

} // namespace corvane
