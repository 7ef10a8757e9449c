#include "booklet_watermark/watermark_drawing.h"

#include "booklet_watermark/fax_cover.h"
#include "booklet_watermark/ghostscript.h"
#include "booklet_watermark/watermark_library.h"
#include "booklet_watermark/watermark_preview.h"
#include "common/watermark_store.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/plugin_fixture.h"

#include <QPainter>

#include <random>

namespace corvane {
namespace {

constexpr QSizeF kLetter(612, 792);

class WatermarkDrawingTest : public PlugInTest {
protected:
    WatermarkDrawingTest() { setDefaultValues(watermark); }

    QImage printed()
    {
        const PlacedPicture picture =
            PlaceWatermarkPicture({{}, kLetter}, watermark, ReadWatermarkPicture(watermark), pixelsPerPoint);
        EXPECT_TRUE(WriteWatermarkPage(buffer, watermark, picture));
        return Printed(buffer.data());
    }

    WatermarkData watermark{.pageHeightPoints = kLetter.height(), .pageWidthPoints = kLetter.width()};
    /// That of the page as printed.
    double pixelsPerPoint = 1;
    MemoryConsumer buffer;
};

TEST_F(WatermarkDrawingTest, TextIsCentredShiftedAndTurnedCounterClockwise)
{
    watermark.textString = "HHHH";
    watermark.angle = 0;
    const QRect level = InkOf(printed());
    EXPECT_LE((level.center() - QPoint(306, 396)).manhattanLength(), 3);

    watermark.xOffsetInches = 1;
    watermark.yOffsetInches = 2;
    EXPECT_THAT(InkOf(printed()), IsAbout(level.translated(72, -144)));

    watermark.angle = 45;
    const QImage page = printed();
    const QRect turned = InkOf(page);
    EXPECT_LE((turned.center() - QPoint(378, 252)).manhattanLength(), 3);
    const QSize corner = turned.size() / 3;
    EXPECT_TRUE(InkOf(page.copy({turned.topLeft(), corner})).isEmpty());
    EXPECT_EQ(buffer.data().count("%PDF-"), 1);
}

TEST_F(WatermarkDrawingTest, DensityThinsTheWellColor)
{
    watermark.textString = "I";
    watermark.fontSize = 300;
    watermark.wellColor = {1, 0, 0, 1};
    const QColor color = printed().pixelColor(306, 396);
    EXPECT_NEAR(color.red(), 255, 2);
    EXPECT_NEAR(color.blue(), 191, 2);
}

TEST_F(WatermarkDrawingTest, APictureIsScaledCentredAndSolid)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    watermark.filename = "logo.png";
    watermark.filePath = home.path("logo.png");
    watermark.scale = 50;
    watermark.xOffsetInches = 2;
    EXPECT_TRUE(InkOf(printed()).isEmpty());

