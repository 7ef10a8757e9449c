/*
 * Places a text or picture watermark on a page measured in points and paints it. For text, laying
 * out also writes the position and glyphs back into the watermark, so SaveWatermarkLayout has to
 * come after a layout to store them. A picture is read, placed and drawn in separate steps, so a
 * caller can place it once and draw it repeatedly.
 */
#include "booklet_watermark/watermark_drawing.h"

#include "booklet_watermark/typeface.h"
#include "common/images.h"
#include "common/units.h"
#include "common/watermark_store.h"
#include "platform/files.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr double kPercent = 100;
/// No page is larger, so a stored length beyond this changes nothing that can be seen.
constexpr double kFarthestPoints = 100'000;

double Limited(double points)
{
    // std::clamp would pass a NaN through, so it is caught first; infinities end at the limits.
    return std::isnan(points) ? 0 : std::clamp(points, -kFarthestPoints, kFarthestPoints);
}

float Fraction(float value)
{
    // A NaN fails the comparison and becomes 0.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// The outline of the text where it stands on the page, with y downwards.
QPainterPath LayOutText(const QRectF& page, WatermarkData& watermark)
{
    const std::optional<Typeface> typeface = Typeface::open(watermark.fontName);
    // Without the font nothing is drawn, and the watermark keeps its earlier position and glyphs.
    if (!typeface)
        return {};
    const Typeface::Line line = typeface->layOut(watermark.textString);
    const double size = Limited(std::max(watermark.fontSize, 0));
    // Qt applies the last transform first: the outline is scaled and flipped to y downwards, then
    // turned. The minus sign makes positive angles turn anticlockwise.
    const QPainterPath outline =
        QTransform().rotate(-(watermark.angle % 360)).scale(size, -size).map(line.outline);

    const QRect bounds = outline.boundingRect().toAlignedRect();
    const QPoint middle((2 * bounds.x() + bounds.width()) / 2, (2 * bounds.y() + bounds.height()) / 2);
    watermark.xPos = page.center().x() + Limited(watermark.xOffsetInches * kPointsPerInch) - middle.x();
    // yPos counts upwards, and the return line mirrors it back. On a page from 0 to 792 with an
    // offset of 72 points and a middle at -10, yPos is 458. The outline then moves by 334, which
    // puts its middle at 324, 72 points above the centre.
    watermark.yPos = page.center().y() + Limited(watermark.yOffsetInches * kPointsPerInch) + middle.y();
    watermark.glyphs = line.glyphs;
    return outline.translated(watermark.xPos, page.top() + page.bottom() - watermark.yPos);
}

void DrawText(QPainter& painter, const QRectF& page, WatermarkData& watermark)
{
    const auto [red, green, blue, alpha] = watermark.wellColor;
    painter.fillPath(LayOutText(page, watermark),
                     QColor::fromRgbF(Fraction(red), Fraction(green), Fraction(blue), Fraction(alpha)));
}

} // namespace

void LayOutWatermark(const QRectF& pagePoints, WatermarkData& watermark)
{
    if (watermark.isText())
        LayOutText(pagePoints, watermark);
}

QImage ReadWatermarkPicture(const WatermarkData& watermark)
{
    if (watermark.isText() || watermark.filename.isEmpty())
        return {};
    PictureFile file(watermark.filePath, read_limits::kPicture);
    // Turns the picture as its orientation metadata says, before its size is used for placing.
    file.reader().setAutoTransform(true);
    return file.reader().read();
}

PlacedPicture PlaceWatermarkPicture(const QRectF& pagePoints, const WatermarkData& watermark,
                                    const QImage& picture, double pixelsPerPoint)
{
    if (picture.isNull() || watermark.scale <= 0)
        return {};
    const QSizeF size = QSizeF(picture.size()) * (watermark.scale / kPercent);
    QRectF place(0, 0, Limited(size.width()), Limited(size.height()));
    place.moveCenter(pagePoints.center());
    // Without a target resolution the whole picture is returned at full size, even where it
    // reaches beyond the page.
    if (pixelsPerPoint <= 0)
        return {picture, place};

    const QTransform toPicture =
        QTransform::fromScale(picture.width() / place.width(), picture.height() / place.height())
            .translate(-place.left(), -place.top());
    // Only the part on the page is kept. An 800 by 600 picture at 100 percent on a 612 by 792 page
    // starts at -94, so columns 94 to 705 remain.
    const QRect shown = toPicture.mapRect(place & pagePoints).toAlignedRect() & picture.rect();
    if (shown.isEmpty())
        return {};
    // Rounding out to whole pixels may have widened the part, so its place is worked out again
    // from the pixels.
    const QRectF shownPoints = toPicture.inverted().mapRect(QRectF(shown));
    // The picture is reduced but never enlarged: 612 points at 2 pixels per point ask for 1224,
    // yet 612 are kept. At least one pixel remains, so a tiny part does not become a null image.
    const QSize pixels =
        (shownPoints.size() * pixelsPerPoint).toSize().expandedTo({1, 1}).boundedTo(shown.size());
    const QImage part = shown == picture.rect() ? picture : picture.copy(shown);
    return {part.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), shownPoints};
}

void DrawWatermark(QPainter& painter, const QRectF& pagePoints, WatermarkData& watermark)
{
    DrawWatermark(painter, pagePoints, watermark,
                  PlaceWatermarkPicture(pagePoints, watermark, ReadWatermarkPicture(watermark)));
}

void DrawWatermark(QPainter& painter, const QRectF& pagePoints, WatermarkData& watermark,
                   const PlacedPicture& picture)
{
    if (watermark.isText())
        DrawText(painter, pagePoints, watermark);
    else if (!watermark.filename.isEmpty() && !picture.pixels.isNull())
        painter.drawImage(picture.placePoints, picture.pixels);
}

double DensityOpacity(const WatermarkData& watermark)
{
    return std::clamp(watermark.density / kPercent, 0.0, 1.0);
}

void SaveWatermarkLayout(const WatermarkData& watermark)
{
    if (!watermark.isText())
        return;
    WatermarkData asStored = watermark;
    asStored.pageWidthPoints = asStored.pageHeightPoints = 0;
    // The store is written only when its entry differs. The comparison uses the copy with its page
    // size zeroed, while the watermark itself is what gets saved.
    if (loadWatermarkData(kWatermarkFile, watermark.name()) != asStored)
        saveWatermarkData(kWatermarkFile, watermark);
}

} // namespace corvane
