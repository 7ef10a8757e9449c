#include "booklet_watermark/type42.h"

#include "booklet_watermark/ghostscript.h"
#include "booklet_watermark/installed_fonts.h"
#include "platform/files.h"

#include <QtEndian>

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::Not;

template <class Integer>
QByteArray Big(std::initializer_list<Integer> numbers)
{
    QByteArray bytes(static_cast<qsizetype>(numbers.size() * sizeof(Integer)), '\0');
    qToBigEndian<Integer>(numbers.begin(), std::ssize(numbers), bytes.data());
    return bytes;
}

/// Four glyphs: .notdef, "A", and two with names of their own.
struct SmallFont {
    QMap<QByteArray, QByteArray> tables{
        {"head", Big<quint32>({0x10000, 0x28000, 0, 0x5F0F3CF5}) + Big<quint16>({0, 2048}) +
                     QByteArray(16, '\0') + Big<qint16>({-512, -1024, 2048, 3072, 0, 0, 0, 1, 0})},
        {"maxp", Big<quint16>({1, 0, 4})},
        {"name", Big<quint16>({0, 0})},
        {"post", Big<quint32>({0x20000, 0, 0, 0, 100, 200, 0, 0}) + Big<quint16>({4, 0, 36, 258, 259}) +
                     "\4star\4moon"},
        {"loca", Big<quint32>({0, 0, 0, 0})},
        {"glyf", QByteArray(8, '\xAB')},
    };

    static constexpr int kOutlinesAt = 12 + 6 * 16;

    QByteArray data() const
    {
        QByteArray directory = Big<quint16>({1, 0, static_cast<quint16>(tables.size()), 0, 0, 0});
        QByteArray contents;
        for (const auto& [tag, table] : tables.asKeyValueRange()) {
            const auto offset = static_cast<quint32>(12 + 16 * tables.size() + contents.size());
            directory += tag + Big<quint32>({0, offset, static_cast<quint32>(table.size())});
            contents += table;
        }
        return directory + contents;
    }

    std::string program() const { return convertTTFtoPS42(data(), "Small").value_or("").toStdString(); }
};

QList<QByteArray> SfntsStrings(const std::string& program)
{
    QList<QByteArray> strings;
    for (const QByteArray& piece : QByteArray::fromStdString(program).split('<').mid(1))
        strings.append(piece.left(piece.indexOf("00>")));
    return strings;
}

TEST(Type42, DescribesTheFontAndEncodesTheGlyphsItHas)
{
    const std::string program = SmallFont().program();
    EXPECT_THAT(program,
                testing::StartsWith("%!PS-TrueTypeFont-1.0000-2.5000\n%%VMUsage: 100 200\n11 dict begin\n"
                                    "/FontName /Small def\n/Encoding 256 array\ndup 0 /.notdef put\n"));
    EXPECT_THAT(program,
                HasSubstr("dup 31 /.notdef put\ndup 32 /star put\ndup 33 /moon put\ndup 34 /.notdef put\n"));
    EXPECT_THAT(program, HasSubstr("dup 65 /A put\ndup 66 /.notdef put\n"));
    EXPECT_THAT(program, HasSubstr("/FontBBox [-0.250000 -0.500000 1.000000 1.500000] def\n"));
    EXPECT_THAT(program,
                testing::EndsWith("00>] def\n/CharStrings 4 dict dup begin\n/.notdef 0 def\n/A 1 def\n"
                                  "/star 2 def\n/moon 3 def\nend readonly def\n"
                                  "FontName currentdict end definefont pop\n"));
}

TEST(Type42, AFontWithoutGlyphNamesGetsTheStandardEncoding)
{
    SmallFont font;
    font.tables["post"] = Big<quint32>({0x30000, 0, 0, 0, 0, 0, 0, 0});
    const std::string program = font.program();
    EXPECT_THAT(program, HasSubstr("/CharStrings 4 dict dup begin\nend readonly def\n"));
    EXPECT_THAT(program, Not(HasSubstr("VMUsage")));

    const QByteArrayList names = Ghostscript("StandardEncoding {=} forall").trimmed().split('\n');
    ASSERT_EQ(names.size(), 256);
    Encoding standard;
    std::ranges::copy(names, standard.begin());
    EXPECT_THAT(program, HasSubstr(EncodingDefinition(standard).toStdString()));
}

