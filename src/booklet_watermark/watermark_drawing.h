// Placing a watermark on a page, and drawing it.
#pragma once

#include "common/watermark_data.h"

#include <QRectF>

class QPainter;

namespace corvane {

/// Gives a text watermark the glyphs and the origin that it has on the page, as drawing it does.
void LayOutWatermark(const QRectF& pagePoints, WatermarkData& watermark);

/// Draws the text or picture with the painter's opacity. A picture is always centred and upright, and one
/// that cannot be read draws nothing.
void DrawWatermark(QPainter& painter, const QRectF& pagePoints, WatermarkData& watermark);

/// The opacity that the watermark's density stands for.
double DensityOpacity(const WatermarkData& watermark);

/// Brings the watermark file up to date with a laid-out text watermark: the job is printed from that file.
void SaveWatermarkLayout(const WatermarkData& watermark);

} // namespace corvane
