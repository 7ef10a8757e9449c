// The PostScript font that goes with a text watermark, so that whatever prints the job has its glyphs.
#pragma once

#include "booklet_watermark/typeface.h"
#include "common/watermark_data.h"

namespace corvane {

/// A font in which character code i draws `glyphs[i]`, and every other code glyph 0: of Type 42 where the
/// typeface allows it, else of Type 1. Nothing for a name that is no PostScript name.
std::optional<QByteArray> CreatePostScriptSubset(const Typeface& typeface, const QByteArray& name,
                                                 const QList<GlyphID>& glyphs);

/// True for a name of the form that subsets are stored under.
bool IsSubsetFontName(const QString& name);

/// Stores the subset of a laid-out text watermark in the watermark file, and returns its name once it is
/// there. Before system 10.4 the whole font is stored under its own name, and there is no subset.
std::optional<QString> convertFont(const WatermarkData& watermark);

} // namespace corvane
