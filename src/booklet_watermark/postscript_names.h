// The names that PostScript fonts give to themselves and their glyphs, and their encodings.
#pragma once

#include <QByteArrayList>

#include <array>

namespace corvane {

constexpr auto kNotDefined = ".notdef";

/// A glyph name for each character code.
using Encoding = std::array<QByteArray, 256>;

/// The PostScript language's StandardEncoding.
const Encoding& StandardEncodings();

/// The 258 names that a TrueType font's 'post' table can refer to by number.
const QByteArrayList& macGlyphEncoding();

/// True when "/name" is one literal name. Anything else would be run as a program.
bool IsPostScriptName(const QByteArray& name);

/// The lines that define a font's Encoding.
QByteArray EncodingDefinition(const Encoding& encoding);

} // namespace corvane
