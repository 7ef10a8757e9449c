// The things that pictures of several families are composed of.
#pragma once

#include "catalog.h"

namespace corvane::pictures {

// Where a single sheet lies in a picture of ordinary size, and the badge on its corner.
constexpr QRectF kSheet{12, 6, 40, 52};
constexpr QPointF kBadge{49, 49};

void sheet(Canvas& canvas, const QRectF& rect, QColor paper = kWhite);
void dogEaredSheet(Canvas& canvas, const QRectF& rect, QColor paper = kWhite);
// `count` sheets, the front one at `front` and each of the others `step` further.
void stack(Canvas& canvas, const QRectF& front, int count, QPointF step, QColor paper = kWhite);
void textLines(Canvas& canvas, const QRectF& rect, QColor color = kFaint);
// A sheet with a heading and text.
void page(Canvas& canvas, const QRectF& rect = kSheet, QColor paper = kWhite);
void photo(Canvas& canvas, const QRectF& rect, bool inColor = true);

// A staple lies level at 0 degrees and turns clockwise.
void staple(Canvas& canvas, QPointF centre, qreal degrees, qreal length = 8);
void hole(Canvas& canvas, QPointF centre, qreal radius = 2.5);

void arrow(Canvas& canvas, QPointF from, QPointF to, QColor color, qreal width = 2);
void doubleArrow(Canvas& canvas, QPointF from, QPointF to, QColor color, qreal width = 2);
// Takes the angles of Canvas::arc; the head is at the end of the sweep.
void curvedArrow(Canvas& canvas, QPointF centre, qreal radius, qreal start, qreal sweep, QColor color,
                 qreal width = 2);

// Glyphs are drawn about the origin and reach some 7 units from it.
using Glyph = std::function<void(Canvas&, QColor)>;
void checkGlyph(Canvas& canvas, QColor color);
void crossGlyph(Canvas& canvas, QColor color);
void exclamationGlyph(Canvas& canvas, QColor color);
void pencilGlyph(Canvas& canvas, QColor color);
void plusGlyph(Canvas& canvas, QColor color);
Glyph textGlyph(const QString& text);

// A white glyph on a disc.
void badge(Canvas& canvas, const Glyph& glyph, QColor color = kBlue, QPointF centre = kBadge,
           qreal radius = 11);

// Fills a picture of ordinary size. Alone it stands for "printer default".
void printer(Canvas& canvas);

Drawing enlarged(Drawing drawing, qreal scale);
// Left and right change places in a picture of ordinary size.
Drawing mirrored(Drawing drawing);

} // namespace corvane::pictures
