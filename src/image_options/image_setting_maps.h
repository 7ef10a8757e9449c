// The setting maps of image quality, image shift and colour, for the job and for its page exceptions.
#pragma once

#include "common/setting_maps.h"
#include "model/full_color_options.h"
#include "model/image_settings.h"
#include "model/image_shift.h"
#include "model/resolution.h"

namespace corvane {

// Each row ties the key of a localized text to the value kept in a ticket. All maps here begin
// with the printer default under the same value, which lets SummaryParts::textOf leave it out
// without knowing the map. The image shift dialog uses this map only to put the plex into words.
inline constexpr SettingMap PlexMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Simplex"_key, kDuplexSimplex},
    {"Duplex"_key, kDuplexLong},
    {"DuplexShort"_key, kDuplexShort},
};

inline constexpr SettingMap AntialiasingMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Off"_key, kAntialiasingOff},
    {"On"_key, kAntialiasingOn},
};

// Fewer resolutions than ResolutionPicture has pictures for: a ticket may hold 1200 or 1800, which
// have no row here. ShowSettingInPopup gives such a value an item of its own.
inline constexpr SettingMap ResolutionMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"300 x 300 Resolution"_key, kResolution300},
    {"600 x 600 Resolution"_key, kResolution600},
};

// HalftonePicture accepts more screens than these, so a screen can have a picture and still have
// no text in this map.
inline constexpr SettingMap HalftoneScreenMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"200 Dot (Primary)"_key, kHalftone200Dot},
    {"150 Dot"_key, kHalftone150Dot},
    {"200 Line"_key, kHalftone200Line},
    {"300 Dot"_key, kHalftone300Dot},
    {"600 Dot"_key, kHalftone600Dot},
    {"Stochastic"_key, kHalftoneStochastic},
};

// The printer default is the only fixed choice, because a curve is otherwise stored as the name
// typed into TRCComboBox and not as a number.
inline constexpr SettingMap TRCMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
};

// The mirrored and repeated options are left out, as they only say how side 2 follows side 1.
inline constexpr SettingMap ImageShiftOptions1SidedMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Independent"_key, kShiftIndependent},
};

// Past the first two rows, each option has a matching row in kSide2Rules of the image shift
// dialog. An option added here without one would leave both shifts of side 2 to be typed, just as
// Independent does.
inline constexpr SettingMap ImageShiftOptions2SidedMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Independent"_key, kShiftIndependent},
    {"MirrorX"_key, kShiftMirrorX},
    {"MirrorY"_key, kShiftMirrorY},
    {"MirrorBoth"_key, kShiftMirrorBoth},
    {"MirrorXTandemY"_key, kShiftMirrorXTandemY},
    {"MirrorYTandemX"_key, kShiftMirrorYTandemX},
    {"TandemX"_key, kShiftTandemX},
    {"TandemY"_key, kShiftTandemY},
    {"TandemBoth"_key, kShiftTandemBoth},
};

inline constexpr SettingMap TrappingMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"On"_key, kTrappingOn},
    {"Off"_key, kTrappingOff},
};

inline constexpr SettingMap BlackOverprintMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"On"_key, kBlackOverprintOn},
    {"Off"_key, kBlackOverprintOff},
};

// The Custom row has one value for whatever profile is picked, so the value alone does not tell
// which profile it is. The same holds for the other profile maps below.
inline constexpr SettingMap RGBSourceProfileMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Corvane Tintaro Mod RGB"_key, kRGBProfileTintaro},
    {"Corvane Tintaro Mode RGB Gamma=1"_key, kRGBProfileTintaroGamma1},
    {"Adobe RGB"_key, kRGBProfileAdobe},
    {"sRGB"_key, kRGBProfileSRGB},
    {"Custom..."_key, kRGBProfileCustom},
};

inline constexpr SettingMap CMYKSourceProfileMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Native"_key, kCMYKProfileNative},
    {"Swop CMYK"_key, kCMYKProfileSwop},
    {"Swop Plus CMYK"_key, kCMYKProfileSwopPlus},
    {"Commercial CMYK"_key, kCMYKProfileCommercial},
    {"FOGRA Gloss Coated CMYK"_key, kCMYKProfileFograGloss},
    {"FOGRA Matte Coated CMYK"_key, kCMYKProfileFograMatte},
    {"FOGRA Uncoated CMYK"_key, kCMYKProfileFograUncoated},
    {"Custom..."_key, kCMYKProfileCustom},
};

inline constexpr SettingMap GraySourceProfileMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Custom..."_key, kGrayProfileCustom},
};

inline constexpr SettingMap DestinationProfileMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"System Specified"_key, kDestinationProfileSystem},
    {"Custom..."_key, kDestinationProfileCustom},
};

inline constexpr SettingMap ObjectRenderingMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Saturation"_key, kRenderingSaturation},
    {"Relative Colorimetric"_key, kRenderingRelativeColorimetric},
    {"Absolute Colorimetric"_key, kRenderingAbsoluteColorimetric},
    {"Perceptual"_key, kRenderingPerceptual},
    {"Pure"_key, kRenderingPure},
    {"Automatic"_key, kRenderingAutomatic},
};

} // namespace corvane