    picture.save(watermark.filePath);
    const QImage page = printed();
    EXPECT_THAT(InkOf(page), IsAbout(QRect(256, 371, 100, 50)));
    EXPECT_LT(qGray(page.pixel(306, 396)), 5);
}

TEST_F(WatermarkDrawingTest, APreviewDrawsOnlyWhatIsOnThePageWithThePixelsItIsSeenWith)
{
    // Black on the left, dark noise on the right, which a page shows only in part.
    QImage picture(4000, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    std::mt19937 random(1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = picture.width() / 2; x < picture.width(); ++x) {
            const int gray = 60 + static_cast<int>(random() % 40);
            picture.setPixel(x, y, qRgb(gray, gray, gray));
        }
    }
    watermark.filename = "banner.png";
    watermark.filePath = home.path("banner.png");
    picture.save(watermark.filePath);

    std::map<double, qsizetype> bytes;
    for (const double resolution : {0.0, 1.0, 0.25}) {
        SCOPED_TRACE(resolution);
        pixelsPerPoint = resolution;
        const QImage page = printed();
        bytes[resolution] = buffer.data().size();
        EXPECT_THAT(InkOf(page), IsAbout(QRect(0, 346, 612, 100)));
        EXPECT_LT(qGray(page.pixel(290, 396)), 5);
        EXPECT_THAT(qGray(page.pixel(322, 396)), testing::AllOf(testing::Ge(50), testing::Le(110)));
    }
    EXPECT_LT(bytes[0.25] * 10, bytes[0]);
}

TEST_F(WatermarkDrawingTest, APictureThatIsNoRegularFileOfASaneSizeIsLeftOut)
{
    watermark.filename = "logo.png";
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        watermark.filePath = home.path(Format("%d.png", kind));
        const UnreadableFile file(kind, watermark.filePath, read_limits::kPicture);
        QImage page(kLetter.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        Patiently(file, [&] { DrawWatermark(painter, {{}, kLetter}, watermark); });
        painter.end();
        EXPECT_TRUE(InkOf(page).isEmpty()) << file.name();
    }
}

TEST_F(WatermarkDrawingTest, AbsurdStoredValuesStillGiveAPage)
{
    watermark.textString = "Draft";
    watermark.xOffsetInches = std::numeric_limits<float>::max();
    watermark.wellColor = {-1, 7, 0, 1e30F};
    for (const int number : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
        watermark.angle = watermark.density = watermark.fontSize = number;
        EXPECT_EQ(printed().size(), kLetter.toSize());
    }
}

TEST_F(WatermarkDrawingTest, ThePreviewShowsTheLatestPageFittedAndFramed)
{
    const NibWindow window(bundle, "FontPanel", "FontPanel");
    const Control pane = Control::createUserPane(window, {0, 0, 200, 200});
    WatermarkPreview preview(pane);
    const auto shown = [&] {
        preview.show(watermark);
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Send(pane, DrawEvent{pane, painter, image.rect()});
        return image;
    };
    EXPECT_THAT(InkOf(shown()), IsAbout(QRect(22, 0, 155, 200)));
    EXPECT_TRUE(InkOf(shown().copy(30, 10, 140, 180)).isEmpty());

    watermark.textString = "I";
    watermark.fontSize = 300;
    watermark.density = 100;
    EXPECT_EQ(shown().pixelColor(100, 100), QColor(Qt::blue));
}

using FaxCoverTest = WatermarkDrawingTest;

TEST_F(FaxCoverTest, HoldsTheBlocksInOrderUnderTheSavedWatermark)
{
    watermark.textString = "Urgent";
    const FaxCover cover{
        {"From", "Ada"}, {"To", "Ben\nCleo"}, {"Notes", QString("word ").repeated(40) + "last"}};
    ASSERT_EQ(DrawFaxCover(buffer, kLetter, cover, watermark), noErr);

    const QByteArray text = Ghostscript(buffer.data(), "txtwrite").simplified();
    EXPECT_EQ(text, "From Ada To Ben Cleo Notes " + QByteArray("word ").repeated(40) + "last");
    const QImage page = Printed(buffer.data());
    const QRect blocks = InkOf(page.copy(0, 0, 612, 280));
    EXPECT_TRUE(QRect(31, 31 + 72, 550, 150).contains(blocks));
    EXPECT_GT(blocks.width(), 500);
    EXPECT_FALSE(InkOf(page.copy(250, 350, 100, 100)).isEmpty());
    EXPECT_EQ(loadWatermarkData(kWatermarkFile, "Urgent").value().glyphs.size(), 6);
}

TEST_F(FaxCoverTest, ABlockWithoutTextLeavesNoGap)
{
    const auto ink = [&](const FaxCover& cover) {
        DrawFaxCover(buffer, kLetter, cover, watermark);
        return InkOf(Printed(buffer.data()));
    };
    EXPECT_EQ(ink({.sender = {"From", ""}, .notes = {"To", "Ben"}}), ink({.sender = {"To", "Ben"}}));
}

TEST_F(FaxCoverTest, TextStopsAtTheBottomOfItsArea)
{
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QRectF area(10, 10, 100, 62);
    QPointF pen(0, 10);
    DrawFaxCoverBlock(painter, area, pen, {"Notes", QString("Hg ").repeated(200)});
    EXPECT_TRUE(area.contains(InkOf(page)));
    EXPECT_GT(InkOf(page).height(), 45);
    EXPECT_EQ(pen.x(), area.left());
    EXPECT_NEAR(pen.y(), area.bottom() + 7, 7);
}

} // namespace
} // namespace corvane
