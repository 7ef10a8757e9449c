// A pane that shows a watermark on its page.
#pragma once

#include "booklet_watermark/pdf_page.h"
#include "common/watermark_data.h"
#include "platform/events.h"

#include <QImage>

namespace corvane {

/// Writes the PDF page that a preview shows: the watermark on the page whose size it carries.
bool WriteWatermarkPage(QIODevice& consumer, WatermarkData watermark);

/// The page is written and read back only when the pane is painted, and then only if it has changed.
class WatermarkPreview {
public:
    explicit WatermarkPreview(const Control& pane);
    WatermarkPreview(const WatermarkPreview&) = delete;
    WatermarkPreview& operator=(const WatermarkPreview&) = delete;

    /// A record without text or picture gives a blank page.
    void show(const WatermarkData& watermark);

private:
    void draw(const DrawEvent& event);

    Control pane_;
    WatermarkData watermark_;
    MemoryConsumer previewBuffer_;
    /// Null when it is out of date.
    QImage page_;
    EventHandlers handlers_;
};

} // namespace corvane
