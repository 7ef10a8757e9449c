#include "model/full_color_options.h"

#include "model/ticket_fields.h"

namespace corvane {

namespace {

bool IsUnsetOrWithin(int value, int least, int most)
{
    return value == kPrinterDefaultValue || (value >= least && value <= most);
}

bool IsAdjustment(int value)
{
    return IsUnsetOrWithin(value, -kColorAdjustmentLimit, kColorAdjustmentLimit);
}

bool IsProfileName(const std::optional<QString>& name)
{
    return name && name->size() <= kMaxProfileNameLength;
}

template <class Field>
OSStatus SetIf(bool valid, Field& field, const Field& value)
{
    if (!valid)
        return paramErr;
    field = value;
    return noErr;
}

} // namespace

bool ColorCast::isComplete() const
{
    return cyanRed != kPrinterDefaultValue && magentaGreen != kPrinterDefaultValue &&
           yellowBlue != kPrinterDefaultValue;
}

Dictionary FullColorOptions::asTicket() const
{
    Dictionary ticket;
    ticket.set(color_keys::Lightness, ValueIfSet(lightness_));
    ticket.set(color_keys::Contrast, ValueIfSet(contrast_));
    ticket.set(color_keys::Saturation, ValueIfSet(saturation_));
    if (colorCast_.isComplete()) {
        ticket.set(color_keys::ColorCast, Dictionary{{color_keys::CyanRed, colorCast_.cyanRed},
                                                     {color_keys::MagentaGreen, colorCast_.magentaGreen},
                                                     {color_keys::YellowBlue, colorCast_.yellowBlue}});
    }
    ticket.set(color_keys::Trapping, ValueIfSet(trapping_));
    if (trapping_ == kTrappingOn) {
        ticket.set(color_keys::TrappingFastDirection, ValueIfSet(trappingAdjustment_.heightPixels));
        ticket.set(color_keys::TrappingSlowDirection, ValueIfSet(trappingAdjustment_.widthPixels));
    }
    ticket.set(color_keys::BlackOverprint, ValueIfSet(blackOverprint_));
    ticket.set(color_keys::TRC, ValueIfSet(trc_));
    ticket.set(color_keys::RGBImagesProfile, rgbImages_.asTicket());
    ticket.set(color_keys::RGBTextAndGraphicsProfile, rgbTextAndGraphics_.asTicket());
    ticket.set(color_keys::CMYKImagesProfile, cmykImages_.asTicket());
    ticket.set(color_keys::CMYKTextAndGraphicsProfile, cmykTextAndGraphics_.asTicket());
    ticket.set(color_keys::GrayImagesProfile, ValueIfSet(grayImages_));
    ticket.set(color_keys::GrayTextAndGraphicsProfile, ValueIfSet(grayTextAndGraphics_));
    ticket.set(color_keys::DestinationProfile, destination_.asTicket());
    ticket.set(color_keys::ImageRendering, ValueIfSet(imageRendering_));
    ticket.set(color_keys::TextRendering, ValueIfSet(textRendering_));
    ticket.set(color_keys::GraphicRendering, ValueIfSet(graphicRendering_));
    return ticket;
}

void FullColorOptions::fromTicket(const Dictionary& ticket)
{
    ReadField(ticket[color_keys::Lightness], lightness_);
    ReadField(ticket[color_keys::Contrast], contrast_);
    ReadField(ticket[color_keys::Saturation], saturation_);

    const Dictionary cast = DictionaryOf(ticket[color_keys::ColorCast]);
    ReadField(cast[color_keys::CyanRed], colorCast_.cyanRed);
    ReadField(cast[color_keys::MagentaGreen], colorCast_.magentaGreen);
    ReadField(cast[color_keys::YellowBlue], colorCast_.yellowBlue);

    trapping_ = kPrinterDefaultValue;
    trappingAdjustment_ = {};
    if (ReadField(ticket[color_keys::Trapping], trapping_)) {
        ReadField(ticket[color_keys::TrappingFastDirection], trappingAdjustment_.heightPixels);
        ReadField(ticket[color_keys::TrappingSlowDirection], trappingAdjustment_.widthPixels);
    }
    ReadField(ticket[color_keys::BlackOverprint], blackOverprint_);
    ReadField(ticket[color_keys::TRC], trc_);

    rgbImages_.fromTicket(ticket[color_keys::RGBImagesProfile]);
    rgbTextAndGraphics_.fromTicket(ticket[color_keys::RGBTextAndGraphicsProfile]);
    cmykImages_.fromTicket(ticket[color_keys::CMYKImagesProfile]);
    cmykTextAndGraphics_.fromTicket(ticket[color_keys::CMYKTextAndGraphicsProfile]);
    destination_.fromTicket(ticket[color_keys::DestinationProfile]);
    if (const auto name = ticket[color_keys::GrayImagesProfile].string())
        setGrayImagesProfile(name);
    if (const auto name = ticket[color_keys::GrayTextAndGraphicsProfile].string())
        setGrayTextAndGraphicsProfile(name);

    ReadField(ticket[color_keys::ImageRendering], imageRendering_);
    ReadField(ticket[color_keys::TextRendering], textRendering_);
    ReadField(ticket[color_keys::GraphicRendering], graphicRendering_);
}

OSStatus FullColorOptions::setLightness(int lightness)
{
    return SetIf(IsAdjustment(lightness), lightness_, lightness);
}

OSStatus FullColorOptions::setContrast(int contrast)
{
    return SetIf(IsAdjustment(contrast), contrast_, contrast);
}

OSStatus FullColorOptions::setSaturation(int saturation)
{
    return SetIf(IsAdjustment(saturation), saturation_, saturation);
}

OSStatus FullColorOptions::setColorCast(const ColorCast& cast)
{
    return SetIf(IsAdjustment(cast.cyanRed) && IsAdjustment(cast.magentaGreen) &&
                     IsAdjustment(cast.yellowBlue),
                 colorCast_, cast);
}

OSStatus FullColorOptions::setTrappingAdjustment(const TrappingAdjustment& adjustment)
{
    return SetIf(IsUnsetOrWithin(adjustment.widthPixels, 0, kMaxTrappingPixels) &&
                     IsUnsetOrWithin(adjustment.heightPixels, 0, kMaxTrappingPixels),
                 trappingAdjustment_, adjustment);
}

OSStatus FullColorOptions::setGrayImagesProfile(const std::optional<QString>& name)
{
    return SetIf(!name || IsProfileName(name), grayImages_, name);
}

OSStatus FullColorOptions::setGrayTextAndGraphicsProfile(const std::optional<QString>& name)
{
    return SetIf(!name || IsProfileName(name), grayTextAndGraphics_, name);
}

ColorProfile FullColorOptions::ProfileChoice::get() const
{
    return profile_.selector == customSelector_ ? profile_ : ColorProfile{profile_.selector};
}

OSStatus FullColorOptions::ProfileChoice::set(const ColorProfile& profile)
{
    if (profile.selector == customSelector_)
        return SetIf(IsProfileName(profile.name), profile_, profile);
    profile_.selector = profile.selector;
    return noErr;
}

Value FullColorOptions::ProfileChoice::asTicket() const
{
    return profile_.selector == customSelector_ ? ValueIfSet(profile_.name) : ValueIfSet(profile_.selector);
}

void FullColorOptions::ProfileChoice::fromTicket(const Value& ticket)
{
    if (!ReadField(ticket, profile_.selector))
        set({customSelector_, ticket.string()});
}

} // namespace corvane
