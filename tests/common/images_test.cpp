/*
 * Checks how pictures are found, cached, drawn and sized. Most tests write small files into the
 * temporary home, point an ImageImportManager at it and either ask its static lookups for an image
 * or let the second pane draw one. Drawn results are measured by grabbing the pane and boxing the
 * pixels of one colour, so the expected rectangles depend on the pane being 90 by 40.
 */
#include "common/images.h"

#include "common/sample_window.h"
#include "common/user_input.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/text.h"

#include <QDir>

namespace corvane {
namespace {

class ImagesTest : public SampleWindowTest {
protected:
    void writePicture(const QString& name, QSize size, const QColor& color) const
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(color);
        // QImage::save() creates no folders, so a name such as "deep/down/red.png" needs them made
        // first.
        QDir().mkpath(QFileInfo(home.path(name)).path());
        picture.save(home.path(name));
    }

    /// Where the second pane shows that colour.
    QRect areaOf(const QColor& color) const
    {
        const QImage shown = WidgetOf(secondPane)->grab().toImage();
        QRect area;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // United pixel by pixel, the result is the box around the exact matches; it stays
                // empty when the colour is absent.
                if (shown.pixelColor(x, y) == color)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }
};

TEST_F(ImagesTest, APictureIsReadOnceAndServedWhileTheManagerLives)
{
    writePicture("deep/down/red.png", {4, 2}, Qt::red);
    home.write("broken.png", "no picture");
    {
        const ImageImportManager manager(home.path());
        const QImage red = ImageImportManager::imageForFilename("red.png");
        EXPECT_EQ(red.size(), QSize(4, 2));
        // Equal cache keys mean shared pixel data, so the second answer came from memory and not
        // from another reading of the file.
        EXPECT_EQ(ImageImportManager::imageForFilename("red.png").cacheKey(), red.cacheKey());
        for (const char* name : {"missing.png", "broken.png", "deep"})
            EXPECT_TRUE(ImageImportManager::imageForFilename(name).isNull()) << name;
    }
    EXPECT_TRUE(ImageImportManager::imageForFilename("red.png").isNull());
}

TEST_F(ImagesTest, APictureThatIsNoRegularFileOfASaneSizeReadsAsBroken)
{
    home.write("B/Contents/Info.plist", PropertyListXML(Dictionary{{"CFBundleIdentifier", "com.example.b"}}));
    const Bundle owner = Bundle::open(home.path("B"));
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        const QString name = Format("%d.png", kind);
        const UnreadableFile file(kind, owner.resourcePath("Pictures/" + name), read_limits::kResource);
        EXPECT_TRUE(Patiently(file, [&] { return LoadImage(owner, name); }).isNull()) << file.name();
    }
}

TEST_F(ImagesTest, LayersAreCentredOverOneAnother)
{
    writePicture("base.png", {20, 200}, Qt::red);
    writePicture("mark.png", {5, 4}, Qt::blue);
    const ImageImportManager manager(home.path());
    const EventHandlers shown = ShowPictures(secondPane, [] {
        return QStringList{"base.png", "missing.png", "mark.png"};
    });
    // Layers are centred one by one: (90 - 20) / 2 = 35 for the base, (90 - 5) / 2 = 42 and (40 -
    // 4) / 2 = 18 for the mark. The base is 200 high and is cut to the pane, not scaled, as its
    // width stays 20. The missing picture is passed over.
    EXPECT_EQ(areaOf(Qt::red), QRect(35, 0, 20, 40));
    EXPECT_EQ(areaOf(Qt::blue), QRect(42, 18, 5, 4));
}

TEST_F(ImagesTest, AnIconPaneShowsWhatItsPropertyNames)
{
    writePicture("red.png", {10, 10}, Qt::red);
    const ImageImportManager manager(home.path());
    EXPECT_EQ(InitializeIcon({}), paramErr);
    EXPECT_EQ(InitializeIcon(secondPane), noErr);
    EXPECT_TRUE(areaOf(Qt::red).isEmpty());
    // The name is set after the pane was initialized and takes effect without a second call.
    secondPane.setProperty(kPictureNameProperty, QString("red.png"));
    EXPECT_EQ(areaOf(Qt::red), QRect(40, 15, 10, 10));
}

// Also run with QT_SCALE_FACTOR=2.
TEST(Images, PicturesKeepTheirSizeAndFollowTheScreensDensity)
{
    const ImageImportManager manager(BuildPath("pictures/panteo"));
    for (const auto& [name, side] : {std::pair("ButtonGraphic_Edit.icns", 20),
                                     {"ButtonGraphic_AddCovers.icns", 32},
                                     {"ButtonGraphic_Refresh.gif", 16}}) {
        const QImage picture = ImageImportManager::iconForFilename(name);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(side, side)) << name;
        // At a ratio of 2 the 20-point picture must have 40 pixels of its own.
        EXPECT_EQ(picture.width(), side * qApp->devicePixelRatio()) << name;
    }
}

} // namespace
} // namespace corvane
