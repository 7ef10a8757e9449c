/*
 * Turns setting values into the names of picture resources by plain choices that keep no state.
 * Values outside the known ones end differently: antialiasing yields an empty name, while the
 * halftone screen and the resolution fall back to a default picture. HalftonePicture tests the
 * range first and passes only a known screen on to ScreenPicture.
 */
#include "image_options/image_pictures.h"

#include "common/setting_map.h"
#include "model/image_settings.h"
#include "model/resolution.h"

namespace corvane {

namespace {

constexpr auto kDefaultAntialiasingPicture = "ImageOptions_AntiAliasing_PrnDef.gif";
constexpr auto kDefaultHalftonePicture = "ImageOptions_Halftone_PrnDef.gif";
constexpr int kFirstHalftoneScreen = 1, kLastHalftoneScreen = 51;

} // namespace

QString AntialiasingPicture(int antialiasing)
{
    switch (antialiasing) {
    case kAntialiasingOff:
        return "ImageOptions_AntiAliasing_Off.gif";
    case kAntialiasingOn:
        return "ImageOptions_AntiAliasing_On.gif";
    case kPrinterDefaultValue:
        return kDefaultAntialiasingPicture;
    default:
        return {};
    }
}

QString HalftonePicture(int halftoneScreen)
{
    // Both ends are included, so 1 and 51 go on to ScreenPicture, while 0 or 52 gets the default
    // picture. Without this test an unknown number would show as a dot screen, since ScreenPicture
    // treats what it does not list as dots.
    const bool known = halftoneScreen >= kFirstHalftoneScreen && halftoneScreen <= kLastHalftoneScreen;
    return known ? ScreenPicture(halftoneScreen) : kDefaultHalftonePicture;
}

QString ScreenPicture(int halftoneScreen)
{
    // The line screen and the stochastic one have pictures of their own, for a picture of dots on a grid
    // would misstate them.
    switch (halftoneScreen) {
    case kHalftone200Line:
        return "ImageOptions_Halftone_Line.gif";
    case kHalftoneStochastic:
        return "ImageOptions_Halftone_Stochastic.gif";
    default:
        return "ImageOptions_Halftone.gif";
    }
}

QString ResolutionPicture(int resolution)
{
    switch (resolution) {
    case kResolution300:
    case kResolution600:
        return "ImageOptions_Resolution_600.gif";
    case kResolution1200x600:
    case kResolution1200:
        return "ImageOptions_Resolution_1200.gif";
    case kResolution1800:
        return "ImageOptions_Resolution_1800.gif";
    // The printer default lands here too, along with resolutions not listed above.
    default:
        return kDefaultAntialiasingPicture;
    }
}

QString InvertImagePicture(const II_Options& options)
{
    return options.mirrorImage && !options.negativeImage ? "ImageOptions_InvertImage_Mirror.gif"
                                                         : "ImageOptions_InvertImage_Off.gif";
}

} // namespace corvane
