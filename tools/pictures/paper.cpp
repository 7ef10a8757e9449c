// Papers: a base for each kind and colour, and the overlays for holes and types.
//
// Layers keep out of each other's way: holes have the left margin, "reloaded" the top right corner, the
// weight the bottom right corner and the type the rest.
#include "shapes.h"

namespace corvane::pictures {
namespace {

// Doubles as the mark of see-through paper: showThrough compares against this exact value, so a
// darkened shade of it gets no chequerboard.
constexpr QColor kClear{0xe4, 0xf1, 0xf7};
constexpr QRectF kEnvelope{4, 15, 56, 36};

struct PaperColor {
    const char* name;
    QColor color;
};

// The names become part of the file names, and customColorSetup picks colours by position, so
// reordering the first entries changes that picture.
constexpr PaperColor kPaperColors[] = {
    {"White", kWhite},
    {"Blue", {0xa4, 0xcb, 0xf4}},
    {"Yellow", {0xff, 0xf0, 0x7d}},
    {"Green", {0xac, 0xdf, 0xa8}},
    {"Pink", {0xfa, 0xc0, 0xd7}},
    {"Clear", kClear},
    {"Buff", {0xec, 0xd5, 0xa7}},
    {"Goldenrod", {0xec, 0xbb, 0x3f}},
    {"Red", {0xec, 0x68, 0x60}},
    {"Ivory", {0xff, 0xfa, 0xdf}},
    {"Gray", {0xc2, 0xc5, 0xc9}},
    {"Orange", {0xfb, 0xa2, 0x52}},
};

// The chequerboard that commonly means "see-through".
void showThrough(Canvas& canvas, const QRectF& rect, QColor paper)
{
    if (paper != kClear)
        return;
    constexpr int kSquare = 5;
    // Squares at the right and bottom may stick out of the rectangle, hence the clip. With a width
    // of 29, the last square of an odd row runs from 25 to 30 and loses one unit.
    canvas.clipped(rect, [&] {
        for (int row = 0; row * kSquare < rect.height(); ++row) {
            // Odd rows start one column in, and every second column is skipped, which makes the
            // chequered pattern.
            for (int column = row % 2; column * kSquare < rect.width(); column += 2)
                canvas.box({rect.topLeft() + QPointF(column, row) * kSquare, QSizeF(kSquare, kSquare)},
                           kClear.darker(110));
        }
    });
}

void plain(Canvas& canvas, QColor paper)
{
    dogEaredSheet(canvas, kSheet, paper);
    // Two rectangles leave out the folded corner, which takes x 42.5 to 51.5 and y 6.5 to 15.5.
    // The upper one is 10 high, exactly two rows of squares, so the pattern runs on across the
    // seam at y 17.
    showThrough(canvas, {13, 7, 29, 10}, paper);
    showThrough(canvas, {13, 17, 38, 40}, paper);
}

void envelope(Canvas& canvas, QColor paper)
{
    sheet(canvas, kEnvelope, paper);
    showThrough(canvas, kEnvelope.adjusted(1, 1, -1, -1), paper);
    // The two seams stop at y 31, just under the edge of the flap. The flap is drawn after them
    // and hides their ends.
    canvas.line({{4.5, 50.5}, {25, 31}}, paper.darker(135));
    canvas.line({{59.5, 50.5}, {39, 31}}, paper.darker(135));
    canvas.polygon({{4.5, 15.5}, {59.5, 15.5}, {32, 37}}, paper.darker(105), kOutline);
}

void tabSheet(Canvas& canvas, QColor paper, qreal tabTop, qreal tabBottom)
{
    // The body is 4 units narrower than an ordinary sheet and ends at x 48.5, which makes room for
    // the tab to reach 55.5.
    const QRectF body = kSheet.adjusted(0.5, 0.5, -3.5, -0.5);
    const qreal edge = body.right();
    // Body and tab form one outline, clockwise from the top left, so no line separates them. The
    // tab's corners are slanted by 3 units, so it has to be more than 6 high.
    canvas.polygon({body.topLeft(),
                    body.topRight(),
                    {edge, tabTop},
                    {edge + 7, tabTop + 3},
                    {edge + 7, tabBottom - 3},
                    {edge, tabBottom},
                    body.bottomRight(),
                    body.bottomLeft()},
                   paper, kOutline);
    showThrough(canvas, body.adjusted(0.5, 0.5, -0.5, -0.5), paper);
}

void fullCutTab(Canvas& canvas, QColor paper)
{
    tabSheet(canvas, paper, 8.5, 55.5);
    // The dashes stand at x 48.5, the right edge of the body in tabSheet, and have to move with
    // it.
    canvas.dashes({48.5, 11}, {48.5, 54}, paper.darker(150));
}

void preCutTab(Canvas& canvas, QColor paper)
{
    // The three bodies coincide, so the last sheet hides the others except for their tabs. Drawing
    // from the back, darkest first, lets each nearer tab overlap the one below it by half a unit.
    tabSheet(canvas, paper.darker(120), 39.5, 55.5);
    tabSheet(canvas, paper.darker(110), 24, 40);
    tabSheet(canvas, paper, 8.5, 24.5);
}

void reloaded(Canvas& canvas, QColor paper)
{
    plain(canvas, paper);
    // The badge lies over the folded corner. The arrow's own colour comes from badge, which passes
    // white; orange is for the disc.
    badge(
        canvas, [](Canvas& c, QColor color) { curvedArrow(c, {}, 5.5, 10, -255, color); }, kOrange, {49, 13},
        10);
}

// A function pointer, not a closure, so that the table of kinds can be constexpr. Each function
// must therefore take its paper colour as an argument.
struct PaperKind {
    const char* name;
    void (*draw)(Canvas&, QColor);
};

constexpr PaperKind kPaperKinds[] = {{"Plain", plain},
                                     {"Envelope", envelope},
                                     {"FullCutTab", fullCutTab},
                                     {"Pre-CutTab", preCutTab},
                                     {"Reloaded", reloaded}};

Drawing holes(qreal x, const QList<qreal>& ys)
{
    return [=](Canvas& canvas) {
        // At x 17.5 the holes reach to 20, left of the other overlays, the nearest of which starts
        // at about 21.5.
        for (qreal y : ys)
            hole(canvas, {x, y}, 2.5);
    };
}

// A weight from a pair of scales.
void heavy(Canvas& canvas)
{
    canvas.box({45, 37, 8, 4}, kInk, kNone, 1);
    canvas.box({47, 40, 4, 4}, kInk);
    canvas.polygon({{41, 43}, {57, 43}, {60, 61}, {38, 61}}, kInk);
    canvas.text({49, 50}, "g", 9, kWhite);
}

void gloss(Canvas& canvas)
{
    const auto sparkle = [&](QPointF centre, qreal reach) {
        // The star starts at its top tip. Each curve uses the centre as its control point, which
        // pulls the sides inwards, and the last of the four returns to the top to close the shape.
        QPainterPath star(centre + QPointF(0, -reach));
        for (QPointF tip : {QPointF(reach, 0), QPointF(0, reach), QPointF(-reach, 0), QPointF(0, -reach)})
            star.quadTo(centre, centre + tip);
        canvas.path(star, kWhite, kBlue, 1.2);
    };
    sparkle({33.5, 27.5}, 11);
    sparkle({27.5, 44.5}, 6);
}

void labels(Canvas& canvas)
{
    for (qreal y : {18, 28, 38, 48}) {
        for (qreal x : {22, 36})
            canvas.box({x, y - 1, 12, 8}, kWhite, kInk, 1.5);
    }
}

void recycled(Canvas& canvas)
{
    const QPointF centre(35, 34);
    canvas.disc(centre, 13, kGreen);
    // The arrows start 120 degrees apart but sweep only 58, because a head of length 5 at radius
    // 7.5 takes up some 38 degrees more. The rest is the gap before the next arrow.
    for (qreal start : {100, 220, 340})
        curvedArrow(canvas, centre, 7.5, start, -58, kWhite);
}

void prePrinted(Canvas& canvas)
{
    canvas.box({22, 18, 26, 6}, kInk);
    // Rows and columns overlap by one unit, so neighbouring cells share a line and the table has
    // no double borders.
    for (qreal y : {23, 32, 41}) {
        canvas.box({22, y, 10, 10}, kNone, kInk);
        canvas.box({31, y, 17, 10}, kNone, kInk);
    }
}

void letterhead(Canvas& canvas)
{
    canvas.disc({26, 15}, 4, kInk);
    canvas.box({32, 12, 8, 2}, kInk);
    canvas.box({32, 16, 6, 2}, kInk);
    canvas.box({22, 22, 26, 1}, kInk);
    canvas.box({22, 51, 26, 1}, kInk);
}

void ordered(Canvas& canvas)
{
    const QColor colors[] = {kWhite, kPaleAmber, kPaleBlue};
    for (int index = 0; index < 3; ++index) {
        const QRectF card(22 + 6 * index, 13 + 13 * index, 13, 15);
        canvas.box(card, colors[index], kInk);
        canvas.text(card.center(), QString::number(index + 1), 8, kInk);
    }
}

void rough(Canvas& canvas)
{
    for (int y = 22; y <= 50; y += 7) {
        Points ridge;
        // Nine points from x 23 to 47 alternate 1.5 below and above the line, giving a zigzag.
        for (int step = 0; step <= 8; ++step)
            ridge.append(QPointF(23 + 3 * step, y + (step % 2 ? -1.5 : 1.5)));
        canvas.line(ridge, kInk, 1.2);
    }
}

void archival(Canvas& canvas)
{
    canvas.box({24, 24, 20, 16}, kWhite, kInk);
    canvas.box({22, 19, 24, 6}, kInk);
    canvas.box({30, 29, 8, 2}, kInk);
}

Drawing tag(const QString& text)
{
    return [text](Canvas& canvas) {
        canvas.box({23, 24, 24, 18}, kInk, kNone, 3);
        canvas.text({35, 33}, text, 10, kWhite);
    };
}

Drawing both(Drawing under, Drawing over)
{
    // Takes over both drawings and runs them in order, so the second covers the first where they
    // meet. For labels this puts the weight on top of the lower right ones.
    return [first = std::move(under), second = std::move(over)](Canvas& canvas) {
        first(canvas);
        second(canvas);
    };
}

void orderedSetup(Canvas& canvas)
{
    const QColor colors[] = {kWhite, kPaleAmber, kPaleBlue};
    // Drawn from the back, so that sheet 1 ends up in front. Each sheet behind shows a strip 12
    // wide at its right, and the numeral, 6.5 in from the right edge, sits near the middle of that
    // strip.
    for (int index = 2; index >= 0; --index) {
        const QRectF rect(6 + 12 * index, 22 - 9 * index, 29, 38);
        sheet(canvas, rect, colors[index]);
        canvas.text(rect.topRight() + QPointF(-6.5, 8), QString::number(index + 1), 8, kInk);
    }
}

void customColorSetup(Canvas& canvas)
{
    int depth = 3;
    // Positions in kPaperColors, from back to front: green, blue, yellow, pink. Depth falls from 3
    // to 0 along with them, so the list needs four entries for the last sheet to land at the front
    // position.
    for (int index : {3, 1, 2, 4}) {
        sheet(canvas, QRectF(6, 20, 30, 39).translated(QPointF(6, -5) * depth), kPaperColors[index].color);
        --depth;
    }
    badge(canvas, pencilGlyph);
}

void customTypeSetup(Canvas& canvas)
{
    plain(canvas, kWhite);
    canvas.text({31, 30}, "Abc", 10, kInk);
    badge(canvas, pencilGlyph);
}

} // namespace

Pictures paperPictures()
{
    // The first name has an underscore before the colour, where the loop below makes
    // Paper_Pre-CutTab-White.gif with a hyphen. Both files are written, with the same picture.
    Pictures pictures{
        {"Paper_Pre-CutTab_White.gif", [](Canvas& canvas) { preCutTab(canvas, kWhite); }},
        {"Paper_Setup_OrderedStock.gif", orderedSetup},
        {"Paper_Setup_CustomColor.gif", customColorSetup},
        {"Paper_Setup_CustomType.gif", customTypeSetup},
    };
    for (const PaperKind& kind : kPaperKinds) {
        // Five kinds in twelve colours make 60 bases. The closure copies the kind and the colour,
        // so it does not depend on the loop variables.
        for (const PaperColor& paper : kPaperColors)
            pictures.push_back({QString("Paper_%1-%2.gif").arg(kind.name, paper.name),
                                [=](Canvas& canvas) { kind.draw(canvas, paper.color); }});
    }

    // The reloaded overlays always lie on the reloaded base, which carries that sign itself. Lightweight
    // gloss has no sign of weight, because it also marks a transparency.
    std::vector<std::pair<QString, Drawing>> overlays{
        {"HolePunched", holes(17.5, {15.5, 31.5, 47.5})},
        {"HolePunchedEnvelope", holes(9.5, {26.5, 33.5, 40.5})},
        {"Recycled", recycled},
        {"Labels", labels},
        {"LablesHeavyweight", both(labels, heavy)},
        {"Pre-Printed", prePrinted},
        {"Letterhead", letterhead},
        {"OrderedStock", ordered},
        {"RoughSurface", rough},
        {"Archival", archival},
        {"Other", tag("?")},
        {"Heavyweight", heavy},
        {"HeavyweightReloaded", heavy},
        {"LightweightGloss", gloss},
        {"LightweightGlossReloaded", gloss},
        {"HeavyweightGloss", both(gloss, heavy)},
        {"HeavyweightGlossReloaded", both(gloss, heavy)},
    };
    for (int number = 1; number <= 7; ++number)
        overlays.emplace_back(QString("Custom%1").arg(number), tag(QString("C%1").arg(number)));
    // Overlays carry Backdrop::AnyPaper, unlike the bases above, since they are meant to lie on
    // paper of differing colours.
    for (const auto& [name, draw] : overlays)
        pictures.push_back({"Paper_Overlay-" + name + ".gif", draw, kOrdinarySize, Backdrop::AnyPaper});
    return pictures;
}

} // namespace corvane::pictures
