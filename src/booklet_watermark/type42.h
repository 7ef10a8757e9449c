// Wraps TrueType data in a PostScript Type 42 font. The data is not trusted.
#pragma once

#include "booklet_watermark/postscript_names.h"

#include <QMap>

#include <optional>

namespace corvane {

/// The first table with that tag, as much of it as lies within the data.
std::optional<QByteArrayView> find_table(std::string_view tag, QByteArrayView font);

/// The whole font, with its own glyph names. Nothing for a malformed font, for one that cannot be cut into
/// PostScript strings, and for a name that is no PostScript name.
std::optional<QByteArray> convertTTFtoPS42(QByteArrayView font, const QByteArray& fontName);

/// As convertTTFtoPS42, with the caller's encoding and names by glyph number. The font needs no 'post' or
/// 'name' table.
std::optional<QByteArray> CreateType42Font(QByteArrayView font, const QByteArray& fontName,
                                           const Encoding& encoding, const QMap<int, QByteArray>& glyphNames);

} // namespace corvane
