// Image quality, image shift and the colour adjustments.
#include "shapes.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace corvane::pictures {
namespace {

constexpr QRectF kTile{7, 7, 50, 50};
constexpr QRectF kTileInside{8, 8, 48, 48};
constexpr QSize kGradientSize{200, 12};

// A quarter of a disc as a printer of `cells` dots across would image it.
Drawing rasterized(int cells, bool smoothed)
{
    return [=](Canvas& canvas) {
        sheet(canvas, kTile);
        const qreal cell = kTileInside.width() / cells;
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const qreal depth = 0.88 * cells - std::hypot(column + 0.5, cells - row - 0.5);
                QColor ink = kInk;
                ink.setAlphaF(smoothed ? std::clamp(0.5 + depth / 1.8, 0.0, 1.0) : depth > 0);
                canvas.box({kTileInside.topLeft() + QPointF(column, row) * cell, QSizeF(cell, cell)}, ink);
            }
        }
    };
}

Drawing resolution(int dots, const QString& label)
{
    return [=](Canvas& canvas) {
        sheet(canvas, kTile);
        const QRectF area(12, 12, 40, 40);
        const qreal pitch = area.width() / dots;
        for (int row = 0; row < dots; ++row) {
            for (int column = 0; column < dots; ++column)
                canvas.disc(area.topLeft() + QPointF(column + 0.5, row + 0.5) * pitch, pitch * 0.36, kBlue);
        }
        canvas.box({29, 46, 33, 14}, kInk, kNone, 3);
        canvas.text({45.5, 52.5}, label, 8, kWhite);
    };
}

void halftone(Canvas& canvas)
{
    sheet(canvas, kTile);
    canvas.clipped(kTileInside, [&] {
        for (int row = 0; row <= 10; ++row) {
            for (int column = row % 2; column <= 10; column += 2)
                canvas.disc(kTileInside.topLeft() + QPointF(column, row) * 4.8, 4.1 - 0.33 * column, kInk);
        }
    });
}

// Lines that thin out from dark at the left to light at the right, at the pitch of the dot screen.
void lineScreen(Canvas& canvas)
{
    sheet(canvas, kTile);
    canvas.clipped(kTileInside, [&] {
        for (int row = 0; row <= 10; ++row) {
            const qreal y = kTileInside.top() + row * 4.8;
            const qreal left = kTileInside.left(), right = kTileInside.right();
            canvas.polygon({{left, y - 2.1}, {right, y - 0.3}, {right, y + 0.3}, {left, y + 2.1}}, kInk);
        }
    });
}

// Points spread evenly but without order over `area`: each is the candidate farthest from the points
// before it, so that every first part of the sequence is spread evenly as well. The fixed seed and the
// generator, which the language defines, give every build the same points.
Points evenlySpread(const QRectF& area, int count)
{
    constexpr int kCandidates = 16;
    std::minstd_rand generator(1);
    const auto fraction = [&] {
        return qreal(generator() - std::minstd_rand::min()) /
               (std::minstd_rand::max() - std::minstd_rand::min());
    };
    Points points;
    while (points.size() < count) {
        QPointF best;
        qreal bestDistance = -1;
        for (int candidate = 0; candidate < kCandidates; ++candidate) {
            const QPointF spot(area.left() + fraction() * area.width(),
                               area.top() + fraction() * area.height());
            qreal nearest = std::numeric_limits<qreal>::max();
            for (const QPointF& point : points)
                nearest = std::min(nearest, QPointF::dotProduct(spot - point, spot - point));
            if (nearest > bestDistance)
                std::tie(best, bestDistance) = std::pair(spot, nearest);
        }
        points += best;
    }
    return points;
}

// Dots of one size, which lie the closer the darker the tone, from dark at the left to light at the right.
void stochastic(Canvas& canvas)
{
    constexpr int kDots = 420;
    sheet(canvas, kTile);
    const Points dots = evenlySpread(kTileInside, kDots);
    canvas.clipped(kTileInside, [&] {
        for (int index = 0; index < kDots; ++index) {
            const qreal across = (dots[index].x() - kTileInside.left()) / kTileInside.width();
            const qreal tone = 1 - 0.85 * across;
            if (index < tone * kDots)
                canvas.disc(dots[index], 1.5, kInk);
        }
    });
}

void inks(Canvas& canvas)
{
    const auto circle = [](QPointF centre) {
        QPainterPath shape;
        shape.addEllipse(centre * 10, 160, 160);
        return shape;
    };
    // Intersections are found on flattened curves, which stay round only when they are large.
    const QPainterPath cyan = circle({32, 23}), magenta = circle({22, 40}), yellow = circle({42, 40});
    const std::pair<QPainterPath, QColor> areas[] = {{cyan, kCyan},
                                                     {magenta, kMagenta},
                                                     {yellow, kYellow},
                                                     {cyan & magenta, QColor(0x3d, 0x3b, 0xa8)},
                                                     {cyan & yellow, kGreen},
                                                     {magenta & yellow, kRed},
                                                     {cyan & magenta & yellow, kNight}};
    canvas.placed({}, 0.1, 0, [&] {
        for (const auto& [shape, color] : areas)
            canvas.path(shape, color);
    });
}

