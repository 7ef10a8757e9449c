#include "booklet_watermark/watermark_editor_dialog.h"

#include "booklet_watermark/font_panel_dialog.h"
#include "booklet_watermark/ghostscript.h"
#include "booklet_watermark/watermark_library.h"
#include "common/preferences.h"
#include "common/watermark_store.h"
#include "drive/screen.h"
#include "platform/files.h"
#include "support/plugin_fixture.h"

#include <QDir>
#include <QScopeGuard>

namespace corvane {
namespace {

using testing::ElementsAre;

class WatermarkEditorTest : public PlugInTest {
protected:
    WatermarkEditorTest() { CreateDefaultWatermarks(bundle); }

    static WatermarkData saved(const QString& name)
    {
        return loadWatermarkData(kWatermarkFile, name).value();
    }

    testing::AssertionResult edit(const QString& scenario)
    {
        watermark.pageWidthPoints = 612;
        watermark.pageHeightPoints = 792;
        return play(scenario, [&] { RunModalWatermarkEditorDialog(bundle, watermark); });
    }

    WatermarkData watermark;
};

TEST_F(WatermarkEditorTest, StoresWhatTheControlsShow)
{
    ASSERT_TRUE(edit(R"(
        expect KPDE 6013 hidden
        expect KPDE 6007 disabled
        type KPDE 6002 "Proof"
        key Tab
        expect KPDE 6003 focused
        type KPDE 6009 -30
        type KPDE 6017 60
        type KPDE 6022 1.5
        type KPDE 6026 -2
        click KPDE 6003
        color "#FF0000"
        click KPDE 6004
        choose KPDE 1001 "Liberation Serif Bold"
        type KPDE 1003 96
        ok
        click KPDE 6004
        expect KPDE 1001 is "Liberation Serif Bold"
        choose KPDE 1001 "Liberation Mono"
        type KPDE 1003 10
        cancel
        ok
        expect beeps 0)"));
    EXPECT_EQ(saved("Proof"), (WatermarkData{.textString = "Proof",
                                             .fontName = "LiberationSerif-Bold",
                                             .xOffsetInches = 1.5,
                                             .yOffsetInches = -2,
                                             .fontColor = {1, 0, 0, 1},
                                             .wellColor = {1, 0, 0, 1},
                                             .angle = -30,
                                             .density = 60,
                                             .scale = 100,
                                             .fontSize = 96}));
    EXPECT_THAT(SavedWatermarkNames(bundle), ElementsAre("Draft", "Confidential", "Copy", "Proof"));
}

TEST_F(WatermarkEditorTest, TabLeadsFromTheKindOfWatermarkToTheControlsItEnables)
{
    EXPECT_TRUE(edit(R"(
        expect KPDE 6001 focused
        key Tab
        expect KPDE 6002 focused
        key Tab
        expect KPDE 6003 focused
        key Backtab
        key Backtab
        key Down
        expect KPDE 6005 checked
        expect KPDE 6005 focused
        key Tab
        expect KPDE 6006 focused
        key Tab
        expect KPDE 6007 focused
        key Backtab
        key Backtab
        key Up
        expect KPDE 6001 focused
        key Tab
        expect KPDE 6002 focused
        click KPDE 6005
        key Tab
        expect KPDE 6006 focused
        cancel)"));
}

TEST_F(WatermarkEditorTest, PositionsFollowTheUnitsAndStayOnThePage)
{
    watermark = saved("Draft");
    ASSERT_TRUE(edit(R"(
        type KPDE 6022 9
        type KPDE 6026 1
        expect KPDE 6022 is 4.2
        choose KPDE 6028 Millimeters
        expect KPDE 6022 is 107
        expect KPDE 6026 is 25
        choose KPDE 6028 Inches
        expect KPDE 6026 is 1.0
        click KPDE 6024
        expect KPDE 6022 is 0.0
        expect KPDE 6026 is 0.0
        type KPDE 6026 5.5
        choose KPDE 6028 Millimeters
        expect KPDE 6026 is 139
        expect beeps 0
        ok)"));
    EXPECT_EQ(saved("Draft").units, kWatermarkUnitsMillimeters);
    EXPECT_FLOAT_EQ(saved("Draft").yOffsetInches, 139 / 25.4F);
}

TEST_F(WatermarkEditorTest, ANewWatermarkInAMetricLocaleHasMillimeters)
{
    const QScopeGuard restore([locale = QLocale()] { QLocale::setDefault(locale); });
    QLocale::setDefault(QLocale("de_DE"));
    ASSERT_TRUE(edit("type KPDE 6002 Entwurf\ntype KPDE 6022 100\nok"));
    EXPECT_FLOAT_EQ(watermark.xOffsetInches, 100 / 25.4F);
}

TEST_F(WatermarkEditorTest, APictureTakesThePlaceOfATextUnderItsFileName)
{
    home.write("logo.png", "not a picture");
    watermark = saved("Confidential");
    ASSERT_TRUE(edit(R"(
        click KPDE 6005
        expect KPDE 6009 hidden
        expect KPDE 6002 disabled
        ok
        expect alert "Watermark Empty Message"
        ok
        click KPDE 6007
        file $HOME/logo.png
        type KPDE 6013 50
        ok)"));
    EXPECT_THAT(SavedWatermarkNames(bundle), ElementsAre("Draft", "logo.png", "Copy"));
    EXPECT_FALSE(loadWatermarkData(kWatermarkFile, "Confidential"));
    watermark = saved("logo.png");
    EXPECT_EQ(watermark.filePath, home.path("logo.png"));
    EXPECT_TRUE(edit("expect KPDE 6005 checked\nexpect KPDE 6006 is logo.png\nexpect KPDE 6013 is 50%"));
}

TEST_F(WatermarkEditorTest, APictureWhoseNameTheWatermarkFileCannotKeepIsRefused)
{
    ASSERT_FALSE(ReplaceFile(PathFromBytes(PathBytes(home.path()) + "/logo\xff.png"), "not a picture"));
    ASSERT_TRUE(edit(QString(R"(
        click KPDE 6005
        click KPDE 6007
        file '$HOME/logo%1.png'
        expect alert 'logo\xff.png”, has bytes that the watermark file cannot keep'
        ok
        expect KPDE 6006 is ""
        cancel)")
                         .arg(QChar(0xFFFD))));
}

TEST_F(WatermarkEditorTest, ThePreviewReadsEachPictureOnce)
{
    const auto writePicture = [this](const QString& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        EXPECT_TRUE(picture.save(home.path(name)));
    };
    writePicture("logo.png", {40, 20});
    writePicture("wide.png", {80, 20});
    setDefaultValues(watermark);
    watermark.filename = "logo.png";
    watermark.filePath = home.path("logo.png");

    // Within the frame.
    std::vector<int> widths;
    hooks["measure"] = [&] {
        const QImage preview = VisibleControl({"KPDE", 6030}).grab().toImage();
        widths.push_back(InkOf(preview.copy(preview.rect() - QMargins(10, 10, 10, 10))).width());
    };
    hooks["spoil"] = [&] { home.write("logo.png", "no longer a picture"); };
    ASSERT_TRUE(edit(R"(
        call measure
        call spoil
        type KPDE 6013 400
        call measure
        click KPDE 6007
        file $HOME/wide.png
        call measure
        cancel)"));
    ASSERT_EQ(widths.size(), 3U);
    EXPECT_NEAR(widths[0], 16, 2);
    EXPECT_NEAR(widths[1], 4 * widths[0], 2);
    EXPECT_NEAR(widths[2], 2 * widths[1], 2);
}

TEST_F(WatermarkEditorTest, ANameThatIsNotFreeOverwritesNothing)
{
    storeFontData(kWatermarkFile, "ArialMT", "font");
    const auto before = CopyXMLData(kWatermarkFile);
    const std::pair<QString, QString> cases[] = {
        {" ", "Type its text"},  {"Copy", "already"},
        {"COPY", "already"},     {"WatermarkListEntries", "reserved"},
        {"ArialMT", "reserved"}, {"QV-Any-QV", "reserved"},
        {"-", "reserved"},
    };
    QString scenario;
    for (const auto& [name, reason] : cases)
        scenario += Format("type KPDE 6002 \"%@\"\nok\nexpect alert \"%@\"\nok\n", name, reason);
    watermark = saved("Draft");
    EXPECT_TRUE(edit(scenario + "expect window \"Watermark Editor\"\ncancel"));
    EXPECT_EQ(CopyXMLData(kWatermarkFile), before);
    EXPECT_EQ(watermark.textString, "Draft");
}

TEST_F(WatermarkEditorTest, AFileThatCannotBeWrittenIsReportedAndNothingTypedIsLost)
{
    const QString path = *CopyPreferenceFileURL(kWatermarkFile);
    hooks["block"] = [&] { QFile::rename(path, path + ".aside") && QDir().mkdir(path); };
    hooks["unblock"] = [&] { QDir().rmdir(path) && QFile::rename(path + ".aside", path); };
    EXPECT_TRUE(edit(R"(
        type KPDE 6002 Proof
        call block
        ok
        expect alert "Watermark Not Saved Header"
        expect alert "The file that holds your watermarks cannot be written: "
        call unblock
        ok
        ok
        expect closed)"));
    EXPECT_THAT(SavedWatermarkNames(bundle), testing::Contains("Proof"));
}

TEST(FontSelection, AColorGoesIntoBothOfTheWatermarks)
{
    WatermarkData watermark;
    getFontSelection({"Serif", 40, RGBColor{65535, 0, 13107}}, watermark);
    const WatermarkColor color{1, 0, 0.2F, 1};
    EXPECT_EQ(watermark,
              (WatermarkData{.fontName = "Serif", .fontColor = color, .wellColor = color, .fontSize = 40}));
}

} // namespace
} // namespace corvane
