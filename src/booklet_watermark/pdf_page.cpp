/*
 * Writes a single white page through a painter whose unit is one point, and reports whether the
 * document could be finished.
 */
#include "booklet_watermark/pdf_page.h"

#include "common/units.h"

#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

namespace corvane {

bool WritePDFPage(QIODevice& consumer, const QSizeF& pagePoints, const std::function<void(QPainter&)>& draw)
{
    // The consumer may still be open from an earlier use.
    consumer.close();
    if (!consumer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Declared before the writer and the painter, so it is destroyed after them and closes a
    // finished document.
    const QScopeGuard close([&] { consumer.close(); });

    QPdfWriter writer(&consumer);
    writer.setResolution(kPointsPerInch);
    writer.setPageSize(QPageSize(pagePoints, QPageSize::Point, {}, QPageSize::ExactMatch));
    writer.setPageMargins({});

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.fillRect(QRectF({}, pagePoints), Qt::white);
    draw(painter);
    return painter.end();
}

} // namespace corvane
