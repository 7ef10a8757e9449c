// Placing a watermark on a page, and drawing it.
#pragma once

#include "common/watermark_data.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace corvane {

/// Gives a text watermark the glyphs and the origin that it has on the page, as drawing it does.
void LayOutWatermark(const QRectF& pagePoints, WatermarkData& watermark);

/// The picture of a picture watermark, read from its file; null for a text watermark or a file that cannot be
/// read.
QImage ReadWatermarkPicture(const WatermarkData& watermark);

/// Pixels of a picture watermark and the part of the page that they fill.
struct PlacedPicture {
    QImage pixels;
    QRectF placePoints;
};

/// Centres the picture that ReadWatermarkPicture has read, at the watermark's scale. For a page that will be
/// seen at a resolution, only the part that lies on the page is kept, with no more pixels than it is seen
/// with; a resolution of 0 keeps every pixel.
PlacedPicture PlaceWatermarkPicture(const QRectF& pagePoints, const WatermarkData& watermark,
                                    const QImage& picture, double pixelsPerPoint = 0);

/// Draws the text or picture with the painter's opacity. A picture is always centred and upright, and one
/// that cannot be read draws nothing.
void DrawWatermark(QPainter& painter, const QRectF& pagePoints, WatermarkData& watermark);

/// The same with a picture that has been placed already.
void DrawWatermark(QPainter& painter, const QRectF& pagePoints, WatermarkData& watermark,
                   const PlacedPicture& picture);

/// The opacity that the watermark's density stands for.
double DensityOpacity(const WatermarkData& watermark);

/// Brings the watermark file up to date with a laid-out text watermark: the job is printed from that file.
void SaveWatermarkLayout(const WatermarkData& watermark);

} // namespace corvane
