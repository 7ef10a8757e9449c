/*
 * Turns the bytes of a TrueType font into the text of a Type 42 font program. Both entry points
 * build a TrueTypeFont, whose members are views of its tables, and pass it to Program; they differ
 * in where the encoding and glyph names come from. Fields are read through Slice, and a failed
 * check throws MalformedFont, which the entry points turn into an empty result. The views own
 * nothing, so the caller's bytes must outlive the conversion.
 */
#include "booklet_watermark/type42.h"

#include "platform/text.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <set>
#include <vector>

namespace corvane {
namespace {

using GlyphNames = QMap<int, QByteArray>;

// Where the fields lie in their tables, in bytes.
constexpr qsizetype kTableCountAt = 4, kTableRecordsAt = 12, kTableRecordSize = 16;
constexpr qsizetype kRecordOffsetAt = 8, kRecordLengthAt = 12;
constexpr qsizetype kHeadRevisionAt = 4, kHeadMagicAt = 12, kHeadUnitsPerEmAt = 18, kHeadBoundsAt = 36;
constexpr qsizetype kHeadLocaFormatAt = 50;
constexpr qsizetype kMaxpGlyphCountAt = 4;
constexpr qsizetype kPostMinimumMemoryAt = 16, kPostMaximumMemoryAt = 20, kPostGlyphCountAt = 32;
constexpr qsizetype kPostNameIndexesAt = 34;

constexpr quint32 kHeadMagic = 0x5F0F3CF5;
constexpr quint32 kPostFormatWithNames = 0x00020000;
constexpr int kShortLoca = 0, kLongLoca = 1;
constexpr int kFixedOne = 0x10000;

constexpr qsizetype kLongestFontName = 511;
/// With its byte of padding such a string is as long as PostScript allows.
constexpr qsizetype kLongestString = 65534;
constexpr qsizetype kBytesPerLine = 30;

/// Ends the conversion. It never leaves this file.
struct MalformedFont {};

QByteArrayView Slice(QByteArrayView data, qsizetype start, qsizetype length)
{
    // Only the end is checked, so start and length must not be negative. The callers build them
    // from unsigned fields and constants.
    if (start + length > data.size())
        throw MalformedFont();
    return data.sliced(start, length);
}

template <class Integer>
Integer Read(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<Integer>(Slice(data, at, sizeof(Integer)).data());
}

// The tag is a view of four bytes in the font itself, and the offset counts from the start of the
// font.
struct TableRecord {
    std::string_view tag;
    qsizetype offset = 0;
    qsizetype length = 0;
};

using FontDirectory = std::vector<TableRecord>;

/// The records that lie within the data.
FontDirectory ReadFontDirectory(QByteArrayView font)
{
    if (font.size() < kTableRecordsAt)
        return {};
    // The count in the header is only a claim. If it says 20 but the data is 60 bytes long, there
    // is room for (60 - 12) / 16 = 3 records, and 3 are read.
    const qsizetype room = (font.size() - kTableRecordsAt) / kTableRecordSize;
    const qsizetype count = std::min<qsizetype>(Read<quint16>(font, kTableCountAt), room);
    FontDirectory directory;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView record = Slice(font, kTableRecordsAt + i * kTableRecordSize, kTableRecordSize);
        directory.push_back({{record.data(), 4},
                             Read<quint32>(record, kRecordOffsetAt),
                             Read<quint32>(record, kRecordLengthAt)});
    }
    return directory;
}

QByteArrayView VitalTable(std::string_view tag, QByteArrayView font)
{
    const std::optional<QByteArrayView> table = find_table(tag, font);
    if (!table) {
        Log("DEBUG: Malformed TrueType file - missing vital table.\n");
        throw MalformedFont();
    }
    return *table;
}

/// The tables that every Type 42 font needs.
struct TrueTypeFont {
    // The initialisers find the tables, so a missing one throws before the magic number is looked
    // at.
    explicit TrueTypeFont(QByteArrayView font)
        : data(font), head(VitalTable("head", font)), loca(VitalTable("loca", font)),
          glyf(VitalTable("glyf", font)),
          numGlyphs(Read<quint16>(VitalTable("maxp", font), kMaxpGlyphCountAt))
    {
        if (Read<quint32>(head, kHeadMagicAt) != kHeadMagic) {
            Log("DEBUG: Malformed TrueType file - Bad magic number\n");
            throw MalformedFont();
        }
    }

