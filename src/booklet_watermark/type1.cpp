/*
 * Writes the text of a Type 1 font program from outlines measured in ems. Each glyph is encoded as
 * a charstring of relative steps, enciphered, and printed as a hex string in the CharStrings
 * dictionary. ToUnits converts widths, points and bounds alike to thousandths of an em, which the
 * program's FontMatrix scales back.
 */
#include "booklet_watermark/type1.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr int kUnitsPerEm = 1000;
/// The difference of two such coordinates is still a number that a charstring may hold.
constexpr double kFarthestUnits = 16000;
constexpr qsizetype kBytesPerLine = 32;

enum class Operator : char {
    RLineTo = 5,
    RRCurveTo = 8,
    ClosePath = 9,
    HSBW = 13,
    EndChar = 14,
    RMoveTo = 21
};

int ToUnits(double ems)
{
    // The clamp comes before rounding so that a huge coordinate cannot overflow the integer: 0.5
    // em gives 500, 20 em gives 16000.
    return static_cast<int>(std::lround(std::clamp(ems * kUnitsPerEm, -kFarthestUnits, kFarthestUnits)));
}

class CharString {
public:
    void add(Operator command) { bytes_ += static_cast<char>(command); }

    /// In the shortest of the format's one-, two- and five-byte forms.
    void add(int number)
    {
        const int magnitude = std::abs(number);
        if (magnitude <= 107) {
            // Covers -107 to 107 as the bytes 32 to 246, clear of the operators, which lie below
            // 32.
            addByte(number + 139);
        } else if (magnitude <= 1131) {
            // 1000 leaves 892 after 108 is taken off, so it becomes 250 and 124; -1000 becomes 254
            // and 124.
            addByte((number > 0 ? 247 : 251) + (magnitude - 108) / 256);
            addByte((magnitude - 108) % 256);
        } else {
            addByte(255);
            for (const int shift : {24, 16, 8, 0})
                addByte(number >> shift);
        }
    }

    /// Adds the step from the point before.
    void add(const QPointF& ems)
    {
        // The point is rounded, not the step, so rounding errors do not add up. Three steps of
        // 0.0004 em reach 0, 1 and 1 units, where rounded steps would stay at 0.
        const QPoint point(ToUnits(ems.x()), ToUnits(ems.y()));
        add(point.x() - pen_.x());
        add(point.y() - pen_.y());
        pen_ = point;
    }

    /// Interpreters expect a charstring enciphered, behind four bytes that they throw away.
    QByteArray encrypted() const
    {
        QByteArray bytes = QByteArray(4, '\0') + bytes_;
        quint16 key = 4330;
        for (char& byte : bytes) {
            byte = static_cast<char>(byte ^ key >> 8);
            // The next key depends on the enciphered byte, so this must follow the line above. The
            // cast to unsigned keeps bytes from 128 up from counting as negative. The four leading
            // zeros come out as 10 BF 31 70.
            key = static_cast<quint16>((static_cast<quint8>(byte) + key) * 52845U + 22719U);
        }
        return bytes;
    }

private:
    void addByte(int byte) { bytes_ += static_cast<char>(byte); }

    QByteArray bytes_;
    QPoint pen_;
};

QByteArray Encode(const Type1Glyph& glyph)
{
    CharString code;
    // A side bearing of 0 starts the interpreter at the origin, where pen_ starts too.
    code.add(0);
    code.add(ToUnits(glyph.advance));
    code.add(Operator::HSBW);

    const QPainterPath& path = glyph.outline;
    const int count = path.isEmpty() ? 0 : path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        code.add(element);
        // A curve fills three path elements, so the loop index moves on by two more here.
        if (element.isCurveTo()) {
            code.add(path.elementAt(++i));
            code.add(path.elementAt(++i));
            code.add(Operator::RRCurveTo);
        } else {
            code.add(element.isMoveTo() ? Operator::RMoveTo : Operator::RLineTo);
        }
        // In Type 1, closing a path does not move the current point, so pen_ stays right for the
        // next contour's move.
        if (i + 1 == count || path.elementAt(i + 1).isMoveTo())
            code.add(Operator::ClosePath);
    }
    code.add(Operator::EndChar);
    return code.encrypted();
}

QByteArray HexString(const QByteArray& bytes)
{
    QByteArrayList lines;
    for (qsizetype at = 0; at < bytes.size(); at += kBytesPerLine)
        lines.append(bytes.mid(at, kBytesPerLine).toHex());
    return '<' + lines.join('\n') + '>';
}

QByteArray BoundsDefinition(const QMap<QByteArray, Type1Glyph>& glyphs)
{
    QRectF bounds;
    for (const Type1Glyph& glyph : glyphs)
        bounds |= glyph.outline.controlPointRect();
    // With y upwards, top() is the smallest y, so this order gives the lower left corner first, as
    // FontBBox wants it.
    return Format("/FontBBox [%d %d %d %d] def\n", ToUnits(bounds.left()), ToUnits(bounds.top()),
                  ToUnits(bounds.right()), ToUnits(bounds.bottom()))
        .toLatin1();
}

} // namespace

QByteArray CreateType1Font(const QByteArray& fontName, const Encoding& encoding,
                           const QMap<QByteArray, Type1Glyph>& glyphs)
{
    QByteArray program = "%!PS-AdobeFont-1.0: " + fontName + '\n';
    program += "9 dict begin\n/FontName /" + fontName + " def\n";
    program += EncodingDefinition(encoding);
    program += "/PaintType 0 def\n/FontMatrix [0.001 0 0 0.001 0 0] def\n";
    program += BoundsDefinition(glyphs);
    program += "/FontType 1 def\n";
    program += "/Private 3 dict dup begin\n/BlueValues [] def\n/MinFeature {16 16} def\n/password 5839 "
               "def\nend def\n";
    program += "/CharStrings " + QByteArray::number(glyphs.size()) + " dict dup begin\n";
    for (const auto& [name, glyph] : glyphs.asKeyValueRange())
        program += '/' + name + ' ' + HexString(Encode(glyph)) + " def\n";
    return program + "end readonly def\nFontName currentdict end definefont pop\n";
}

} // namespace corvane
