// A colour well: a click opens the colour picker, and colours can be dragged out of it and onto it.
#pragma once

#include "platform/control.h"

#include <cstdint>

namespace corvane {

struct RGBColor {
    static constexpr std::uint16_t kFull = 65535;

    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    bool operator==(const RGBColor&) const = default;
};

constexpr QSize kColorSwatchOptimalSize{30, 20};

/// The swatch sends its command whenever the user has changed its colour.
Control HIColorSwatchCreate(const Control& parent, const QRect& frame, RGBColor color);

/// Nothing for a control that is no swatch.
std::optional<RGBColor> HIColorSwatchGetColor(const Control& swatch);
void HIColorSwatchSetColor(const Control& swatch, RGBColor color);

} // namespace corvane
