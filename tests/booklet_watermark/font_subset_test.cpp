/*
 * Checks that a watermark's font is cut down to the characters of its text, stored under a QV-
 * name, and prints the same shapes as the preview. A test lays out a watermark, converts its font,
 * loads the stored data and lets Ghostscript run or draw it. The rest cover refused fonts, failed
 * writes, the path for an old system, and how installed fonts are found, opened and sorted.
 */
#include "booklet_watermark/font_subset.h"

#include "booklet_watermark/ghostscript.h"
#include "booklet_watermark/type42.h"
#include "booklet_watermark/typeface.h"
#include "booklet_watermark/watermark_drawing.h"
#include "booklet_watermark/watermark_library.h"
#include "booklet_watermark/watermark_preview.h"
#include "common/preferences.h"
#include "common/watermark_store.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <QScopeGuard>
#include <QtEndian>

namespace corvane {
namespace {

class FontSubsetTest : public testing::Test {
protected:
    // The home member is built before this body runs, so the list is saved there. An empty list
    // also keeps the default watermarks from being created.
    FontSubsetTest() { saveWatermarkList(kWatermarkFile, {}); }

    // Defaults go in first so that they cannot overwrite the text and font, and the layout comes
    // last because it depends on both.
    static WatermarkData laidOut(const QString& text, const QString& fontName)
    {
        WatermarkData watermark{.pageHeightPoints = 792, .pageWidthPoints = 612};
        setDefaultValues(watermark);
        watermark.textString = text;
        watermark.fontName = fontName;
        watermark.density = 100;
        LayOutWatermark({0, 0, 612, 792}, watermark);
        return watermark;
    }

    TemporaryHome home;
};

/// The share of the inked pixels of either page that the other has too.
double Overlap(const QImage& first, const QImage& second)
{
    double both = 0, either = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const bool a = qGray(first.pixel(x, y)) < 128, b = qGray(second.pixel(x, y)) < 128;
            both += a && b;
            either += a || b;
        }
    }
    // Pixels dark in both pages are divided by those dark in at least one. If both pages are blank
    // this is 0 / 0, a NaN, which fails the greater-than check instead of passing it.
    return both / either;
}

TEST_F(FontSubsetTest, CodesFromZeroOnPrintWhatThePreviewShows)
{
    // The two fonts take different routes: TrueType outlines are wrapped as Type 42, while the
    // other font stays Type 1.
    const std::pair<QString, const char*> fonts[] = {{"ArialMT", "/FontType 42 def"},
                                                     {"NimbusRoman-Bold", "/FontType 1 def"}};
    for (const auto& [fontName, type] : fonts) {
        SCOPED_TRACE(type);
        // The text has thirteen characters, and the codes 00 to 0C in the page below draw them in
        // order. The repeated A therefore has a code at each place, 00 and 02.
        const WatermarkData watermark = laidOut("AVA Öl & Café", fontName);
        const QString name = "QV-" + fontName + "-QV";
        ASSERT_EQ(convertFont(watermark), name);
        const QByteArray font = loadFontData(kWatermarkFile, name);
        EXPECT_TRUE(font.contains(type));

        // Filling the outlines marks the same pixels as the preview's page does.
        const QString page = Format("/%s 72 selectfont %f %f translate 45 rotate 0 0 moveto "
                                    "<000102030405060708090A0B0C> true charpath fill showpage\n",
                                    name, watermark.xPos, watermark.yPos);
        MemoryConsumer preview;
        ASSERT_TRUE(WriteWatermarkPage(preview, watermark, {}));
        EXPECT_GT(Overlap(Printed(font + page.toLatin1()), Printed(preview.data())), 0.85);
    }
}

TEST_F(FontSubsetTest, HoldsOnlyTheGlyphsOfTheText)
{
    const QByteArray font = loadFontData(kWatermarkFile, *convertFont(laidOut("Tot", "LiberationSerif")));
    // The first hex string in a Type 42 font holds its TrueType data. fromHex skips characters
    // that are not hex digits, so the bracket and line breaks do no harm.
    const qsizetype start = font.indexOf('<');
    const QByteArray data = QByteArray::fromHex(font.mid(start, font.indexOf('>') - start));
    // The 16 bits at offset 4 of maxp are the glyph count: .notdef, T, o and t make 4. The text
    // uses codes 0 to 2, so 3 and 255 must both map to .notdef.
    EXPECT_EQ(qFromBigEndian<quint16>(find_table("maxp", data).value().data() + 4), 4);
    EXPECT_EQ(Ghostscript(font + "/QV-LiberationSerif-QV findfont dup /CharStrings get length = "
                                 "/Encoding get dup 3 get = 255 get ="),
              "4\n.notdef\n.notdef\n");
}

