// The dialog that chooses a watermark's font and size.
#pragma once

#include "common/modal_dialog.h"
#include "common/watermark_data.h"
#include "controls/color_swatch.h"

namespace corvane {

/// What a font panel reports. Ours offers no colour.
struct FontSelection {
    QString postScriptName;
    int sizePoints = 0;
    std::optional<RGBColor> color;
};

void getFontSelection(const FontSelection& selection, WatermarkData& watermark);

/// Sets both of the watermark's colours, opaque.
void SetWatermarkColor(WatermarkData& watermark, RGBColor color);

/// A font that is not installed is shown as the one that is drawn in its place.
DialogResult RunModalFontPanelDialog(const Bundle& bundle, WatermarkData& watermark);

} // namespace corvane