TEST(Type42, CutsTheDataAtTheLastAlignedGlyphThatFits)
{
    SmallFont font;
    constexpr quint32 kStart = SmallFont::kOutlinesAt;
    font.tables["loca"] = Big<quint32>({0, 40000 - kStart, 65000 - kStart, 65002 - kStart});
    font.tables["glyf"] += QByteArray(70000 - font.data().size(), '\xCD');

    const QList<QByteArray> strings = SfntsStrings(font.program());
    ASSERT_EQ(strings.size(), 2);
    EXPECT_EQ(QByteArray::fromHex(strings[0]), font.data().left(65000));
    EXPECT_EQ(QByteArray::fromHex(strings[1]), font.data().mid(65000));
    EXPECT_EQ(strings[0].indexOf('\n'), 60);
    // 65000 is 20 bytes into a line, and the second string's lines end two bytes early.
    EXPECT_EQ(strings[1].indexOf('\n'), 2 * (30 - 20 - 2));
}

TEST(Type42, GivesNothingForAMalformedFont)
{
    const std::pair<const char*, std::function<void(SmallFont&)>> cases[] = {
        {"no head", [](SmallFont& font) { font.tables.remove("head"); }},
        {"no name", [](SmallFont& font) { font.tables.remove("name"); }},
        {"no outlines", [](SmallFont& font) { font.tables.remove("glyf"); }},
        {"bad magic", [](SmallFont& font) { font.tables["head"][12] = 0; }},
        {"no em", [](SmallFont& font) { font.tables["head"][18] = 0; }},
        {"other glyph count", [](SmallFont& font) { font.tables["post"][33] = 3; }},
        {"other name format", [](SmallFont& font) { font.tables["name"][1] = 1; }},
        {"short loca", [](SmallFont& font) { font.tables["loca"].chop(1); }},
        {"no break point", [](SmallFont& font) { font.tables["glyf"].fill('x', 70000); }},
    };
    for (const auto& [name, damage] : cases) {
        SmallFont font;
        damage(font);
        EXPECT_FALSE(convertTTFtoPS42(font.data(), "Small")) << name;
    }
}

TEST(Type42, DamageAnywhereGivesAWholeProgramOrNone)
{
    const QByteArray whole = SmallFont().data();
    testing::internal::CaptureStderr();
    for (qsizetype at = 0; at < whole.size(); ++at) {
        for (const QByteArray& font : {whole.left(at), QByteArray(whole).replace(at, 1, "\xFF")})
            EXPECT_TRUE(convertTTFtoPS42(font, "Small").value_or("pop\n").endsWith("pop\n")) << at;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("missing vital table"), HasSubstr("Bad magic number")));
}

TEST(Type42, KeepsCodeOutOfNames)
{
    SmallFont font;
    font.tables["post"].replace("\4moon", "\6x quit");
    EXPECT_THAT(font.program(), testing::AllOf(HasSubstr("/star 2 def\nend"), Not(HasSubstr("quit"))));
    for (const char* name : {"", "A B", "A(B", "A/B", "A%B", "A\nB", "Caf\xC3\xA9"})
        EXPECT_FALSE(convertTTFtoPS42(font.data(), name)) << name;
}

TEST(Type42, GhostscriptDrawsWithARealFontOfSeveralStrings)
{
    const QByteArray font = *ReadFile(FindFont("LiberationSans")->path, read_limits::kFont);
    ASSERT_GT(font.size(), 0x10000);
    const auto program = convertTTFtoPS42(font, "Whole");
    ASSERT_TRUE(program);

    // The two fonts have the same widths.
    const QByteArray text = " 72 selectfont 50 400 moveto (Hamburg-42) show showpage\n";
    EXPECT_THAT(InkOf(Printed(*program + "/Whole" + text)), IsAbout(InkOf(Printed("/Helvetica" + text))));
}

} // namespace
} // namespace corvane
