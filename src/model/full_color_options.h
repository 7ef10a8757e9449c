// The colour settings of a job or of a page exception.
#pragma once

#include "common/setting_map.h"
#include "platform/status.h"
#include "platform/value.h"

namespace corvane {

namespace color_keys {
constexpr auto Lightness = "FCLightness";
constexpr auto Contrast = "FCContrast";
constexpr auto Saturation = "FCSaturation";
/// A dictionary of the next three.
constexpr auto ColorCast = "FCColorCast";
constexpr auto CyanRed = "FCCyanRed";
constexpr auto MagentaGreen = "FCMagentaGreen";
constexpr auto YellowBlue = "FCYellowBlue";
constexpr auto Trapping = "FCTrapping";
constexpr auto TrappingFastDirection = "FCTrappingFastDirection";
constexpr auto TrappingSlowDirection = "FCTrappingSlowDirection";
constexpr auto BlackOverprint = "FCBlackOverprint";
constexpr auto TRC = "FCTRC";
/// A profile is a number for a built-in choice and a string for a custom one.
constexpr auto RGBImagesProfile = "RGBImagesProfile";
constexpr auto RGBTextAndGraphicsProfile = "RGBTextAndGraphicsProfile";
constexpr auto CMYKImagesProfile = "CMYKImagesProfile";
constexpr auto CMYKTextAndGraphicsProfile = "CMYKTextAndGraphicsProfile";
constexpr auto GrayImagesProfile = "GrayImagesProfile";
constexpr auto GrayTextAndGraphicsProfile = "GrayTextAndGraphicsProfile";
constexpr auto DestinationProfile = "DestinationProfile";
constexpr auto ImageRendering = "ImageRendering";
constexpr auto TextRendering = "TextRendering";
constexpr auto GraphicRendering = "GraphicRendering";
} // namespace color_keys

/// Lightness, contrast, saturation and each colour cast run from minus to plus this.
constexpr int kColorAdjustmentLimit = 100;
constexpr int kMaxTrappingPixels = 20;
constexpr int kMaxProfileNameLength = 255;

constexpr int kTrappingOn = 1, kTrappingOff = 2;
constexpr int kBlackOverprintOn = 1, kBlackOverprintOff = 2;

constexpr int kRGBProfileTintaro = 1, kRGBProfileTintaroGamma1 = 2, kRGBProfileSRGB = 4,
              kRGBProfileCustom = 5, kRGBProfileAdobe = 6;
constexpr int kCMYKProfileNative = 1, kCMYKProfileSwop = 2, kCMYKProfileCustom = 3,
              kCMYKProfileFograGloss = 4, kCMYKProfileFograMatte = 5, kCMYKProfileFograUncoated = 6,
              kCMYKProfileCommercial = 14, kCMYKProfileSwopPlus = 15;
constexpr int kGrayProfileCustom = 1;
constexpr int kDestinationProfileSystem = 1, kDestinationProfileCustom = 2;

constexpr int kRenderingSaturation = 1, kRenderingRelativeColorimetric = 2,
              kRenderingAbsoluteColorimetric = 3, kRenderingPerceptual = 4, kRenderingPure = 5,
              kRenderingAutomatic = 6;

struct ColorCast {
    int cyanRed = kPrinterDefaultValue;
    int magentaGreen = kPrinterDefaultValue;
    int yellowBlue = kPrinterDefaultValue;

    /// Only a cast with all three axes set is stored.
    bool isComplete() const;
    bool operator==(const ColorCast&) const = default;
};

struct TrappingAdjustment {
    /// The slow direction.
    int widthPixels = kPrinterDefaultValue;
    /// The fast direction.
    int heightPixels = kPrinterDefaultValue;

    bool operator==(const TrappingAdjustment&) const = default;
};

struct ColorProfile {
    int selector = kPrinterDefaultValue;
    /// Goes with the custom selector only.
    std::optional<QString> name;

    bool operator==(const ColorProfile&) const = default;
};

/// Every number may be kPrinterDefaultValue. A setter that returns a status answers paramErr, and changes
/// nothing, for a value out of range, a name that is too long or a custom profile without a name.
class FullColorOptions {
public:
    FullColorOptions() = default;
    explicit FullColorOptions(const Dictionary& ticket) { fromTicket(ticket); }

    Dictionary asTicket() const;
    /// Changes only the fields whose keys are present, but for the trapping, which is always replaced.
    void fromTicket(const Dictionary& ticket);