    QByteArrayView data;
    QByteArrayView head;
    QByteArrayView loca;
    QByteArrayView glyf;
    int numGlyphs;
};

/// A glyph whose name is missing or is no PostScript name is left out, except for glyph 0.
GlyphNames ReadGlyphNames(QByteArrayView post, int numGlyphs)
{
    // Other formats carry no names in this layout. The empty map then makes EncodingFor return the
    // standard encoding unchanged.
    if (Read<quint32>(post, 0) != kPostFormatWithNames)
        return {};
    if (Read<quint16>(post, kPostGlyphCountAt) != numGlyphs)
        throw MalformedFont();

    // Name numbers run on from the standard list into the table's own strings: 0 to 257 are
    // standard, and 258 is the first string stored after the index array.
    QByteArrayList known = macGlyphEncoding();
    for (qsizetype at = kPostNameIndexesAt + 2 * qsizetype{numGlyphs}; at < post.size();) {
        const qsizetype length = Read<quint8>(post, at++);
        // A string that runs past the table is not added, and the step below then ends the loop.
        if (at + length <= post.size())
            known.append(post.sliced(at, length).toByteArray());
        at += length;
    }

    GlyphNames names{{0, kNotDefined}};
    for (int glyph = 0; glyph < numGlyphs; ++glyph) {
        // A number beyond the list yields an empty name rather than a failed access.
        const QByteArray name = known.value(Read<quint16>(post, kPostNameIndexesAt + 2 * qsizetype{glyph}));
        if (IsPostScriptName(name))
            names[glyph] = name;
    }
    return names;
}

/// The standard encoding as far as the font has its glyphs, with the font's other glyphs in the gaps.
Encoding EncodingFor(const GlyphNames& names)
{
    Encoding encoding = StandardEncodings();
    if (names.isEmpty())
        return encoding;

    const QSet<QByteArray> inFont(names.begin(), names.end());
    // Codes whose glyph the font lacks take glyph 0's name. ReadGlyphNames puts glyph 0 into any
    // map that is not empty, so names[0] exists here.
    std::ranges::replace_if(
        encoding, [&](const QByteArray& name) { return !inFont.contains(name); }, names[0]);

    // Filling starts at the space, which leaves the control codes below 32 alone. The search
    // resumes from the last gap, since those before it are taken. A name that is already encoded
    // uses up no gap, so a duplicate gets one code at most.
    auto gap = encoding.begin() + ' ';
    for (const QByteArray& name : names) {
        gap = std::find(gap, encoding.end(), kNotDefined);
        if (gap == encoding.end())
            break;
        if (std::ranges::find(encoding, name) == encoding.end())
            *gap = name;
    }
    return encoding;
}

/// A string may end only where a table or a glyph begins.
std::set<qsizetype> BreakPoints(const TrueTypeFont& font)
{
    std::set<qsizetype> points;
    for (const TableRecord& record : ReadFontDirectory(font.data))
        points.insert(record.offset);

    const int format = Read<qint16>(font.head, kHeadLocaFormatAt);
    // With an unknown loca format the glyph starts cannot be read, and strings can then break only
    // between tables.
    if (format != kShortLoca && format != kLongLoca)
        return points;
    // Both views lie in the same buffer, so the difference of their pointers is the glyph table's
    // offset in the font.
    const qsizetype outlinesAt = font.glyf.data() - font.data.data();
    for (qsizetype glyph = 0; glyph < font.numGlyphs; ++glyph) {
        // The short format stores half the offset: an entry of 50 means byte 100. The long format
        // stores the offset itself.
        const qsizetype start = format == kShortLoca ? 2 * qsizetype{Read<quint16>(font.loca, 2 * glyph)}
                                                     : Read<quint32>(font.loca, 4 * glyph);
        if (start % 4 == 0)
            points.insert(outlinesAt + start);
    }
    return points;
}

// Picks the furthest break point within reach of one string. With breaks at 0, 40000, 70000 and
// 100000 in 120000 bytes, the strings end at 40000, 100000 and 120000. The result cannot pass the
// end of the data, because the first test has already taken the case where less than a full string
// is left.
qsizetype EndOfString(const std::set<qsizetype>& breakPoints, qsizetype start, qsizetype size)
{
    if (size - start < kLongestString)
        return size;
    const auto beyond = breakPoints.upper_bound(start + kLongestString);
    // Without a break point after start the string could not advance, as with a glyph longer than
    // a string, and the caller's loop would never end.
    if (beyond == breakPoints.begin() || *std::prev(beyond) <= start)
        throw MalformedFont();
    return *std::prev(beyond);
}

QByteArray SfntsDefinition(const TrueTypeFont& font)
{
    constexpr auto kDigits = "0123456789ABCDEF";
    const std::set<qsizetype> breakPoints = BreakPoints(font);
    QByteArray text = "/sfnts [\n";
    for (qsizetype at = 0, strings = 0; at < font.data.size(); ++strings) {
        text += '<';
        for (const qsizetype end = EndOfString(breakPoints, at, font.data.size()); at < end; ++at) {
            const auto byte = static_cast<quint8>(font.data[at]);
            text.append(kDigits[byte >> 4]).append(kDigits[byte & 0xF]);
            // Closing one string and opening the next writes 00><, four characters or the width of
            // two bytes. Counting two for each finished string therefore keeps the lines at 60
            // characters across the joins.
            if ((at + 2 * strings) % kBytesPerLine == kBytesPerLine - 1)
                text += '\n';
        }
        text += "00>";
    }
    return text + "] def\n";
}

QByteArray Comments(const TrueTypeFont& font)
{
    // These fields are 16.16 fixed-point numbers: 0x00018000 reads as 1.5.
    const auto fixed = [&](qsizetype at) { return Read<qint32>(font.head, at) / double{kFixedOne}; };
    QString lines = Format("%%!PS-TrueTypeFont-%.4f-%.4f\n", fixed(0), fixed(kHeadRevisionAt));
    // The comment is optional. It is left out without a 'post' table, which CreateType42Font
    // permits, or when the table gives its maximum as 0.
    if (const auto post = find_table("post", font.data);
        post && Read<quint32>(*post, kPostMaximumMemoryAt) != 0) {
        lines += Format("%%%%VMUsage: %lu %lu\n", Read<quint32>(*post, kPostMinimumMemoryAt),
                        Read<quint32>(*post, kPostMaximumMemoryAt));
    }
    return lines.toLatin1();
}

QByteArray BoundsDefinition(const TrueTypeFont& font)
{
    const int unitsPerEm = Read<quint16>(font.head, kHeadUnitsPerEmAt);
    if (unitsPerEm == 0)
        throw MalformedFont();
    // The FontMatrix is the identity, so the bounds must be in ems: 1024 at 2048 units per em
    // gives 0.5. The division goes through 16.16 fixed point and drops what is finer than 1/65536.
    const auto edge = [&](qsizetype index) {
        const qint64 fixed =
            qint64{Read<qint16>(font.head, kHeadBoundsAt + 2 * index)} * kFixedOne / unitsPerEm;
        return static_cast<double>(fixed) / kFixedOne;
    };
    return Format("/FontBBox [%f %f %f %f] def\n", edge(0), edge(1), edge(2), edge(3)).toLatin1();
}

QByteArray CharStringsDefinition(const GlyphNames& names, int numGlyphs)
{
    QByteArray lines = "/CharStrings " + QByteArray::number(numGlyphs) + " dict dup begin\n";
    // In a Type 42 font, CharStrings maps names to glyph numbers. Glyph 0 is written as .notdef
    // whatever the map calls it, because a font must define that name. If two glyphs share a name,
    // the higher number is defined last and wins.
    for (const auto& [glyph, name] : names.asKeyValueRange())
        lines +=
            '/' + (glyph == 0 ? QByteArray(kNotDefined) : name) + ' ' + QByteArray::number(glyph) + " def\n";
    return lines + "end readonly def\n";
}

QByteArray Program(const TrueTypeFont& font, const QByteArray& fontName, const Encoding& encoding,
                   const GlyphNames& names)
{
    // The name is written into the program as source text, so it is checked before anything is
    // built from it.
    if (!IsPostScriptName(fontName))
        throw MalformedFont();
    QByteArray program = Comments(font);
    program += "11 dict begin\n/FontName /" + fontName.left(kLongestFontName) + " def\n";
    program += EncodingDefinition(encoding);
    program += "/PaintType 0 def\n/FontMatrix [1 0 0 1 0 0] def\n";
    program += BoundsDefinition(font);
    program += "/FontType 42 def\n/FontInfo 8 dict dup begin\nend readonly def\n";
    program += SfntsDefinition(font);
    program += CharStringsDefinition(names, font.numGlyphs);
    return program + "FontName currentdict end definefont pop\n";
}

} // namespace

