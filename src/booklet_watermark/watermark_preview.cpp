#include "booklet_watermark/watermark_preview.h"

#include "booklet_watermark/watermark_drawing.h"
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

bool WriteWatermarkPage(QIODevice& consumer, WatermarkData watermark)
{
    return WritePDFPage(consumer, PageSizeOf(watermark), [&](QPainter& painter) {
        painter.setOpacity(watermark.isText() ? DensityOpacity(watermark) : 1);
        DrawWatermark(painter, {{}, PageSizeOf(watermark)}, watermark);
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
    QRect place({}, pagePoints.scaled(event.bounds.size(), Qt::KeepAspectRatio).toSize());
    place.moveCenter(event.bounds.center());

    QPainter& painter = event.painter;
    const QSize pixels = place.size() * painter.device()->devicePixelRatio();
    if (page_.size() != pixels && WriteWatermarkPage(previewBuffer_, watermark_))
        page_ = RenderFirstPDFPage(previewBuffer_.data(), pixels);

    painter.save();
    painter.setClipRect(place, Qt::IntersectClip);
    painter.drawImage(place, page_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kFrameWidthPoints * place.width() / pagePoints.width()));
    painter.drawRect(QRectF(place));
    painter.restore();
}

} // namespace corvane
