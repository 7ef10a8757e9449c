/*
 * Previews a watermark by writing it as a PDF page into memory, rendering that page to an image
 * and painting the image into the pane. A changed record discards only the image; the next
 * painting makes a new one, reusing the picture read and placed earlier where it still fits.
 */
#include "booklet_watermark/watermark_preview.h"

#include "platform/pdf.h"

#include <QPainter>

namespace corvane {
namespace {

constexpr double kFrameWidthPoints = 5;

QSizeF PageSizeOf(const WatermarkData& watermark)
{
    return {watermark.pageWidthPoints, watermark.pageHeightPoints};
}

} // namespace

// The watermark is taken by value because drawing may change its layout, which must not reach the
// caller's record.
bool WriteWatermarkPage(QIODevice& consumer, WatermarkData watermark, const PlacedPicture& picture)
{
    return WritePDFPage(consumer, PageSizeOf(watermark), [&](QPainter& painter) {
        // Density applies to text only; a picture is painted at full opacity.
        painter.setOpacity(watermark.isText() ? DensityOpacity(watermark) : 1);
        DrawWatermark(painter, {{}, PageSizeOf(watermark)}, watermark, picture);
    });
}

WatermarkPreview::WatermarkPreview(const Control& pane)
    : pane_(pane), handlers_(On<DrawEvent>(pane, [this](const DrawEvent& event) { draw(event); }))
{}

void WatermarkPreview::show(const WatermarkData& watermark)
{
    if (watermark == watermark_)
        return;
    watermark_ = watermark;
    page_ = {};
    pane_.redraw();
}

void WatermarkPreview::draw(const DrawEvent& event)
{
    const QSizeF pagePoints = PageSizeOf(watermark_);
    if (pagePoints.isEmpty())
        return;
    // The largest rectangle with the page's proportions that fits the pane: a page of 612 by 792
    // points in a pane of 306 by 306 becomes 236 by 306.
    QRect place({}, pagePoints.scaled(event.bounds.size(), Qt::KeepAspectRatio).toSize());
    place.moveCenter(event.bounds.center());

    QPainter& painter = event.painter;
    // Counted in device pixels, so that the page is sharp on a display with more than one pixel to
    // a point.
    const QSize pixels = place.size() * painter.device()->devicePixelRatio();
    // A discarded page has no size and so fails this comparison, as does one made for a pane of
    // another size.
    if (page_.size() != pixels &&
        WriteWatermarkPage(previewBuffer_, watermark_, placedPicture(pixels.width() / pagePoints.width())))
        page_ = RenderFirstPDFPage(previewBuffer_.data(), pixels);

    painter.save();
    // The pen is centred on the page's edge, so the clip leaves only the inner half of the frame
    // visible.
    painter.setClipRect(place, Qt::IntersectClip);
    painter.drawImage(place, page_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kFrameWidthPoints * place.width() / pagePoints.width()));
    painter.drawRect(QRectF(place));
    painter.restore();
}

const PlacedPicture& WatermarkPreview::placedPicture(double pixelsPerPoint)
{
    const bool showsPicture = !watermark_.isText() && !watermark_.filename.isEmpty();
    if (showsPicture && watermark_.filePath != picturePath_) {
        picturePath_ = watermark_.filePath;
        picture_ = ReadWatermarkPicture(watermark_);
        // A new picture may have the same scale, page and resolution as the last, so the old
        // placing must be forgotten or the former picture would stay.
        placedFor_.reset();
    }
    const std::tuple placing(watermark_.scale, PageSizeOf(watermark_), pixelsPerPoint);
    if (showsPicture && placing != placedFor_) {
        placedFor_ = placing;
        placed_ = PlaceWatermarkPicture({{}, PageSizeOf(watermark_)}, watermark_, picture_, pixelsPerPoint);
    }
    return placed_;
}

} // namespace corvane
