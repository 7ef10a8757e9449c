// Makes a PostScript Type 1 font of outlines, for fonts that have no TrueType data to wrap.
#pragma once

#include "booklet_watermark/postscript_names.h"

#include <QMap>
#include <QPainterPath>

namespace corvane {

/// In ems, with y upwards.
struct Type1Glyph {
    QPainterPath outline;
    double advance = 0;
};

/// The font has no hints. Every name must be a PostScript name, and `glyphs` must hold ".notdef".
QByteArray CreateType1Font(const QByteArray& fontName, const Encoding& encoding,
                           const QMap<QByteArray, Type1Glyph>& glyphs);

} // namespace corvane
