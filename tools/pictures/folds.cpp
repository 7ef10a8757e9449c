// Folded sheets and booklets.
//
// The fold dialog's rows are only 54 pixels apart, so its pictures stay between y = 6 and y = 58.
#include "shapes.h"

#include <cmath>

namespace corvane::pictures {
namespace {

// The previews and the pad are drawn for this size and centred on (48, 48).
constexpr QSize kPreviewSize{96, 96};

// One panel of a sheet that stands on its edge, given by the ends of its top edge.
struct Panel {
    // `left` must have the smaller x, because drawPanel divides by the horizontal distance and
    // uses it as the width of the face.
    QPointF left;
    QPointF right;
    enum Face { Blank, Shaded, Printed } face;
};

// Draws the panel, then `contents` in the panel's own slanted frame.
void drawPanel(Canvas& canvas, const Panel& panel, qreal height,
               const std::function<void(QRectF)>& contents = {})
{
    const QPointF down(0, height);
    const QColor fill = panel.face == Panel::Printed  ? kPaleBlue
                        : panel.face == Panel::Shaded ? kShade
                                                      : kWhite;
    canvas.polygon({panel.left, panel.right, panel.right + down, panel.left + down}, fill, kOutline);
    const QPointF top = panel.right - panel.left;
    // The matrix only shears vertically, so upright edges stay upright while x moves a point along
    // the slanted top. For a panel from (13.5, 7.5) to (35.5, 18.5) the slope is 11 / 22 = 0.5,
    // and (10, 0) in the frame lands at (23, 12). The half pixel puts the frame's origin on a
    // whole pixel, since corners are given at pixel centres.
    canvas.transformed({1, top.y() / top.x(), 0, 1, panel.left.x() - 0.5, panel.left.y() - 0.5}, [&] {
        const QRectF face(0, 0, top.x() + 1, height + 1);
        if (panel.face == Panel::Printed)
            textLines(canvas, face.adjusted(4, 7, -4, -5), kBlue);
        if (contents)
            contents(face);
    });
}

// Panels are listed from back to front.
Drawing folded(const std::vector<Panel>& panels)
{
    // The panels are captured by value because the drawing runs after this function has returned.
    // At a height of 38 the lowest top edge, at 18.5, ends at 56.5, still above the limit of 58.
    return [panels](Canvas& canvas) {
        for (const Panel& panel : panels)
            drawPanel(canvas, panel, 38);
    };
}

Drawing biFold(Panel::Face inside, Panel::Face outside)
{
    // Both panels start at the same fold on the left. The front one spans 22 pixels instead of 38
    // and drops by 11, which makes it seem to swing towards the viewer.
    return folded({{{13.5, 7.5}, {51.5, 7.5}, inside}, {{13.5, 7.5}, {35.5, 18.5}, outside}});
}

// The last panel is tucked in and the first is about to close over it.
Drawing cFold(Panel::Face inside, Panel::Face outside)
{
    // Neighbouring panels repeat the same point at a fold: (23.5, 7.5) on the left and (56.5, 7.5)
    // on the right. Move both copies together, or the sheet comes apart.
    return folded({{{23.5, 7.5}, {56.5, 7.5}, inside},
                   {{6.5, 18.5}, {23.5, 7.5}, inside},
                   {{37.5, 16.5}, {56.5, 7.5}, outside}});
}

Drawing zFold(Panel::Face inside, Panel::Face outside)
{
    // The middle panel meets the back one at (42.5, 7.5) and the front one at (26.5, 16.5). It is
    // shaded whatever the arguments are, so only the outer two panels show a chosen face.
    return folded({{{6.5, 7.5}, {42.5, 7.5}, inside},
                   {{26.5, 16.5}, {42.5, 7.5}, Panel::Shaded},
                   {{26.5, 16.5}, {57.5, 18.5}, outside}});
}

// The tri-fold dialog lays its pictures over the plain set, which must not show from behind.
Drawing covering(Drawing drawing)
{
    return [draw = std::move(drawing)](Canvas& canvas) {
        // The box has to be painted first, or it would hide the drawing as well.
        canvas.box({8, 2, 50, 60}, kWindow);
        draw(canvas);
    };
}

// Bits to be combined with |, which is why the functions take an int. Outlined has an effect only
// together with LaidOut.
enum BookletTrait { Folded = 1, Stapled = 2, LaidOut = 4, Outlined = 8 };

// An open booklet, or the flat sheet of one that is laid out but not folded.
void booklet(Canvas& canvas, const QRectF& area, int traits)
{
    // How far the spine lies below the outer corners. An area 48 high gives round(6.86) = 7.
    const qreal sag = traits & Folded ? std::round(area.height() / 7) : 0;
    const qreal leafPitch = traits & Folded ? 2 : 0;
    // What is left for a page once the sag, the two leaves showing below and the outline are taken
    // off: 48 - 7 - 4 - 1 = 36 for the small folded booklet. Its lowest leaf then ends at 8 + 7 +
    // 0.5 + 4 + 36 = 55.5, just inside the area's bottom at 56.
    const qreal height = area.height() - sag - 2 * leafPitch - 1;
    const qreal spineX = std::floor(area.center().x()) + 0.5;
    const qreal reach = std::floor(area.width() / 2) - 1;
    const QPointF spine(spineX, area.top() + sag + 0.5);

    const auto contents = [&](const QString& number) {
        // The number is copied because the parameter is gone once the outer lambda returns. Canvas
        // and traits stay references, so the result must not outlive this call.
        return [&, number](const QRectF& face) {
            const qreal margin = std::round(face.width() / 7);
            const QRectF frame = face.adjusted(margin, margin, -margin, -margin);
            // Without a layout the page gets plain text lines, and the early return skips both
            // number and frame.
            if (!(traits & LaidOut)) {
                textLines(canvas, frame.adjusted(1, 3, -1, 0));
                return;
            }
            canvas.text(frame.center(), number, std::round(face.width() / 2.4), kBlue);
            if (traits & Outlined)
                canvas.box(frame, kNone, kNight);
        };
    };
    // Leaves go from back to front, so the nearest pair covers all but the edges of those behind.
    // Leaf 2 lies 4 pixels lower and reaches 4 pixels further out than leaf 0. A flat sheet draws
    // leaf 0 alone, at full reach because its pitch is 0.
    for (int leaf = traits & Folded ? 2 : 0; leaf >= 0; --leaf) {
        const QPointF root = spine + QPointF(0, leaf * leafPitch);
        const qreal width = reach - (2 - leaf) * leafPitch;
        // The outer corner comes first on the left page and the spine first on the right one,
        // which keeps each panel running from left to right.
        drawPanel(canvas, {root + QPointF(-width, -sag), root, Panel::Blank}, height, contents("2"));
        drawPanel(canvas, {root, root + QPointF(width, -sag), Panel::Blank}, height, contents("3"));
    }
    if (traits & Stapled) {
        // Staples come after all leaves, or the pages would cover them. With a height of 36 they
        // sit 9 and 27 pixels below the top of the spine.
        for (qreal place : {0.25, 0.75})
            staple(canvas, spine + QPointF(0, height * place), 90, height / 4);
    }
}

Drawing smallBooklet(int traits)
{
    return [traits](Canvas& canvas) {
        // Sag and leaves use up 11 pixels of height, so the folded area is 8 taller and its pages
        // come out at 36 against 39 for the flat sheet. Both areas are centred on y = 32.
        booklet(canvas, traits & Folded ? QRectF(2, 8, 60, 48) : QRectF(2, 12, 60, 40), traits);
    };
}

Drawing bookletPreview(int traits)
{
    return [traits](Canvas& canvas) {
        booklet(canvas, traits & Folded ? QRectF(3, 13, 90, 70) : QRectF(3, 18, 90, 60), traits);
    };
}

// A booklet seen from its head, with the spine pressed flat.
void squareFold(Canvas& canvas)
{
    for (int leaf = 0; leaf < 4; ++leaf) {
        // Each leaf lies 3 pixels inside the one before: the spine moves from 21.5 to 30.5 and the
        // half height shrinks from 11.5 to 2.5. The outermost must come first, since its white
        // fill would cover the others.
        const qreal spine = 21.5 + 3 * leaf, half = 11.5 - 3 * leaf;
        const Points edge{{59.5, 32 - half}, {spine, 32 - half}, {spine, 32 + half}, {59.5, 32 + half}};
        canvas.polygon(edge, kWhite);
        // Stroked as a line and not as the polygon's outline, so that the side at x = 59.5 stays
        // open.
        canvas.line(edge, kOutline);
    }
    canvas.box({18, 19, 4, 26}, kOrange);
    arrow(canvas, {4, 32}, {16, 32}, kOrange, 3);
    arrow(canvas, {29, 8}, {29, 19}, kInk);
    arrow(canvas, {29, 56}, {29, 45}, kInk);
}

void scissors(Canvas& canvas, QPointF pivot)
{
    // The two halves are one shape turned 24 degrees either way about the pivot, with the blade
    // above it and the ring for the fingers below.
    for (qreal degrees : {-24, 24}) {
        canvas.placed(pivot, 1, degrees, [&] {
            canvas.polygon({{0, -13}, {1.6, 0}, {0.8, 6}, {-0.8, 6}, {-1.6, 0}}, kInk);
            canvas.disc({0, 9}, 3, kNone, kInk, 1.8);
        });
    }
}

void trim(Canvas& canvas)
{
    stack(canvas, {8, 8, 42, 46}, 3, {3, 0});
    canvas.box({8, 8, 3, 46}, kOutline);
    canvas.box({45, 9, 4, 44}, kPaleAmber);
    textLines(canvas, {16, 16, 21, 30});
    // The cut runs along the left edge of the amber strip and stops at 42, just above the pivot at
    // 45, where the scissors take over.
    canvas.dashes({44.5, 6}, {44.5, 42}, kOrange);
    scissors(canvas, {44.5, 45});
}

void gutter(Canvas& canvas)
{
    sheet(canvas, {2, 12, 60, 40});
    // The strip reaches 10 pixels to either side of the fold at x = 32, and the arrow below uses
    // the same ends, 22 and 42. The text blocks end at 20 and start at 44 to stay clear of it.
    canvas.box({22, 13, 20, 38}, kPaleAmber);
    canvas.dashes({32, 13}, {32, 51}, kOutline);
    textLines(canvas, {7, 19, 13, 28});
    textLines(canvas, {44, 19, 13, 28});
    doubleArrow(canvas, {22, 32}, {42, 32}, kOrange);
}

// Nested sheets seen from the head: each inner one sticks out further.
void creep(Canvas& canvas)
{
    for (int leaf = 0; leaf < 4; ++leaf) {
        // From the outermost sheet to the innermost, `half` falls from 14 to 2 and `end` grows
        // from 39 to 57.
        const qreal half = 14 - 4 * leaf, bend = 20, end = 39 + 6 * leaf;
        QPainterPath edge({end, 25 - half});
        // The arc starts at the top and sweeps through the left to the bottom. arcTo itself adds
        // the straight upper edge from the starting point.
        edge.arcTo(bend - half, 25 - half, 2 * half, 2 * half, 90, 180);
        edge.lineTo(end, 25 + half);
        canvas.path(edge, kNone, kOutline, 2);
    }
    // The guides mark the ends of the outermost and innermost sheets, so they must follow any
    // change to `end` in the loop.
    canvas.dashes({39.5, 41}, {39.5, 58}, kInk);
    canvas.dashes({57.5, 29}, {57.5, 58}, kInk);
    doubleArrow(canvas, {40, 51}, {57, 51}, kOrange);
}

// A thick pile glued along its head, with a card at the back.
void pad(Canvas& canvas)
{
    const QRectF front(16, 18, 52, 70);
    const QPointF step(2, -2);
    sheet(canvas, front.translated(step * 6), kAmber);
    stack(canvas, front, 5, step);
    // The glued head joins the front sheet's top edge to that of the card, 6 steps or (12, -12)
    // away. It is painted over the stack to hide the separate sheets.
    canvas.polygon(
        {front.topLeft(), front.topLeft() + step * 6, front.topRight() + step * 6, front.topRight()},
        kOrange.darker(125));
    canvas.box({front.topLeft(), QSizeF(front.width(), 8)}, kOrange);
    textLines(canvas, front.adjusted(9, 18, -9, -10));
}

} // namespace

Pictures foldPictures()
{
    using enum Panel::Face;
    // The suffix of each name selects the file format in writePicture.
    return {
        {"ProductionFinishing_BiFold_Inside.gif", biFold(Printed, Blank)},
        {"ProductionFinishing_BiFold_Outside.gif", biFold(Blank, Printed)},
        {"ProductionFinishing_CTri-Fold_Inside.gif", cFold(Printed, Blank)},
        {"ProductionFinishing_CTri-Fold_Outside.gif", cFold(Blank, Printed)},
        {"ProductionFinishing_ZFold_Inside.gif", zFold(Printed, Blank)},
        {"ProductionFinishing_ZFold_Outside.gif", zFold(Blank, Printed)},
        {"ProductionFinishing_C_Fold.gif", covering(cFold(Shaded, Blank))},
        {"ProductionFinishing_Z_Fold.gif", covering(zFold(Blank, Blank))},
        {"C_Fold.gif", cFold(Shaded, Blank)},
        {"Z_Fold.gif", zFold(Blank, Blank)},

        {"ProductionFinishing_Bklt_Layout.gif", smallBooklet(LaidOut)},
        {"ProductionFinishing_Bklt_Fold.gif", smallBooklet(Folded)},
        {"ProductionFinishing_Bklt_Fold_Layout.gif", smallBooklet(Folded | LaidOut)},
        {"ProductionFinishing_BKlt_Fold&Stple.gif", smallBooklet(Folded | Stapled)},
        {"ProductionFinishing_Bklt_Fold&Stpl_Layout.gif", smallBooklet(Folded | Stapled | LaidOut)},

        {"BookletCreation_None.gif",
         [](Canvas& canvas) {
             page(canvas, {21, 13, 54, 70});
         },
         kPreviewSize},
        {"BookletCreation_Fold.gif", bookletPreview(Folded), kPreviewSize},
        {"BookletCreation_Fold-Staple.gif", bookletPreview(Folded | Stapled), kPreviewSize},
        {"BookletCreation_Booklet.gif", bookletPreview(LaidOut), kPreviewSize},
        {"BookletCreation_Booklet-Outlines.gif", bookletPreview(LaidOut | Outlined), kPreviewSize},
        {"BookletCreation_Booklet-Fold.gif", bookletPreview(LaidOut | Folded), kPreviewSize},
        {"BookletCreation_Booklet-Fold-Outlines.gif", bookletPreview(LaidOut | Folded | Outlined),
         kPreviewSize},
        {"BookletCreation_Booklet-Fold-Staple.gif", bookletPreview(LaidOut | Folded | Stapled), kPreviewSize},
        {"BookletCreation_Booklet-Fold-Staple-Outlines.gif",
         bookletPreview(LaidOut | Folded | Stapled | Outlined), kPreviewSize},

        {"SquareFoldFinisher.gif", squareFold},
        {"TrimOuterEdgeFinisher.gif", trim},
        {"Booklet_Gutter.gif", gutter},
        {"Booklet_Creep.gif", creep},
        {"PadPrint_Logo.png", pad, kPreviewSize},
    };
}

} // namespace corvane::pictures
