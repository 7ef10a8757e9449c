// The pictures of the Accounting plug-in.
#include "shapes.h"

namespace corvane::pictures {
namespace {

// The stroke reaches 5.5 units to either side of the origin, so the glyph stays centred wherever
// its origin is placed.
void minusGlyph(Canvas& canvas, QColor color)
{
    canvas.line({{-5.5, 0}, {5.5, 0}}, color, 3);
}

Drawing calculator(bool on)
{
    return [on](Canvas& canvas) {
        canvas.box(kSheet, on ? kInk : kFaint, kNone, 4);
        canvas.box({17, 11, 30, 13}, on ? kPaleBlue : kShade, kNone, 1);
        if (on)
            canvas.text({35, 17.5}, "123", 8, kNight);
        // The keys step by 11 across and 9 down, which leaves gaps of 3 both ways; the columns run
        // from 17 to 47, flush with the display above.
        for (qreal y : {28, 37, 46}) {
            for (qreal x : {17, 28, 39})
                canvas.box({x, y, 8, 6}, kWhite, kNone, 1);
        }
        badge(canvas, on ? checkGlyph : minusGlyph, on ? kGreen : kOutline);
    };
}

} // namespace

Pictures accountingPictures()
{
    return {
        {"Accounting-On.gif", calculator(true)},
        {"Accounting-Off.gif", calculator(false)},
        {"ErrorIcon.gif",
         [](Canvas& canvas) {
             badge(canvas, exclamationGlyph, kRed, {32, 32}, 26);
         }},
    };
}

} // namespace corvane::pictures
