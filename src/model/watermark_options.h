// Where a watermark is printed: its layer and its pages.
#pragma once

namespace corvane {

/// The values of keys::WatermarkOption.
enum WatermarkLayer { kWatermarkBackground = 1, kWatermarkBlend = 2, kWatermarkForeground = 3 };

/// They share a menu with the layers, so their values follow on.
enum WatermarkPages { kWatermarkAllPages = 4, kWatermarkFirstPageOnly = 5 };

} // namespace corvane
