// A pane that shows a watermark on its page.
#pragma once

#include "booklet_watermark/pdf_page.h"
#include "booklet_watermark/watermark_drawing.h"
#include "common/watermark_data.h"
#include "platform/events.h"

#include <QImage>

#include <optional>
#include <tuple>

namespace corvane {

/// Writes the PDF page that a preview shows: the watermark on the page whose size it carries, with its
/// picture placed already.
bool WriteWatermarkPage(QIODevice& consumer, WatermarkData watermark, const PlacedPicture& picture);

/// The page is written and read back only when the pane is painted, and then only if it has changed. A
/// picture file is read once, when it is first shown, and placed again only when its scale or the page
/// changes: reading a large picture would take longer than all the rest. A file that changes while the
/// preview is up is therefore shown as it was.
class WatermarkPreview {
public:
    explicit WatermarkPreview(const Control& pane);
    WatermarkPreview(const WatermarkPreview&) = delete;
    WatermarkPreview& operator=(const WatermarkPreview&) = delete;

    /// A record without text or picture gives a blank page.
    void show(const WatermarkData& watermark);

private:
    void draw(const DrawEvent& event);
    const PlacedPicture& placedPicture(double pixelsPerPoint);

    Control pane_;
    WatermarkData watermark_;
    /// The picture of this file.
    QString picturePath_;
    QImage picture_;
    /// The picture at a scale, on a page, for a resolution.
    std::optional<std::tuple<int, QSizeF, double>> placedFor_;
    PlacedPicture placed_;
    MemoryConsumer previewBuffer_;
    /// Null when it is out of date.
    QImage page_;
    EventHandlers handlers_;
};

} // namespace corvane