TEST_F(FontSubsetTest, StoresNothingForAPictureOrANameThatIsCode)
{
    EXPECT_FALSE(convertFont({.filename = "logo.png", .fontName = "ArialMT"}));
    EXPECT_EQ(loadFontData(kWatermarkFile, "QV-ArialMT-QV"), "");
    // The name would be written into PostScript, where its spaces would end the name and leave def
    // and quit to run as operators. Such a font must be refused with nothing stored.
    EXPECT_FALSE(convertFont(laidOut("Draft", "X def quit")));
    EXPECT_EQ(loadFontData(kWatermarkFile, "QV-X def quit-QV"), "");
}

TEST_F(FontSubsetTest, AFontThatCannotBeStoredIsToldOnceUntilTheTextChanges)
{
    // Each switch of panels asks for the font again; the user hears of it once.
    const auto told = [] { return TakeUnkeptWrites().size(); };
    {
        // Each call to told empties the list of failed writes, so it counts only those since the
        // last call: one for Draft, none for Draft again, one for Final.
        const FullDisk disk(1000);
        EXPECT_FALSE(convertFont(laidOut("Draft", "LiberationSerif")));
        EXPECT_EQ(told(), 1);
        EXPECT_FALSE(convertFont(laidOut("Draft", "LiberationSerif")));
        EXPECT_EQ(told(), 0);
        EXPECT_FALSE(convertFont(laidOut("Final", "LiberationSerif")));
        EXPECT_EQ(told(), 1);
    }
    EXPECT_TRUE(convertFont(laidOut("Final", "LiberationSerif")));
    const FullDisk disk(1000);
    // Draft was reported earlier, but Final has come in between, so this failure counts as new.
    EXPECT_FALSE(convertFont(laidOut("Draft", "LiberationSerif")));
    const QList<UnkeptWrite> writes = TakeUnkeptWrites();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().kept, kWatermarkFontKept);
}

TEST_F(FontSubsetTest, AnOldSystemStoresTheWholeTrueTypeFontUnderItsOwnName)
{
    // The system version is global. The guard puts it back on leaving the test, so later tests do
    // not run as the old system.
    const QScopeGuard restore([version = GetSystemVersion()] { SetSystemVersion(version); });
    SetSystemVersion({10, 3, 9});
    // False means that there is no subset name to use, not that nothing was stored. The letter z
    // does not occur in Draft, so finding it below proves that the whole font was kept.
    EXPECT_FALSE(convertFont(laidOut("Draft", "ArialMT")));
    EXPECT_EQ(Ghostscript(loadFontData(kWatermarkFile, "ArialMT") +
                          "/ArialMT findfont /CharStrings get /z known ="),
              "true\n");

    // A Type 1 font has no such fallback on the old system, and nothing is stored for it.
    convertFont(laidOut("Draft", "NimbusRoman-Bold"));
    EXPECT_EQ(loadFontData(kWatermarkFile, "NimbusRoman-Bold"), "");
}

TEST(InstalledFonts, AMissingFontGetsTheSubstituteForItsFamilyAndStyle)
{
    // Where the fonts themselves are installed, they are the answer.
    const std::pair<QString, QString> cases[] = {{"ArialMT", "LiberationSans"},
                                                 {"Arial-BoldItalicMT", "LiberationSans-BoldItalic"},
                                                 {"TimesNewRomanPSMT", "LiberationSerif"}};
    for (const auto& [wanted, substitute] : cases)
        EXPECT_THAT(FindFont(wanted).value().postScriptName, testing::AnyOf(wanted, substitute));
}

TEST(Typeface, AFontFileThatIsNoRegularFileOfASaneSizeIsNotOpened)
{
    const InstalledFont installed = FindFont("LiberationSans").value();
    EXPECT_TRUE(Typeface::open(installed));
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        const TemporaryHome home;
        const UnreadableFile file(kind, home.path("font.ttf"), read_limits::kFont);
        // Everything but the path is copied from a font that was just shown to open, so a refusal
        // can only be due to the file itself.
        InstalledFont font = installed;
        font.path = home.path("font.ttf");
        EXPECT_FALSE(Patiently(file, [&] { return Typeface::open(font); })) << file.name();
    }
}

TEST(InstalledFonts, NumbersInNamesSortByValue)
{
    // A plain character comparison would put Sans 10 first, since 1 sorts before 9.
    EXPECT_TRUE(ATSFontComparator({"Sans 9"}, {"Sans 10"}));
    EXPECT_FALSE(ATSFontComparator({"Sans 10"}, {"Sans 9"}));
}

} // namespace
} // namespace corvane
