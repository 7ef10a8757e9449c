// The small icons of buttons and list rows, each drawn on the pixel grid of its own size.
#include "shapes.h"

namespace corvane::pictures {
namespace {

constexpr QSize kSmall{16, 16}, kTool{20, 20}, kLarge{32, 32};

// Placed for the 32-unit icons, and called last by them so that the sign lies over the sheets.
void addSign(Canvas& canvas)
{
    badge(canvas, plusGlyph, kGreen, {24, 24}, 7.5);
}

void addCovers(Canvas& canvas)
{
    // Painted from back to front: the rear cover, the pages, then the front cover with its white
    // field.
    sheet(canvas, {9, 1, 18, 23}, kBlue);
    stack(canvas, {5, 5, 18, 23}, 2, {2, -2});
    sheet(canvas, {2, 7, 18, 23}, kBlue);
    canvas.box({6, 12, 10, 4}, kWhite);
    addSign(canvas);
}

void addInserts(Canvas& canvas)
{
    sheet(canvas, {12, 6, 17, 22});
    sheet(canvas, {7, 1, 17, 22}, kAmber);
    sheet(canvas, {2, 9, 17, 22});
    textLines(canvas, {5, 14, 11, 13});
    addSign(canvas);
}

void addExceptions(Canvas& canvas)
{
    sheet(canvas, {9, 1, 19, 25});
    sheet(canvas, {3, 5, 20, 26}, kPaleAmber);
    photo(canvas, {6, 8, 14, 11});
    textLines(canvas, {6, 21, 10, 7}, kOutline);
    addSign(canvas);
}

Drawing tool(Glyph glyph, QColor color)
{
    // The lambda owns the glyph because it runs after `tool` has returned. Glyphs are drawn around
    // the origin, hence the shift to the middle of the 20-unit icon.
    return [sign = std::move(glyph), color](Canvas& canvas) {
        canvas.placed({10, 10}, 1.2, 0, [&] { sign(canvas, color); });
    };
}

void deleteAll(Canvas& canvas)
{
    // Only the first bar gets the full 16 units; those at 7 and 12 stop at x = 8 to leave room for
    // the cross.
    for (qreal y : {2, 7, 12})
        canvas.box({1, y, y < 7 ? 16.0 : 7.0, 3}, kOutline);
    canvas.placed({14, 13}, 0.9, 0, [&] { crossGlyph(canvas, kRed); });
}

void undo(Canvas& canvas)
{
    // The three strokes must meet: the arrow starts at {12, 7}, where the arc begins, and the
    // clockwise half turn ends at {12, 17}, where the last line sets out.
    arrow(canvas, {12, 7}, {2, 7}, kBlue);
    canvas.arc({12, 12}, 5, 90, -180, kBlue, 2);
    canvas.line({{12, 17}, {7, 17}}, kBlue, 2);
}

Drawing move(qreal fromY, qreal toY)
{
    return [=](Canvas& canvas) { arrow(canvas, {10, fromY}, {10, toY}, kBlue, 4); };
}

// Since y grows downwards, a tip smaller than the base points up: 10.5 and 5.5 give the upward
// icon.
Drawing chevron(qreal baseY, qreal tipY)
{
    return [=](Canvas& canvas) { canvas.line({{3.5, baseY}, {8, tipY}, {12.5, baseY}}, kInk, 2); };
}

void refresh(Canvas& canvas)
{
    curvedArrow(canvas, {8, 8.5}, 5.2, -10, -255, kBlue, 1.8);
}

void inUse(Canvas& canvas)
{
    badge(canvas, checkGlyph, kGreen, {8, 8}, 7);
}

void unsupported(Canvas& canvas)
{
    canvas.polygon({{8, 1}, {15.2, 14.5}, {0.8, 14.5}}, kAmber, kAmber.darker(120));
    // Whole coordinates keep these bars sharp, and the gap from 10 to 11 parts stroke and dot.
    canvas.box({7, 5, 2, 5}, kNight);
    canvas.box({7, 11, 2, 2}, kNight);
}

void information(Canvas& canvas)
{
    canvas.disc({8, 8}, 7, kBlue);
    canvas.box({7, 4, 2, 2}, kWhite);
    canvas.box({7, 7, 2, 5}, kWhite);
}

} // namespace

Pictures buttonPictures()
{
    // The blank icon gets a lambda that draws nothing, since calling an empty `std::function`
    // would throw.
    return {
        {"ButtonGraphic_AddCovers.icns", addCovers, kLarge},
        {"ButtonGraphic_AddInserts.icns", addInserts, kLarge},
        {"ButtonGraphic_AddExceptions.icns", addExceptions, kLarge},
        {"ButtonGraphic_Edit.icns", tool(pencilGlyph, kInk), kTool},
        {"ButtonGraphic_Delete.icns", tool(crossGlyph, kRed), kTool},
        {"ButtonGraphic_DeleteAll.icns", deleteAll, kTool},
        {"ButtonGraphic_Undo.icns", undo, kTool},
        {"ButtonGraphic_Move_Up.icns", move(16, 2), kTool},
        {"ButtonGraphic_Move_Down.icns", move(4, 18), kTool},

        {"ButtonGraphic_MacUp.png", chevron(10.5, 5.5), kSmall},
        {"ButtonGraphic_MacDown.png", chevron(5.5, 10.5), kSmall},
        {"ButtonGraphic_Refresh.gif", refresh, kSmall},

        {"NamedPaper_InUse.icns", inUse, kSmall},
        {"NamedPaper_InUse.gif", inUse, kSmall},
        {"NamedPaper_Unsupported.icns", unsupported, kSmall},
        {"NamedPaper_Unsupported.gif", unsupported, kSmall},
        {"NamedPaper_Info.icns", information, kSmall},
        {"NamedPaper_Blank.icns", [](Canvas&) {}, kSmall},
    };
}

} // namespace corvane::pictures
