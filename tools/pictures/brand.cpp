// The About window's background, and the printer with each of its finishers.
#include "shapes.h"

namespace corvane::pictures {
namespace {

constexpr QSize kAboutSize{480, 300};
constexpr QSize kDeviceSize{160, 96};

// The window's white texts lie on the dark part.
void about(Canvas& canvas)
{
    constexpr qreal kDarkTop = 135;
    canvas.box({QPointF(), kAboutSize}, kWhite);
    // The rectangle keeps the full window height, so it runs from 135 to 435 and the image's edge
    // cuts it off at 300.
    canvas.box({QPointF(0, kDarkTop), kAboutSize}, kNight);
    canvas.box({0, kDarkTop - 4, kAboutSize.width(), 4}, kBlue);

    // The emblem is a strip of paper folded into a C.
    canvas.placed({92, 34}, 1, 0, [&] {
        // Neighbouring pieces share their slanted edges exactly, from {0, 18} to {18, 0} and from
        // {0, 46} to {18, 64}; move a corner in both or a gap opens.
        canvas.polygon({{0, 18}, {18, 0}, {18, 64}, {0, 46}}, kNight);
        canvas.polygon({{18, 0}, {62, 0}, {44, 18}, {0, 18}}, kBlue);
        canvas.polygon({{0, 46}, {44, 46}, {62, 64}, {18, 64}}, kOrange);
    });
    canvas.text({281, 66}, "Corvane", 38, kNight);
}

enum class Finisher { CatchTray, Adapter, Stacker, StaplerStacker };

// The wheels are centred 2 below the box with radius 2.5, so a cabinet takes up 4.5 units under
// `rect`: the printer's, ending at 86, reaches 90.5 of the 96 available.
void cabinet(Canvas& canvas, const QRectF& rect, QColor color = kWhite)
{
    canvas.box(rect, color, kOutline, 2);
    for (qreal x : {rect.left() + 5, rect.right() - 5})
        canvas.disc({x, rect.bottom() + 2}, 2.5, kInk);
}

void outputTray(Canvas& canvas, QPointF root)
{
    canvas.line({root, root + QPointF(20, -6)}, kInk, 3);
}

Drawing device(Finisher finisher)
{
    return [finisher](Canvas& canvas) {
        canvas.box({20, 10, 24, 16}, kPaleBlue, kInk, 2);
        canvas.box({30, 26, 4, 4}, kInk);
        cabinet(canvas, {8, 30, 76, 56});
        canvas.box({9, 37, 74, 5}, kBlue);
        for (qreal top : {48, 60, 72}) {
            canvas.box({14, top, 64, 10}, kShade, kOutline);
            canvas.box({39, top + 3, 14, 2}, kInk);
        }
        if (finisher == Finisher::CatchTray) {
            outputTray(canvas, {85, 50});
            return;
        }
        const bool stacker = finisher != Finisher::Adapter;
        // The unit starts at 83, one unit inside the printer's right side at 84, so that their
        // outlines coincide, and ends at 86 like the printer, so that the wheels stand level.
        const QRectF unit(83, 34, stacker ? 48 : 22, 52);
        // Trays come before the unit, whose box then covers the rounded ends of their lines.
        outputTray(canvas, {unit.right(), 44});
        if (stacker)
            outputTray(canvas, {unit.right(), 72});
        cabinet(canvas, unit, kShade);
        if (stacker)
            stack(canvas, {92, 76, 30, 4}, 6, {0, -3});
        else
            arrow(canvas, {88, 60}, {101, 60}, kOrange);
        if (finisher == Finisher::StaplerStacker)
            canvas.line({{100, 50}, {100, 44}, {114, 44}, {114, 50}}, kOrange, 2);
    };
}

} // namespace

Pictures brandPictures()
{
    return {
        {"Brand_About.png", about, kAboutSize},
        {"CL M40 Standard.gif", device(Finisher::CatchTray), kDeviceSize},
        {"CL M40 YFA.gif", device(Finisher::Adapter), kDeviceSize},
        {"CL M40 HCS.gif", device(Finisher::Stacker), kDeviceSize},
        {"CL M40 HCSS.gif", device(Finisher::StaplerStacker), kDeviceSize},
    };
}

} // namespace corvane::pictures
