/*
 * Turns simple shapes into antialiased fills and strokes on one painter, scaled once so that
 * callers work in drawing units at any density. Discs, polygons, lines, arcs and text all end in
 * `path`, which skips a fill or outline of `kNone`; boxes and dashes stroke with pens of their
 * own. Transforms and clips hold only while the given callback runs, and can be nested.
 */
#include "canvas.h"

#include <QFontMetricsF>

namespace corvane::pictures {

Canvas::Canvas(QImage& image, int density) : m_painter(&image)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.scale(density, density);
}

void Canvas::box(const QRectF& rect, const QBrush& fill, QColor outline, qreal radius)
{
    // A one-unit pen straddles its path, so moving in by half puts the stroke's outer edge on
    // `rect`.
    const qreal inset = outline == kNone ? 0 : 0.5;
    QPainterPath shape;
    shape.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    m_painter.fillPath(shape, fill);
    m_painter.strokePath(shape, QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void Canvas::disc(QPointF centre, qreal radius, QColor fill, QColor outline, qreal width)
{
    QPainterPath shape;
    shape.addEllipse(centre, radius, radius);
    path(shape, fill, outline, width);
}

void Canvas::polygon(const Points& corners, QColor fill, QColor outline)
{
    QPainterPath shape;
    shape.addPolygon(corners);
    shape.closeSubpath();
    path(shape, fill, outline);
}

void Canvas::path(const QPainterPath& shape, QColor fill, QColor outline, qreal width)
{
    if (fill != kNone)
        m_painter.fillPath(shape, fill);
    if (outline != kNone)
        m_painter.strokePath(shape, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::line(const Points& points, QColor color, qreal width)
{
    QPainterPath shape;
    shape.addPolygon(points);
    path(shape, kNone, color, width);
}

void Canvas::dashes(QPointF from, QPointF to, QColor color)
{
    QPen pen(color, 1, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths, here 3 on and 2 off; flat caps keep the dashes from
    // growing into the gaps.
    pen.setDashPattern({3, 2});
    QPainterPath shape(from);
    shape.lineTo(to);
    m_painter.strokePath(shape, pen);
}

void Canvas::arc(QPointF centre, qreal radius, qreal start, qreal sweep, QColor color, qreal width)
{
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath shape;
    // Without this move `arcTo` would first draw a straight line from the path's start at {0, 0}.
    shape.arcMoveTo(circle, start);
    shape.arcTo(circle, start, sweep);
    path(shape, kNone, color, width);
}

void Canvas::text(QPointF centre, const QString& words, qreal height, QColor color)
{
    // Large outlines scaled down are free of the machine's hinting and subpixel settings.
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(100);
    const qreal capitals = QFontMetricsF(font).capHeight();
    if (capitals <= 0)
        return;
    QPainterPath shape;
    // The baseline lies half a capital below zero, so capitals are centred on y whatever
    // descenders the words have; only x uses the bounding box.
    shape.addText(0, capitals / 2, font, words);
    shape.translate(-shape.boundingRect().center().x(), 0);
    placed(centre, height / capitals, 0, [&] { path(shape, color); });
}

void Canvas::transformed(const QTransform& transform, const std::function<void()>& draw)
{
    m_painter.save();
    // `true` multiplies onto the current transform; replacing it would lose the density scale and
    // any enclosing placement.
    m_painter.setTransform(transform, true);
    draw();
    m_painter.restore();
}

void Canvas::placed(QPointF origin, qreal scale, qreal degrees, const std::function<void()>& draw)
{
    // Points are scaled first, then turned, then moved: with origin {10, 10}, scale 1.2 and no
    // turn, {5, 0} lands on {16, 10}.
    transformed(QTransform::fromTranslate(origin.x(), origin.y()).rotate(degrees).scale(scale, scale), draw);
}

void Canvas::clipped(const QRectF& rect, const std::function<void()>& draw)
{
    m_painter.save();
    m_painter.setClipRect(rect, Qt::IntersectClip);
    draw();
    m_painter.restore();
}

} // namespace corvane::pictures
