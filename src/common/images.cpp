/*
 * Finds pictures by file name, reads them on first use and draws them centred in panes. The
 * constructor of ImageImportManager fills an index of paths that its static look-ups share with a
 * cache of images, so a look-up made before an instance exists finds nothing. A draw event runs
 * from ShowPictures through DrawImage to that cache, and on a miss to ReadPicture, which chooses
 * the file or size for the screen's density. LoadImage goes to ReadPicture directly.
 */
#include "common/images.h"

#include "platform/files.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kHighDensity = 2;
constexpr ControlProperty kIconHandlerProperty{"KPDE", "SHdl"};

/// Both by file name.
QHash<QString, QString> gPaths;
// Filled by look-ups. A picture that could not be read is kept as a null image, so it is not tried
// again until the cache is cleared.
QHash<QString, QImage> gImages;

// Leaves the pixels alone and changes only the size they stand for: 64 pixels across are then
// drawn 32 units wide.
QImage AtHighDensity(QImage image)
{
    image.setDevicePixelRatio(kHighDensity);
    return image;
}

/// The reader goes by the file's ending: to look at its contents the toolkit would load every image plug-in
/// that it has, which takes longer than reading the picture.
QByteArray FormatByEnding(const QString& path)
{
    return QFileInfo(path).suffix().toLatin1();
}

/// An icon family holds its picture at the natural size and at twice that.
QImage ReadIconFamily(const QString& path, bool highDensity)
{
    // Must outlive the loop, because the reader takes its data from the buffer inside it.
    PictureFile file(path, read_limits::kResource, FormatByEnding(path));
    QImageReader& reader = file.reader();
    std::vector<QImage> sizes;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        sizes.push_back(reader.read());
    if (sizes.empty())
        return {};
    const auto [smaller, larger] = std::ranges::minmax(sizes, {}, &QImage::width);
    // A family with a single size gives the same width twice and stays at its natural size. With
    // 32 and 64 pixels, a high-density screen gets the 64, drawn as 32 units.
    return highDensity && larger.width() > smaller.width() ? AtHighDensity(larger) : smaller;
}

QImage ReadImage(const QString& path)
{
    return PictureFile(path, read_limits::kResource, FormatByEnding(path)).reader().read();
}

QImage ReadPicture(const QString& path)
{
    // The application's ratio is the highest among its screens, so one dense screen is enough to
    // choose the larger pictures.
    const bool highDensity = qGuiApp->devicePixelRatio() > 1;
    const QFileInfo file(path);
    if (file.suffix() == "icns")
        return ReadIconFamily(path, highDensity);
    const QString twin = file.dir().filePath(file.completeBaseName() + "@2x." + file.suffix());
    return highDensity && KindOfFile(twin) != FileKind::Missing ? AtHighDensity(ReadImage(twin))
                                                                : ReadImage(path);
}

} // namespace

PictureFile::PictureFile(const QString& path, std::int64_t limitBytes, const QByteArray& format)
{
    // A file that was refused leaves an empty buffer, from which the reader gives a null image.
    bytes_.setData(ReadFile(path, limitBytes).value_or(QByteArray()));
    bytes_.open(QIODevice::ReadOnly);
    reader_.setDevice(&bytes_);
    if (!format.isEmpty()) {
        reader_.setFormat(format);
        // With detection off, the reader keeps to the given format. A file name without an ending
        // gives an empty format, and detection then stays on.
        reader_.setAutoDetectImageFormat(false);
    }
}

ImageImportManager::ImageImportManager(const QString& folder)
{
    // Keyed by the last part of the path, so of two files with the same name in different folders
    // the later one listed is kept.
    for (const QString& path : FilesBelow(folder))
        gPaths.insert(path.section('/', -1), path);
}

ImageImportManager::~ImageImportManager()
{
    gPaths.clear();
    gImages.clear();
}

QImage ImageImportManager::componentForFilename(const QString& name)
{
    return imageForFilename(name);
}

QImage ImageImportManager::iconForFilename(const QString& name)
{
    return imageForFilename(name);
}

QImage ImageImportManager::imageForFilename(const QString& name)
{
    // Names missing from the index are not cached; value() answers them with a null image.
    if (gPaths.contains(name) && !gImages.contains(name))
        gImages.insert(name, ReadPicture(gPaths.value(name)));
    return gImages.value(name);
}

QImage LoadImage(const Bundle& bundle, const QString& name)
{
    return ReadPicture(bundle.resourcePath("Pictures/" + name));
}

void DrawImage(const QString& name, const DrawEvent& event)
{
    const QImage image = ImageImportManager::componentForFilename(name);
    // Negative when the picture is larger than the pane: 120 in a pane of 100 starts at -10 and
    // overhangs both sides equally.
    const QSize spare = event.bounds.size() - image.deviceIndependentSize().toSize();
    event.painter.drawImage(event.bounds.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), image);
}

EventHandlers ShowPictures(const Control& pane, std::function<QStringList()> layers)
{
    pane.redraw();
    return On<DrawEvent>(pane, [pane, layers = std::move(layers)](const DrawEvent& event) {
        // Draw events of other controls are passed on, or the pictures would be painted into their
        // bounds too.
        if (event.control != pane)
            return eventNotHandledErr;
        for (const QString& name : layers())
            DrawImage(name, event);
        return noErr;
    });
}

OSStatus InitializeIcon(const Control& pane)
{
    if (!pane)
        return paramErr;
    // Reads the property at each draw, so a new name shows at the next redraw without new
    // handlers.
    const auto picture = [pane] {
        return QStringList{pane.property<QString>(kPictureNameProperty).value_or(QString())};
    };
    pane.setProperty(kIconHandlerProperty, std::make_shared<EventHandlers>(ShowPictures(pane, picture)));
    return noErr;
}

} // namespace corvane
