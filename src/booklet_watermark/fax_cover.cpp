/*
 * Lays out a one-page fax cover as wrapped text and paints a watermark over it. Each block that
 * has text passes through the same paragraph and line drawing, and one pen position is handed
 * along by reference, so a block starts where the one before it ended. Text that runs past the
 * bottom margin is dropped, since there is no second page.
 */
#include "booklet_watermark/fax_cover.h"

#include "booklet_watermark/pdf_page.h"
#include "booklet_watermark/watermark_drawing.h"

#include <QPainter>
#include <QTextLayout>

namespace corvane {
namespace {

constexpr double kMarginPoints = 31;
constexpr double kHeadRoomPoints = 72;
constexpr double kBlockGapPoints = 12;
constexpr int kTextSizePoints = 12;
/// All but black: the components count up to 65535.
constexpr QRgba64 kTextColor = QRgba64::fromRgba64(255, 255, 255, 65535);

void DrawParagraphs(QPainter& painter, const QRectF& area, QPointF& pen, QString text, QFont::Weight weight)
{
    QFont style;
    // One painter unit is one point on the page that WritePDFPage sets up, so a pixel size gives
    // the size in points.
    style.setPixelSize(kTextSizePoints);
    style.setWeight(weight);
    style.setHintingPreference(QFont::PreferNoHinting);

    QTextOption options;
    options.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The pairs go first, or "\r\n" would become two breaks. QTextLayout breaks lines at the
    // separator character, not at '\n'.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, style, painter.device());
    layout.setTextOption(options);
    RenderWrappingText(painter, layout, area, pen, area.width());
}

} // namespace

void RenderWrappingText(QPainter& painter, QTextLayout& layout, const QRectF& area, QPointF& pen,
                        double lineWidth)
{
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // An empty text, or one that ends in a separator, yields a last line without characters,
        // which takes no height. A blank line in between holds its separator and does.
        if (line.textLength() == 0)
            break;
        const QPointF top(area.left(), pen.y());
        // The pen moves before the test, so after an overflow it stays below the area and later
        // blocks draw nothing either.
        pen = top + QPointF(0, line.ascent() + line.descent());
        if (pen.y() > area.bottom())
            break;
        line.draw(&painter, top - line.position());
    }
    layout.endLayout();
}

void DrawFaxCoverBlock(QPainter& painter, const QRectF& area, QPointF& pen, const FaxCoverBlock& block)
{
    painter.setPen(QColor(kTextColor));
    DrawParagraphs(painter, area, pen, block.label, QFont::Bold);
    DrawParagraphs(painter, area, pen, block.text, QFont::Normal);
}

OSStatus DrawFaxCover(QIODevice& consumer, const QSizeF& pagePoints, const FaxCover& cover,
                      WatermarkData& watermark)
{
    const QRectF page({}, pagePoints);
    const QRectF area = page.adjusted(kMarginPoints, kMarginPoints, -kMarginPoints, -kMarginPoints);
    const bool written = WritePDFPage(consumer, pagePoints, [&](QPainter& painter) {
        // On a page of 612 by 792 the area runs from 31 to 761 downwards, and the first line
        // starts at 31 + 72 = 103.
        QPointF pen(area.left(), area.top() + kHeadRoomPoints);
        for (const FaxCoverBlock* block : {&cover.sender, &cover.recipients, &cover.notes}) {
            if (block->text.isEmpty())
                continue;
            DrawFaxCoverBlock(painter, area, pen, *block);
            pen.ry() += kBlockGapPoints;
        }
        // Set after the blocks are drawn, so it thins the watermark and not the text.
        painter.setOpacity(DensityOpacity(watermark));
        DrawWatermark(painter, page, watermark);
        SaveWatermarkLayout(watermark);
    });
    return written ? noErr : kInputOutputErr;
}

} // namespace corvane
