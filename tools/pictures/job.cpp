// The job as a whole: its type, the format it is saved in, its sides, its colour and its notes.
#include "shapes.h"

namespace corvane::pictures {
namespace {

// The two bars span x -4 to -1 and 1 to 4, so the sign is centred on the origin, about which badge
// places and scales it.
void pauseGlyph(Canvas& canvas, QColor color)
{
    for (qreal x : {-4, 1})
        canvas.box({x, -5, 3, 10}, color);
}

void saveGlyph(Canvas& canvas, QColor color)
{
    arrow(canvas, {0, -6}, {0, 3}, color);
    canvas.line({{-6, 2}, {-6, 5}, {6, 5}, {6, 2}}, color, 2);
}

void lockGlyph(Canvas& canvas, QColor color)
{
    // The ring has no fill, so the disc shows through it as an open shackle. The body comes second
    // because it has to cover the ring's lower part: the ring reaches down to about y 1, and the
    // body starts at -2.
    canvas.disc({0, -3}, 3.2, kNone, color, 1.8);
    canvas.box({-5, -2, 10, 8}, color, kNone, 1);
}

void clockGlyph(Canvas& canvas, QColor color)
{
    // The face takes the glyph colour, white on a badge, so the hands need a colour of their own
    // to show up on it. A radius of 8.5 leaves a rim of 2.5 on a badge of radius 11.
    canvas.disc({}, 8.5, color);
    canvas.line({{0, -5.5}, {0, 0}, {4, 2.5}}, kInk, 2);
}

void telephoneGlyph(Canvas& canvas, QColor color)
{
    // The handset is laid out level and then turned as a whole. Its arc runs from 55 to 125
    // degrees, evenly about the top of the circle, so that its ends meet the two end pieces near x
    // -5.5 and 5.5.
    canvas.placed({}, 1, -135, [&] {
        canvas.arc({0, 7}, 9.5, 55, 70, color, 3);
        for (qreal x : {-7.5, 2.5})
            canvas.box({x, -1.5, 5, 4.5}, color, kNone, 1.5);
    });
}

Drawing pageWith(Glyph glyph, QColor color = kBlue)
{
    // The drawing runs after this function has returned, so it owns its glyph and colour. The
    // colour is that of the disc; badge hands the glyph white.
    return [sign = std::move(glyph), color](Canvas& canvas) {
        page(canvas);
        badge(canvas, sign, color);
    };
}

// One set is printed and checked while the others wait.
void sampleSet(Canvas& canvas)
{
    stack(canvas, {20, 8, 34, 44}, 2, {4, -4}, kShade);
    page(canvas, {8, 15, 34, 44});
    badge(canvas, checkGlyph, kGreen, {44, 50});
}

void backgroundForm(Canvas& canvas)
{
    sheet(canvas, {22, 4, 35, 45}, kPaleBlue);
    canvas.box({26, 8, 27, 6}, kBlue);
    // Boxes ten high but nine apart share a border line.
    for (qreal y : {17, 26, 35})
        canvas.box({26, y, 27, 10}, kNone, kBlue);
    sheet(canvas, {7, 20, 31, 40});
    textLines(canvas, {12, 28, 21, 25}, kOutline);
}

void saveAndPrint(Canvas& canvas)
{
    printer(canvas);
    badge(canvas, saveGlyph);
}

// A file with a coloured band for each line of its label.
Drawing file(const QStringList& label, QColor color)
{
    return [=](Canvas& canvas) {
        dogEaredSheet(canvas, kSheet);
        // A height of 8 gives two lines ending at y 22, just clear of a two-line label, whose
        // bands start at 25.
        textLines(canvas, {19, 15, 19, 8});
        // Centres the bands on y 38. They are 14 high and 12 apart, so n of them take 12n + 2: one
        // line gives 31 to 45, two give 25 to 39 and 37 to 51.
        qreal top = 38 - 6.0 * static_cast<qreal>(label.size()) - 1;
        for (const QString& line : label) {
            canvas.box({7, top, 42, 14}, color);
            canvas.text({28, top + 7}, line, 8, kWhite);
            top += 12;
        }
    };
}

void oneSided(Canvas& canvas)
{
    sheet(canvas, kSheet);
    canvas.text({32, 22}, "1", 16, kBlue);
    textLines(canvas, {19, 37, 26, 13});
}

// The corner is turned up to show side 2, which stands on its head when the sheet is flipped.
Drawing twoSided(bool flipped)
{
    return [flipped](Canvas& canvas) {
        // Both points lie 28 from the missing corner at (51.5, 57.5). The fold therefore runs at
        // 45 degrees, and the flap's third point, (23.5, 29.5), is that corner mirrored in the
        // fold. Move one point and the other has to follow.
        const QPointF bottom(23.5, 57.5), side(51.5, 29.5);
        canvas.polygon({{12.5, 6.5}, {51.5, 6.5}, side, bottom, {12.5, 57.5}}, kWhite, kOutline);
        canvas.text({32, 18}, "1", 14, kBlue);
        canvas.polygon({bottom, side, {bottom.x(), side.y()}}, kPaleBlue, kOutline);
        canvas.placed({31.5, 38}, 1, flipped ? 180 : 0, [&] { canvas.text({}, "2", 10, kBlue); });
        // The dark bar lies along the top edge for a flipped sheet and along the left edge
        // otherwise. A positive sweep turns the arrow counter-clockwise, a negative one clockwise.
        if (flipped) {
            canvas.box({12, 5, 40, 3}, kInk);
            curvedArrow(canvas, {47, 50}, 9, -110, 135, kOrange);
        } else {
            canvas.box({11, 6, 3, 52}, kInk);
            curvedArrow(canvas, {49, 50}, 9, 10, -125, kOrange);
        }
    };
}

Drawing outputColor(bool inColor)
{
    return [inColor](Canvas& canvas) {
        sheet(canvas, kSheet);
        photo(canvas, {17, 12, 30, 26}, inColor);
        const QColor inks[] = {kCyan, kMagenta, kYellow, kNight};
        for (int index = 0; index < 4; ++index) {
            // Gives 200, 140, 80 and 20, light to dark like the inks they replace. A fifth patch
            // would fall below zero, outside the range of QColor.
            const int gray = 200 - 60 * index;
            canvas.box({17.0 + 8 * index, 43, 6, 8}, inColor ? inks[index] : QColor(gray, gray, gray));
        }
    };
}

void bannerMessage(Canvas& canvas)
{
    stack(canvas, {10, 8, 40, 52}, 3, {2, -2});
    // Starts one unit inside the front sheet, which spans x 10 to 50, so the sheet's outline stays
    // visible on both sides.
    canvas.box({11, 15, 38, 15}, kBlue);
    canvas.text({30, 22.5}, "Abc", 9, kWhite);
    textLines(canvas, {17, 37, 26, 15});
}

void specialInstructions(Canvas& canvas)
{
    page(canvas, {8, 6, 40, 52});
    canvas.box({28, 28, 31, 31}, kPaleAmber, kAmber.darker(125));
    canvas.placed({36, 43}, 1.2, 0, [&] { exclamationGlyph(canvas, kOrange); });
    textLines(canvas, {42, 37, 12, 13}, kInk);
}

} // namespace

Pictures jobPictures()
{
    // Plain functions are stored as they are, while pageWith, file, twoSided and outputColor are
    // called here and return the drawing to store.
    return {
        {"JobType_NormalPrint.gif", [](Canvas& canvas) { page(canvas); }},
        {"JobType_HoldJob.gif", pageWith(pauseGlyph, kOrange)},
        {"JobType_SavedJob.gif", pageWith(saveGlyph)},
        {"JobType_Fax.gif", pageWith(telephoneGlyph)},
        {"JobType_SecurePrint.gif", pageWith(lockGlyph, kInk)},
        {"JobType_DelayPrint.gif", pageWith(clockGlyph)},
        {"JobType_SampleSet.gif", sampleSet},
        {"JobType_BackgroundForm.gif", backgroundForm},
        {"JobType_SaveAndPrint.gif", saveAndPrint},
        {"JobType_JobName.gif", pageWith(pencilGlyph)},

        {"JobType_JobFormat_TIFF.gif", file({"TIFF"}, kGreen)},
        {"JobType_JobFormat_MTIFF.gif", file({"MULTI", "TIFF"}, kGreen)},
        {"JobType_JobFormat_PDF.gif", file({"PDF"}, kRed)},
        {"JobType_JobFormat_FRF.gif", file({"FRF"}, kBlue)},
        {"JobType_JobFormat_FRFDRI.gif", file({"FRF", "+ DRI"}, kBlue)},

        {"2SidedPrinting_1Sided.gif", oneSided},
        {"2SidedPrinting_2Sided.gif", twoSided(false)},
        {"2SidedPrinting_2SidedFlip.gif", twoSided(true)},
        {"2SidedPrinting_PrnDef.gif", printer},

        {"OutputColor_Color.gif", outputColor(true)},
        {"OutputColor_BlackandWhite.gif", outputColor(false)},
        // Also the default of finishing, offset and job format, so it says nothing of colour.
        {"OutputColor_PrnDef.gif", printer},

        {"JobNotes_BannerMessage.gif", bannerMessage},
        {"JobNotes_SpecialInstructions.gif", specialInstructions},
    };
}

} // namespace corvane::pictures
