/*
 * Turns sheets, signs and arrows into basic Canvas calls, so that the families of pictures share
 * one look. Later shapes cover earlier ones, which is why compound drawings work from back to
 * front. Signs are drawn about the origin, and badge moves and scales them into place. The
 * straight and curved arrows share one head, whose length follows from the line width. Functions
 * that return a Drawing or Glyph draw nothing themselves but keep what they were given for a later
 * call.
 */
#include "shapes.h"

#include <QtMath>

#include <cmath>

namespace corvane::pictures {
namespace {

qreal headLength(qreal shaftWidth)
{
    // A width of 2 gives a head of 5, a width of 3 one of 6.5. The arrows use this to find where
    // shaft and tip belong.
    return 2 + 1.5 * shaftWidth;
}

// `base` is where the shaft ends; `angle` is counter-clockwise from three o'clock.
void arrowHead(Canvas& canvas, QPointF base, qreal angle, QColor color, qreal shaftWidth)
{
    const qreal length = headLength(shaftWidth);
    // The angle is negated because placed turns clockwise. The head is drawn pointing right, with
    // the middle of its back at the origin.
    canvas.placed(base, 1, -angle, [&] {
        canvas.polygon({{0, -0.75 * length}, {length, 0}, {0, 0.75 * length}}, color);
    });
}

} // namespace

void sheet(Canvas& canvas, const QRectF& rect, QColor paper)
{
    canvas.box(rect, paper, kOutline);
}

void dogEaredSheet(Canvas& canvas, const QRectF& rect, QColor paper)
{
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // A sheet 40 wide gets an ear of 9. Callers that paint on the sheet, such as plain in
    // paper.cpp, leave out that corner by fixed numbers.
    const qreal ear = std::round(rect.width() / 4.5);
    const QPointF top(edge.right() - ear, edge.top());
    const QPointF side(edge.right(), edge.top() + ear);
    canvas.polygon({edge.topLeft(), top, side, edge.bottomRight(), edge.bottomLeft()}, paper, kOutline);
    canvas.polygon({top, side, {top.x(), side.y()}}, paper.darker(112), kOutline);
}

void stack(Canvas& canvas, const QRectF& front, int count, QPointF step, QColor paper)
{
    // The deepest sheet goes first, so that the front one, at depth 0, covers the rest.
    for (int depth = count - 1; depth >= 0; --depth)
        sheet(canvas, front.translated(step * depth), paper);
}

void textLines(Canvas& canvas, const QRectF& rect, QColor color)
{
    constexpr int kPitch = 5, kThickness = 2;
    // Counts the lines that fit whole: a height of 14 gives 12 / 5 + 1 = 3, at 0, 5 and 10.
    const int count = (static_cast<int>(rect.height()) - kThickness) / kPitch + 1;
    for (int row = 0; row < count; ++row) {
        // The last line is shortened like the end of a paragraph, unless it is also the first. A
        // width of 26 gives 16.
        const qreal width = row > 0 && row == count - 1 ? std::round(rect.width() * 0.6) : rect.width();
        canvas.box({rect.left(), rect.top() + row * kPitch, width, kThickness}, color);
    }
}

void page(Canvas& canvas, const QRectF& rect, QColor paper)
{
    sheet(canvas, rect, paper);
    // For a sheet 40 wide the margin is 7, which leaves a body of 26 and a heading of 16. The text
    // starts 7 below the top of the heading, which is 3 high.
    const qreal margin = std::round(rect.width() / 6);
    const QRectF body = rect.adjusted(margin, margin + 1, -margin, -margin);
    canvas.box({body.topLeft(), QSizeF(std::round(body.width() * 0.6), 3)}, kBlue);
    textLines(canvas, body.adjusted(0, 7, 0, 0));
}

void photo(Canvas& canvas, const QRectF& rect, bool inColor)
{
    // Positions are fractions of the rectangle, so the scene stretches with it. The nearer hill is
    // drawn last and overlaps the farther one.
    const auto at = [&](qreal x, qreal y) {
        return rect.topLeft() + QPointF(x * rect.width(), y * rect.height());
    };
    const auto tone = [&](QColor color, int gray) { return inColor ? color : QColor(gray, gray, gray); };
    canvas.box(rect, tone({0x8f, 0xcb, 0xf7}, 0xd4));
    canvas.disc(at(0.74, 0.27), rect.width() * 0.13, tone(kYellow, 0xff));
    canvas.polygon({at(0.35, 1), at(0.72, 0.55), at(1, 0.85), at(1, 1)}, tone(kMagenta, 0x88));
    canvas.polygon({at(0, 1), at(0, 0.7), at(0.3, 0.33), at(0.8, 1)}, tone(kGreen, 0x38));
}

void staple(Canvas& canvas, QPointF centre, qreal degrees, qreal length)
{
    canvas.placed(centre, 1, degrees, [&] { canvas.box({-length / 2, -1.5, length, 3}, kOrange, kNone, 1); });
}

void hole(Canvas& canvas, QPointF centre, qreal radius)
{
    canvas.disc(centre, radius, kInk);
}

void arrow(Canvas& canvas, QPointF from, QPointF to, QColor color, qreal width)
{
    QLineF shaft(from, to);
    // The shaft is cut short by the length of the head, so that the tip lands on `to`. The two
    // points must be further apart than that: at width 2, a distance of 9 leaves a shaft of 4.
    shaft.setLength(shaft.length() - headLength(width));
    canvas.line({from, shaft.p2()}, color, width);
    arrowHead(canvas, shaft.p2(), shaft.angle(), color, width);
}

void doubleArrow(Canvas& canvas, QPointF from, QPointF to, QColor color, qreal width)
{
    // Both halves start in the middle, so the ends must be more than two head lengths apart.
    for (QPointF end : {from, to})
        arrow(canvas, (from + to) / 2, end, color, width);
}

void curvedArrow(Canvas& canvas, QPointF centre, qreal radius, qreal start, qreal sweep, QColor color,
                 qreal width)
{
    canvas.arc(centre, radius, start, sweep, color, width);
    const qreal end = start + sweep;
    // The head leans inwards, so that its tip lies near the circle.
    const qreal turn = 90 + qRadiansToDegrees(headLength(width) / radius) / 3;
    // The head sits beyond the sweep, so the arrow reaches further round than its arc. At radius 9
    // and width 2 the turn is about 100.6 degrees; copysign gives it the direction of the sweep.
    arrowHead(canvas, centre + QLineF::fromPolar(radius, end).p2(), end + std::copysign(turn, sweep), color,
              width);
}

void checkGlyph(Canvas& canvas, QColor color)
{
    canvas.line({{-5, 0.5}, {-1.5, 4}, {5, -3.5}}, color, 2.8);
}

void crossGlyph(Canvas& canvas, QColor color)
{
    canvas.placed({}, 1, 45, [&] { plusGlyph(canvas, color); });
}

void exclamationGlyph(Canvas& canvas, QColor color)
{
    canvas.line({{0, -5}, {0, 1}}, color, 2.8);
    canvas.disc({0, 5.2}, 1.6, color);
}

void pencilGlyph(Canvas& canvas, QColor color)
{
    // Drawn level with the point at the left, then turned so that it points to the lower left.
    // Gaps of 0.8 separate point, shaft and end.
    canvas.placed({}, 1, -45, [&] {
        canvas.polygon({{-8.5, 0}, {-4.5, -2.2}, {-4.5, 2.2}}, color);
        canvas.box({-3.7, -2.2, 8.2, 4.4}, color);
        canvas.box({5.3, -2.2, 2.4, 4.4}, color, kNone, 0.8);
    });
}

void plusGlyph(Canvas& canvas, QColor color)
{
    canvas.line({{-5.5, 0}, {5.5, 0}}, color, 3);
    canvas.line({{0, -5.5}, {0, 5.5}}, color, 3);
}

Glyph textGlyph(const QString& text)
{
    return [text](Canvas& canvas, QColor color) { canvas.text({}, text, 12, color); };
}

void badge(Canvas& canvas, const Glyph& glyph, QColor color, QPointF centre, qreal radius)
{
    canvas.disc(centre, radius, color);
    // Glyphs are sized for a disc of radius 11, so a radius of 10 shrinks them to about 0.91.
    canvas.placed(centre, radius / 11, 0, [&] { glyph(canvas, kWhite); });
}

void printer(Canvas& canvas)
{
    sheet(canvas, {18, 8, 28, 18});
    canvas.box({7, 22, 50, 25}, kOutline, kNone, 4);
    canvas.disc({50, 28}, 2, kPaleBlue);
    canvas.box({14, 35, 36, 4}, kNight, kNone, 1);
    // Drawn after the slot and starting inside it, so that the sheet seems to come out of the
    // printer.
    sheet(canvas, {18, 37, 28, 20});
    textLines(canvas, {23, 42, 18, 8});
}

Drawing enlarged(Drawing drawing, qreal scale)
{
    return [draw = std::move(drawing), scale](Canvas& canvas) {
        // Scales about the picture's origin, not its middle, so the drawing grows to the right and
        // downwards.
        canvas.placed({}, scale, 0, [&] { draw(canvas); });
    };
}

Drawing mirrored(Drawing drawing)
{
    return [draw = std::move(drawing)](Canvas& canvas) {
        // Maps x to width - x. Any lettering in the drawing is reversed too.
        canvas.transformed({-1, 0, 0, 1, kOrdinarySize.width(), 0}, [&] { draw(canvas); });
    };
}

} // namespace corvane::pictures
