// Covers, inserts and exception pages.
#include "shapes.h"

namespace corvane::pictures {
namespace {

constexpr QColor kCover{0x6f, 0xa8, 0xee};

// A document fanned out from front to back, one colour a sheet; the white ones are its own pages.
Drawing document(const QList<QColor>& papers)
{
    return [papers](Canvas& canvas) {
        const auto last = static_cast<int>(papers.size()) - 1;
        const QPointF step(6, -4);
        // Shifts the front sheet back by half the fan, so that the whole stays centred on (32, 32)
        // however many sheets there are. Five sheets put the front one at (5, 20) and the last at
        // (29, 4).
        const QRectF front = QRectF(17, 12, 30, 40).translated(-step * last / 2);
        // Painted from the back, so the first colour in the list ends up in front. An empty list
        // makes last -1 and draws nothing.
        for (int depth = last; depth >= 0; --depth) {
            const QRectF rect = front.translated(step * depth);
            // Text goes on a white front sheet alone: a coloured one is a cover, and the white
            // ones behind show little more than their edges.
            if (depth == 0 && papers[depth] == kWhite)
                page(canvas, rect);
            else
                sheet(canvas, rect, papers[depth]);
        }
    };
}

// The two sides of a cover next to each other.
Drawing coverSides(bool frontPrinted, bool backPrinted)
{
    return [=](Canvas& canvas) {
        const auto side = [&](qreal left, const QString& number, bool printed) {
            const QRectF rect(left, 8, 28, 38);
            sheet(canvas, rect, kPaleBlue);
            if (printed) {
                canvas.box({left + 5, 14, 18, 7}, kInk);
                textLines(canvas, {left + 5, 26, 18, 14}, kInk);
            }
            // The number stands under the middle of its side, at x 16 or 48, and is paler when
            // that side is blank.
            canvas.text({rect.center().x(), 54}, number, 8, printed ? kInk : kOutline);
        };
        side(2, "1", frontPrinted);
        side(34, "2", backPrinted);
    };
}

// An insert going in beside page 1 or after some other page.
Drawing insert(bool beforeFirstPage)
{
    return [beforeFirstPage](Canvas& canvas) {
        const auto numbered = [&](const QRectF& rect, const QString& number) {
            sheet(canvas, rect);
            // In front of page 1, the insert covers that page's left part up to x 34. Moving the
            // numeral 4 to the right, to x 45, centres it in what remains visible.
            canvas.text(rect.center() + QPointF(beforeFirstPage ? 4 : 0, 0), number, 12, kBlue);
        };
        if (beforeFirstPage) {
            sheet(canvas, {32, 19, 28, 37});
            numbered({27, 23, 28, 37}, "1");
            // Drawn last of the three sheets, so that it lies in front of page 1. The arrow starts
            // at y 44, below the insert's lower edge at 41.
            sheet(canvas, {6, 4, 28, 37}, kAmber);
            arrow(canvas, {17, 44}, {17, 60}, kOrange, 3);
        } else {
            sheet(canvas, {33, 19, 28, 37});
            // Drawn between the other two sheets, so that page n covers its lower left. The arrow
            // at x 40 runs down the part left uncovered, to the right of x 32.
            sheet(canvas, {21, 3, 28, 37}, kAmber);
            numbered({4, 24, 28, 37}, "n");
            arrow(canvas, {40, 9}, {40, 31}, kOrange, 3);
        }
    };
}

// One page among the others is printed differently.
void exceptions(Canvas& canvas)
{
    page(canvas, {3, 16, 26, 34});
    page(canvas, {35, 16, 26, 34});
    // Drawn after both neighbours and over their inner parts, which leaves 13 units of each in
    // view.
    sheet(canvas, {16, 11, 32, 44}, kPaleAmber);
    photo(canvas, {21, 17, 22, 18});
    textLines(canvas, {21, 40, 22, 8}, kOutline);
}

// The pages of the job, whose setting a page exception keeps.
void jobSetting(Canvas& canvas)
{
    // The front sheet is at the lower left and the others step up and to the right, so the text
    // below fits the front one, and the badge comes last to lie on top.
    stack(canvas, {10, 18, 30, 38}, 3, {5, -5});
    textLines(canvas, {15, 27, 20, 14});
    badge(canvas, textGlyph("="));
}

} // namespace

Pictures specialPagesPictures()
{
    // The place of a colour in a document list decides which cover it is: the first is the front
    // sheet, the last the back one.
    return {
        {"SpclPgs_CoversOptions_None.gif", document({kWhite, kWhite, kWhite})},
        {"SpclPgs_CoversOptions_FrontOnly.gif", document({kCover, kWhite, kWhite, kWhite})},
        {"SpclPgs_CoversOptions_BackOnly.gif", document({kWhite, kWhite, kWhite, kCover})},
        {"SpclPgs_CoversOptions_Same.gif", document({kCover, kWhite, kWhite, kWhite, kCover})},
        {"SpclPgs_CoversOptions_Different.gif", document({kCover, kWhite, kWhite, kWhite, kAmber})},
        {"SpclPgs_CoversPrinting-Blank.gif", coverSides(false, false)},
        {"SpclPgs_CoversPrinting-FrontSide.gif", coverSides(true, false)},
        {"SpclPgs_CoversPrinting-BackSide.gif", coverSides(false, true)},
        {"SpclPgs_CoversPrinting-BothSides.gif", coverSides(true, true)},
        {"SpclPgs_InsertsOptions-BeforePage1.gif", insert(true)},
        {"SpclPgs_InsertsOptions-AfterPage(s).gif", insert(false)},
        {"SpclPgs_Exceptions.gif", exceptions},
        {"SpclPgs_UseJobSetting.gif", jobSetting},
    };
}

} // namespace corvane::pictures