std::optional<QByteArrayView> find_table(std::string_view tag, QByteArrayView font)
{
    const FontDirectory directory = ReadFontDirectory(font);
    const auto record = std::ranges::find(directory, tag, &TableRecord::tag);
    if (record == directory.end() || record->offset > font.size())
        return std::nullopt;
    // A length that passes the end is cut: offset 900 and length 200 in 1000 bytes give a view of
    // 100 bytes. An offset right at the end gives an empty view, whose fields then fail in Slice.
    return font.sliced(record->offset, std::min(record->length, font.size() - record->offset));
}

std::optional<QByteArray> convertTTFtoPS42(QByteArrayView font, const QByteArray& fontName)
{
    try {
        // Both tables are looked up before the rest, so a font without one of them is refused.
        // Only format 0 of the 'name' table is accepted below.
        const QByteArrayView post = VitalTable("post", font);
        const QByteArrayView name = VitalTable("name", font);
        const TrueTypeFont tables(font);
        const GlyphNames names = ReadGlyphNames(post, tables.numGlyphs);
        if (Read<quint16>(name, 0) != 0)
            return std::nullopt;
        return Program(tables, fontName, EncodingFor(names), names);
    } catch (const MalformedFont&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> CreateType42Font(QByteArrayView font, const QByteArray& fontName,
                                           const Encoding& encoding, const GlyphNames& glyphNames)
{
    try {
        // The encoding and glyph names go into the program as given, so they must already be
        // PostScript names. The map also needs an entry for glyph 0, from which .notdef is
        // written.
        return Program(TrueTypeFont(font), fontName, encoding, glyphNames);
    } catch (const MalformedFont&) {
        return std::nullopt;
    }
}

} // namespace corvane
