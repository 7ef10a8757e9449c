// Ghostscript as the judge of the PostScript and PDF that we write.
#pragma once

#include "support/test_support.h"

#include <QImage>

namespace corvane {

/// What the device writes for the document or program, which must run without an error.
inline QByteArray Ghostscript(const QByteArray& input, const QString& device = "nullpage")
{
    const ToolResult result = RunTool("gs",
                                      {"-q", "-dBATCH", "-dNOPAUSE", "-r72", "-sPAPERSIZE=letter",
                                       "-sDEVICE=" + device, "-sOutputFile=-", "-_"},
                                      input);
    EXPECT_EQ(result.exitCode, 0) << (result.output.right(500) + result.errors).toStdString();
    return result.output;
}

/// A pixel is a point.
inline QImage Printed(const QByteArray& input)
{
    return QImage::fromData(Ghostscript(input, "png16m"));
}

/// The smallest rectangle around everything that is not white.
inline QRect InkOf(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The rectangles differ by no more than rounding at any edge.
MATCHER_P(IsAbout, expected, "")
{
    *result_listener << arg.x() << "," << arg.y() << " " << arg.width() << "x" << arg.height() << " against "
                     << expected.x() << "," << expected.y() << " " << expected.width() << "x"
                     << expected.height();
    const QMargins slack(2, 2, 2, 2);
    return !arg.isEmpty() && (expected + slack).contains(arg) && (arg + slack).contains(expected);
}

} // namespace corvane
