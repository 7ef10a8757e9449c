#include "image_options/full_color_summary.h"

#include "common/control_utilities.h"
#include "image_options/image_setting_maps.h"
#include "image_options/setting_popup.h"

namespace corvane {

namespace {

/// Collects "label value" parts, passing over the values that are not set.
class SummaryParts {
public:
    explicit SummaryParts(const Bundle& bundle) : bundle_(bundle) {}

    void addName(StringKey label, const std::optional<QString>& name)
    {
        if (name)
            parts_ += Format("%@ %@", bundle_.localized(label), *name);
    }

    void addNumber(StringKey label, int number)
    {
        if (number != kPrinterDefaultValue)
            addName(label, QString::number(number));
    }

    void addChoice(StringKey label, SettingRows map, int value)
    {
        if (value != kPrinterDefaultValue)
            addName(label,
                    bundle_.localized(LocalizedKeyForTicketValue(map, value).value_or(kUnlistedSetting)));
    }

    void addProfile(StringKey label, SettingRows map, const ColorProfile& profile)
    {
        if (profile.name)
            addName(label, profile.name);
        else
            addChoice(label, map, profile.selector);
    }

    QString join(const QString& separator) const { return parts_.join(separator); }

private:
    const Bundle& bundle_;
    QStringList parts_;
};

void AddAdjustments(SummaryParts& parts, const FullColorOptions& options)
{
    parts.addNumber("Lightness:"_key, options.lightness());
    parts.addNumber("Contrast:"_key, options.contrast());
    parts.addNumber("Saturation:"_key, options.saturation());
    if (const ColorCast cast = options.colorCast(); cast.isComplete()) {
        parts.addNumber("Cyan-Red Color Cast:"_key, cast.cyanRed);
        parts.addNumber("Magenta-Green Color Cast:"_key, cast.magentaGreen);
        parts.addNumber("Yellow-Blue Color Cast:"_key, cast.yellowBlue);
    }
}

void AddTrappingAndOverprint(SummaryParts& parts, const FullColorOptions& options)
{
    parts.addChoice("Trapping:"_key, TrappingMap, options.trapping());
    if (options.trapping() == kTrappingOn) {
        parts.addNumber("Trapping Height:"_key, options.trappingAdjustment().heightPixels);
        parts.addNumber("Trapping Width:"_key, options.trappingAdjustment().widthPixels);
    }
    parts.addChoice("Black Overprint:"_key, BlackOverprintMap, options.blackOverprint());
}

void AddProfiles(SummaryParts& parts, const FullColorOptions& options)
{
    parts.addProfile("RGB Color Space Images Profile:"_key, RGBSourceProfileMap, options.rgbImagesProfile());
    parts.addProfile("RGB Color Space Text and Graphics Profile:"_key, RGBSourceProfileMap,
                     options.rgbTextAndGraphicsProfile());
    parts.addProfile("CMYK Color Space Images Profile:"_key, CMYKSourceProfileMap,
                     options.cmykImagesProfile());
    parts.addProfile("CMYK Color Space Text and Graphics Profile:"_key, CMYKSourceProfileMap,
                     options.cmykTextAndGraphicsProfile());
    parts.addName("Gray Color Space Images Profile:"_key, options.grayImagesProfile());
    parts.addName("Gray Color Space Text and Graphics Profile:"_key, options.grayTextAndGraphicsProfile());
    parts.addProfile("Destination Profile:"_key, DestinationProfileMap, options.destinationProfile());
}

void AddRendering(SummaryParts& parts, const FullColorOptions& options)
{
    parts.addChoice("Rendering Images Label"_key, ObjectRenderingMap, options.imageObjectRendering());
    parts.addChoice("Rendering Text Label"_key, ObjectRenderingMap, options.textObjectRendering());
    parts.addChoice("Rendering Graphics Label"_key, ObjectRenderingMap, options.graphicObjectRendering());
}

} // namespace

QString GenerateFullColorSummary(const Bundle& bundle, const FullColorOptions& options,
                                 const QString& separator)
{
    SummaryParts parts(bundle);
    AddAdjustments(parts, options);
    AddTrappingAndOverprint(parts, options);
    AddProfiles(parts, options);
    AddRendering(parts, options);
    return parts.join(separator);
}

OSStatus ShowFullColorSummary(const Bundle& bundle, const Control& view, const FullColorOptions& options,
                              JobContext context)
{
    if (!bundle || !view)
        return paramErr;
    const QString summary = GenerateFullColorSummary(bundle, options, "\n");
    UpdateSummaryTextView(view, summary.isEmpty() ? bundle.localized(UnsetValueKey(context)) : summary);
    return noErr;
}

} // namespace corvane
