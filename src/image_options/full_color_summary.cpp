/*
 * Puts the colour options that are set into words, as labelled parts joined by a separator.
 * GenerateFullColorSummary hands one SummaryParts through the Add functions, whose call order is
 * the order of the text, and ShowFullColorSummary puts the result in a view. Unset numbers and
 * choices are dropped before they reach SummaryParts.
 */
#include "image_options/full_color_summary.h"

#include "common/control_utilities.h"
#include "image_options/image_setting_maps.h"
#include "image_options/summary_parts.h"

namespace corvane {

namespace {

// Zero counts as set and is shown; only kPrinterDefaultValue is left out.
void AddNumber(SummaryParts& parts, StringKey label, int number)
{
    if (number != kPrinterDefaultValue)
        parts.add(label, QString::number(number));
}

/// A value that the map lacks is named as in the pop-ups.
void AddChoice(SummaryParts& parts, StringKey label, SettingRows map, int value)
{
    if (value != kPrinterDefaultValue)
        parts.add(label, parts.bundle().localized(
                             LocalizedKeyForTicketValue(map, value).value_or(kUnlistedSetting)));
}

// A name takes precedence over the selector, so a custom profile appears under its own name and
// not under the map's word for the custom item.
void AddProfile(SummaryParts& parts, StringKey label, SettingRows map, const ColorProfile& profile)
{
    if (profile.name)
        parts.add(label, *profile.name);
    else
        AddChoice(parts, label, map, profile.selector);
}

void AddAdjustments(SummaryParts& parts, const FullColorOptions& options)
{
    AddNumber(parts, "Lightness:"_key, options.lightness());
    AddNumber(parts, "Contrast:"_key, options.contrast());
    AddNumber(parts, "Saturation:"_key, options.saturation());
    // Unless isComplete() holds, no axis is mentioned, not even one that has a number.
    if (const ColorCast cast = options.colorCast(); cast.isComplete()) {
        AddNumber(parts, "Cyan-Red Color Cast:"_key, cast.cyanRed);
        AddNumber(parts, "Magenta-Green Color Cast:"_key, cast.magentaGreen);
        AddNumber(parts, "Yellow-Blue Color Cast:"_key, cast.yellowBlue);
    }
}

void AddTrappingAndOverprint(SummaryParts& parts, const FullColorOptions& options)
{
    AddChoice(parts, "Trapping:"_key, TrappingMap, options.trapping());
    // The sizes are told only while trapping is on. With trapping off and a stored width of 2, the
    // text gives the trapping choice and no size.
    if (options.trapping() == kTrappingOn) {
        AddNumber(parts, "Trapping Height:"_key, options.trappingAdjustment().heightPixels);
        AddNumber(parts, "Trapping Width:"_key, options.trappingAdjustment().widthPixels);
    }
    AddChoice(parts, "Black Overprint:"_key, BlackOverprintMap, options.blackOverprint());
}

void AddProfiles(SummaryParts& parts, const FullColorOptions& options)
{
    AddProfile(parts, "RGB Color Space Images Profile:"_key, RGBSourceProfileMap, options.rgbImagesProfile());
    AddProfile(parts, "RGB Color Space Text and Graphics Profile:"_key, RGBSourceProfileMap,
               options.rgbTextAndGraphicsProfile());
    AddProfile(parts, "CMYK Color Space Images Profile:"_key, CMYKSourceProfileMap,
               options.cmykImagesProfile());
    AddProfile(parts, "CMYK Color Space Text and Graphics Profile:"_key, CMYKSourceProfileMap,
               options.cmykTextAndGraphicsProfile());
    // Gray profiles have no selector to look up in a map. An unset name is passed on as empty
    // text, so leaving the part out rests with SummaryParts::add here, not with a test as in
    // AddNumber.
    parts.add("Gray Color Space Images Profile:"_key, options.grayImagesProfile().value_or(QString()));
    parts.add("Gray Color Space Text and Graphics Profile:"_key,
              options.grayTextAndGraphicsProfile().value_or(QString()));
    AddProfile(parts, "Destination Profile:"_key, DestinationProfileMap, options.destinationProfile());
}

void AddRendering(SummaryParts& parts, const FullColorOptions& options)
{
    // Each intent gets its own part even when all three are alike.
    AddChoice(parts, "Rendering Images Label"_key, ObjectRenderingMap, options.imageObjectRendering());
    AddChoice(parts, "Rendering Text Label"_key, ObjectRenderingMap, options.textObjectRendering());
    AddChoice(parts, "Rendering Graphics Label"_key, ObjectRenderingMap, options.graphicObjectRendering());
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
    // Tested before anything is built, so on paramErr the view keeps its text.
    if (!bundle || !view)
        return paramErr;
    const QString summary = GenerateFullColorSummary(bundle, options, "\n");
    UpdateSummaryTextView(view, summary.isEmpty() ? bundle.localized(UnsetValueKey(context)) : summary);
    return noErr;
}

} // namespace corvane