    bool operator==(const FullColorOptions&) const = default;

    int lightness() const { return lightness_; }
    int contrast() const { return contrast_; }
    int saturation() const { return saturation_; }
    ColorCast colorCast() const { return colorCast_; }
    OSStatus setLightness(int lightness);
    OSStatus setContrast(int contrast);
    OSStatus setSaturation(int saturation);
    OSStatus setColorCast(const ColorCast& cast);

    int trapping() const { return trapping_; }
    void setTrapping(int trapping) { trapping_ = trapping; }
    TrappingAdjustment trappingAdjustment() const { return trappingAdjustment_; }
    OSStatus setTrappingAdjustment(const TrappingAdjustment& adjustment);

    int blackOverprint() const { return blackOverprint_; }
    void setBlackOverprint(int overprint) { blackOverprint_ = overprint; }

    /// The name of the tone reproduction curve.
    const std::optional<QString>& trc() const { return trc_; }
    void setTRC(const std::optional<QString>& name) { trc_ = name; }

    ColorProfile rgbImagesProfile() const { return rgbImages_.get(); }
    ColorProfile rgbTextAndGraphicsProfile() const { return rgbTextAndGraphics_.get(); }
    ColorProfile cmykImagesProfile() const { return cmykImages_.get(); }
    ColorProfile cmykTextAndGraphicsProfile() const { return cmykTextAndGraphics_.get(); }
    ColorProfile destinationProfile() const { return destination_.get(); }
    OSStatus setRGBImagesProfile(const ColorProfile& profile) { return rgbImages_.set(profile); }
    OSStatus setRGBTextAndGraphicsProfile(const ColorProfile& profile)
    {
        return rgbTextAndGraphics_.set(profile);
    }
    OSStatus setCMYKImagesProfile(const ColorProfile& profile) { return cmykImages_.set(profile); }
    OSStatus setCMYKTextAndGraphicsProfile(const ColorProfile& profile)
    {
        return cmykTextAndGraphics_.set(profile);
    }
    OSStatus setDestinationProfile(const ColorProfile& profile) { return destination_.set(profile); }

    const std::optional<QString>& grayImagesProfile() const { return grayImages_; }
    const std::optional<QString>& grayTextAndGraphicsProfile() const { return grayTextAndGraphics_; }
    OSStatus setGrayImagesProfile(const std::optional<QString>& name);
    OSStatus setGrayTextAndGraphicsProfile(const std::optional<QString>& name);

    int imageObjectRendering() const { return imageRendering_; }
    int textObjectRendering() const { return textRendering_; }
    int graphicObjectRendering() const { return graphicRendering_; }
    void setImageObjectRendering(int intent) { imageRendering_ = intent; }
    void setTextObjectRendering(int intent) { textRendering_ = intent; }
    void setGraphicObjectRendering(int intent) { graphicRendering_ = intent; }

private:
    /// A built-in profile or, under the custom selector, a named one.
    class ProfileChoice {
    public:
        explicit ProfileChoice(int customSelector) : customSelector_(customSelector) {}

        ColorProfile get() const;
        OSStatus set(const ColorProfile& profile);
        Value asTicket() const;
        void fromTicket(const Value& ticket);

        bool operator==(const ProfileChoice& other) const { return get() == other.get(); }

    private:
        int customSelector_;
        ColorProfile profile_;
    };

    int lightness_ = kPrinterDefaultValue;
    int contrast_ = kPrinterDefaultValue;
    int saturation_ = kPrinterDefaultValue;
    ColorCast colorCast_;
    int trapping_ = kPrinterDefaultValue;
    TrappingAdjustment trappingAdjustment_;
    int blackOverprint_ = kPrinterDefaultValue;
    std::optional<QString> trc_;
    ProfileChoice rgbImages_{kRGBProfileCustom};
    ProfileChoice rgbTextAndGraphics_{kRGBProfileCustom};
    ProfileChoice cmykImages_{kCMYKProfileCustom};
    ProfileChoice cmykTextAndGraphics_{kCMYKProfileCustom};
    std::optional<QString> grayImages_;
    std::optional<QString> grayTextAndGraphics_;
    ProfileChoice destination_{kDestinationProfileCustom};
    int imageRendering_ = kPrinterDefaultValue;
    int textRendering_ = kPrinterDefaultValue;
    int graphicRendering_ = kPrinterDefaultValue;
};

} // namespace corvane
