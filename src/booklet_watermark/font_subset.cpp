/*
 * Builds a PostScript font from the glyphs of a text watermark and stores it in the watermark
 * file. The character codes are positions in the watermark's glyph list, so the text has to be
 * laid out first. Encoding and glyph data are tied together by names made from the typeface's own
 * glyph numbers, whichever font type is produced.
 */
#include "booklet_watermark/font_subset.h"

#include "booklet_watermark/type1.h"
#include "booklet_watermark/type42.h"
#include "common/utilities.h"
#include "common/watermark_store.h"
#include "platform/files.h"

namespace corvane {
namespace {

constexpr auto kSubsetPrefix = "QV-";
constexpr auto kSubsetSuffix = "-QV";

QByteArray GlyphName(GlyphID glyph)
{
    // Glyph 36 becomes "g36". The name need only match within one font.
    return glyph == 0 ? QByteArray(kNotDefined) : 'g' + QByteArray::number(glyph);
}

std::optional<QByteArray> Type42Subset(const Typeface& typeface, const QByteArray& name,
                                       const Encoding& encoding, const QList<GlyphID>& glyphs)
{
    const auto subset = typeface.trueTypeSubset(glyphs);
    if (!subset)
        return std::nullopt;
    // The subset numbers its glyphs anew, while the encoding uses names made from the old numbers.
    // If glyph 36 becomes 1, entry 1 is "g36".
    QMap<int, QByteArray> names;
    for (const auto& [glyph, newGlyph] : subset->newGlyphs.asKeyValueRange())
        names[newGlyph] = GlyphName(glyph);
    return CreateType42Font(subset->data, name, encoding, names);
}

QByteArray Type1Subset(const Typeface& typeface, const QByteArray& name, const Encoding& encoding,
                       const QList<GlyphID>& glyphs)
{
    QMap<QByteArray, Type1Glyph> outlines;
    // A glyph that occurs twice in the list lands on the same key and is written once.
    for (const GlyphID glyph : glyphs)
        outlines[GlyphName(glyph)] = {typeface.outline(glyph), typeface.advance(glyph)};
    return CreateType1Font(name, encoding, outlines);
}

/// Every switch of panels comes here, so the file is rewritten only when it has to be.
bool Store(const QString& key, const std::optional<QByteArray>& font)
{
    // True also when the same data is already there; false when no font could be made.
    return font && (loadFontData(kWatermarkFile, key) == *font || storeFontData(kWatermarkFile, key, *font));
}

void StoreWholeFont(const QString& fontName)
{
    const std::optional<InstalledFont> font = FindFont(fontName);
    // The data may be a substitute's, but it is stored under the name that the watermark asks for.
    if (const auto data = font ? ReadFile(font->path, read_limits::kFont) : std::nullopt)
        Store(fontName, convertTTFtoPS42(*data, fontName.toUtf8()));
}

} // namespace

std::optional<QByteArray> CreatePostScriptSubset(const Typeface& typeface, const QByteArray& name,
                                                 const QList<GlyphID>& glyphs)
{
    // The name goes into PostScript source, where a blank or a bracket would end it.
    if (!IsPostScriptName(name))
        return std::nullopt;
    Encoding encoding;
    // With the glyphs {36, 68}, code 0 draws g36, code 1 draws g68, and codes 2 to 255 fall back
    // to glyph 0.
    for (qsizetype code = 0; code < std::ssize(encoding); ++code)
        encoding[code] = GlyphName(glyphs.value(code, 0));

    // Unused codes refer to glyph 0, so it has to be in the font even if the text lacks it.
    const QList<GlyphID> needed = glyphs + QList<GlyphID>{0};
    if (auto font = Type42Subset(typeface, name, encoding, needed))
        return font;
    return Type1Subset(typeface, name, encoding, needed);
}

bool IsSubsetFontName(const QString& name)
{
    return name.startsWith(kSubsetPrefix) && name.endsWith(kSubsetSuffix);
}

std::optional<QString> convertFont(const WatermarkData& watermark)
{
    if (!watermark.isText())
        return std::nullopt;
    if (!RunningOn104OrLater()) {
        StoreWholeFont(watermark.fontName);
        return std::nullopt;
    }

    const std::optional<Typeface> typeface = Typeface::open(watermark.fontName);
    const QString name = kSubsetPrefix + watermark.fontName + kSubsetSuffix;
    if (typeface && Store(name, CreatePostScriptSubset(*typeface, name.toUtf8(), watermark.glyphs)))
        return name;
    return std::nullopt;
}

} // namespace corvane
