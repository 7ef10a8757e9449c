// A fax cover page: sender, recipients and notes under a watermark.
#pragma once

#include "common/watermark_data.h"
#include "platform/status.h"

#include <QRectF>

class QIODevice;
class QPainter;
class QTextLayout;

namespace corvane {

/// A block without text is left out, its label too.
struct FaxCoverBlock {
    QString label;
    QString text;
};

struct FaxCover {
    FaxCoverBlock sender;
    FaxCoverBlock recipients;
    FaxCoverBlock notes;
};

/// Writes a PDF document of one page. A text watermark is saved as it was laid out on that page.
OSStatus DrawFaxCover(QIODevice& consumer, const QSizeF& pagePoints, const FaxCover& cover,
                      WatermarkData& watermark);

// The pen stands at the top of the next line, in points with y downwards.

/// The sender, the recipients or the notes: the label in bold, and the text below it.
void DrawFaxCoverBlock(QPainter& painter, const QRectF& area, QPointF& pen, const FaxCoverBlock& block);

/// Stops at the first line that would cross the area's bottom, with the pen below that line.
void RenderWrappingText(QPainter& painter, QTextLayout& layout, const QRectF& area, QPointF& pen,
                        double lineWidth);

} // namespace corvane
