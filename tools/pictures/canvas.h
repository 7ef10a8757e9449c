// A painter reduced to flat shapes, in the pixels of a picture's ordinary size.
#pragma once

#include "palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace corvane::pictures {

using Points = QList<QPointF>;

class Canvas {
public:
    // `density` is the number of the image's pixels to one unit of the drawing.
    Canvas(QImage& image, int density);

    // The outline lies inside `rect`, so that whole coordinates give sharp edges.
    void box(const QRectF& rect, const QBrush& fill, QColor outline = kNone, qreal radius = 0);
    void disc(QPointF centre, qreal radius, QColor fill, QColor outline = kNone, qreal width = 1);
    void polygon(const Points& corners, QColor fill, QColor outline = kNone);
    void path(const QPainterPath& shape, QColor fill, QColor outline = kNone, qreal width = 1);
    void line(const Points& points, QColor color, qreal width = 1);
    void dashes(QPointF from, QPointF to, QColor color);
    // Angles are in degrees, counter-clockwise from three o'clock.
    void arc(QPointF centre, qreal radius, qreal start, qreal sweep, QColor color, qreal width);
    // Bold text whose capitals are `height` high.
    void text(QPointF centre, const QString& words, qreal height, QColor color);

    void transformed(const QTransform& transform, const std::function<void()>& draw);
    // Draws with the origin at `origin`, enlarged by `scale` and turned clockwise.
    void placed(QPointF origin, qreal scale, qreal degrees, const std::function<void()>& draw);
    void clipped(const QRectF& rect, const std::function<void()>& draw);

private:
    QPainter m_painter;
};

} // namespace corvane::pictures