// Two inks that overlap a little where they meet.
void trapping(Canvas& canvas)
{
    canvas.box(kTile, kCyan, kOutline);
    canvas.disc(kTile.center(), 15, kMagenta, QColor(0x3d, 0x3b, 0xa8), 4);
}

void lettered(Canvas& canvas)
{
    sheet(canvas, kSheet);
    canvas.text({32, 25}, "R", 22, kBlue);
    textLines(canvas, {19, 43, 26, 8});
}

void shiftBothWays(Canvas& canvas)
{
    sheet(canvas, kSheet);
    canvas.box({18, 18, 28, 28}, kPaleBlue);
    doubleArrow(canvas, {15, 32}, {49, 32}, kOrange);
    doubleArrow(canvas, {32, 11}, {32, 53}, kOrange);
}

Drawing shiftAlong(const QString& axis, QPointF from, QPointF to, QPointF label)
{
    return [=](Canvas& canvas) {
        sheet(canvas, kSheet);
        doubleArrow(canvas, from, to, kOrange, 3);
        canvas.text(label, axis, 12, kInk);
    };
}

void chainLink(Canvas& canvas)
{
    for (qreal top : {1, 9}) {
        QPainterPath ring;
        ring.addRoundedRect(5, top, 6, 6, 2.5, 2.5);
        canvas.path(ring, kNone, kOutline, 1.6);
    }
    canvas.line({{8, 5}, {8, 11}}, kInk, 2);
}

Picture strip(const QString& name, const Drawing& fill)
{
    return {"ColorOptions_ColorGradient_" + name + ".gif",
            [fill](Canvas& canvas) {
                fill(canvas);
                canvas.box({QPointF(), kGradientSize}, kNone, kOutline);
            },
            kGradientSize};
}

// From the slider's least value through "unchanged" to its greatest, from `top` downwards.
Drawing ramp(QColor least, QColor middle, QColor greatest, qreal top = 0)
{
    return [=](Canvas& canvas) {
        QLinearGradient gradient(0, 0, kGradientSize.width(), 0);
        gradient.setStops({{0, least}, {0.5, middle}, {1, greatest}});
        canvas.box({QPointF(0, top), kGradientSize}, gradient);
    };
}

// A light and a dark tone that drift apart.
void contrast(Canvas& canvas)
{
    ramp({136, 136, 136}, {196, 196, 196}, kWhite)(canvas);
    ramp({120, 120, 120}, {60, 60, 60}, Qt::black, kGradientSize.height() / 2.0)(canvas);
}

} // namespace

Pictures imageOptionsPictures()
{
    return {
        {"ImageOptions_AntiAliasing_Off.gif", rasterized(8, false)},
        {"ImageOptions_AntiAliasing_On.gif", rasterized(8, true)},
        // Also the default of the resolution.
        {"ImageOptions_AntiAliasing_PrnDef.gif", printer},
        // No figure here, because it serves both 300 and 600 dots to the inch.
        {"ImageOptions_Resolution_600.gif", resolution(5, "dpi")},
        {"ImageOptions_Resolution_1200.gif", resolution(8, "1200")},
        {"ImageOptions_Resolution_1800.gif", resolution(10, "1800")},
        {"ImageOptions_Halftone.gif", halftone},
        {"ImageOptions_Halftone_Line.gif", lineScreen},
        {"ImageOptions_Halftone_Stochastic.gif", stochastic},
        {"ImageOptions_Halftone_PrnDef.gif", printer},
        {"ImageOptions_Color.gif", inks},
        {"ImageOptions_Trapping.gif", trapping},
        {"ImageOptions_InvertImage_Off.gif", lettered},
        {"ImageOptions_InvertImage_Mirror.gif", mirrored(lettered)},
        {"ImageOptions_ImageShift.gif", shiftBothWays},
        {"ImageOptions_ImageShift_Value_X.gif", shiftAlong("X", {16, 40}, {48, 40}, {32, 23})},
        {"ImageOptions_ImageShift_Value_Y.gif", shiftAlong("Y", {40, 12}, {40, 52}, {25, 32})},
        {"ImageOptions_Link.gif", chainLink, {16, 16}},

        strip("Lightness", ramp(Qt::black, {128, 128, 128}, kWhite)),
        strip("Contrast", contrast),
        strip("Saturation", ramp({140, 140, 140}, {196, 96, 86}, {255, 32, 16})),
        strip("CyanRed", ramp(kCyan, kWhite, kRed)),
        strip("MagentaGreen", ramp(kMagenta, kWhite, kGreen)),
        strip("YellowBlue", ramp(kYellow, kWhite, kBlue)),
    };
}

} // namespace corvane::pictures
