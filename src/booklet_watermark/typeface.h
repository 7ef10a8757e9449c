// An open font: its glyphs for a text, their outlines, and TrueType subsets.
#pragma once

#include "booklet_watermark/installed_fonts.h"

#include <QMap>
#include <QPainterPath>

#include <cstdint>
#include <memory>

struct hb_font_t;

namespace corvane {

using GlyphID = std::uint16_t;

/// Lengths are in ems, with y upwards. A watermark is drawn and subset through this one class, so that the
/// glyph numbers of the one are those of the other.
class Typeface {
public:
    struct Line {
        /// From left to right. A character that the font lacks gives glyph 0.
        QList<GlyphID> glyphs;
        QPainterPath outline;
    };

    struct TrueTypeSubset {
        QByteArray data;
        /// A subset numbers its glyphs afresh.
        QMap<GlyphID, GlyphID> newGlyphs;
    };

    /// Nothing when FindFont finds nothing, or the file cannot be read.
    static std::optional<Typeface> open(const QString& postScriptName);
    /// Nothing when the file cannot be read, is refused (see ReadFile) or holds no such face.
    static std::optional<Typeface> open(const InstalledFont& font);

    /// The glyphs follow each other by their own widths, without kerning, as a printer shows them.
    Line layOut(const QString& text) const;

    QPainterPath outline(GlyphID glyph) const;
    double advance(GlyphID glyph) const;

    /// Holds these glyphs, their components and glyph 0. Nothing for a font without TrueType outlines.
    std::optional<TrueTypeSubset> trueTypeSubset(const QList<GlyphID>& glyphs) const;

private:
    explicit Typeface(hb_font_t* font);

    double unitsPerEm() const;

    std::shared_ptr<hb_font_t> font_;
};

} // namespace corvane
