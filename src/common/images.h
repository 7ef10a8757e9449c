// The bundle's pictures by file name, and drawing them in picture panes.
#pragma once

#include "platform/bundle.h"
#include "platform/events.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace corvane {

/// A reader of the picture in a file. It reads from the file's bytes, so that the toolkit never opens a pipe
/// or a device itself; a file that ReadFile refuses reads as a broken picture.
class PictureFile {
public:
    /// Without a format, the reader tells it from the contents.
    PictureFile(const QString& path, std::int64_t limitBytes, const QByteArray& format = {});
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    QImageReader& reader() { return reader_; }

private:
    QBuffer bytes_;
    QImageReader reader_;
};

/// The cache is the plug-in's as a whole and exists while an instance does. A look-up gives a null image for
/// a name it does not have. On a high-density screen "NAME@2x.EXT" is served in place of "NAME.EXT".
class ImageImportManager {
public:
    /// Indexes the folder to every depth.
    explicit ImageImportManager(const QString& folder);
    ImageImportManager(const ImageImportManager&) = delete;
    ImageImportManager& operator=(const ImageImportManager&) = delete;
    ~ImageImportManager();

    /// A picture to draw in a pane.
    static QImage componentForFilename(const QString& name);
    /// An icon family's picture, for a button or a list cell.
    static QImage iconForFilename(const QString& name);
    /// A picture for a button.
    static QImage imageForFilename(const QString& name);
};

/// Reads one of the bundle's pictures without keeping it in the cache.
QImage LoadImage(const Bundle& bundle, const QString& name);

/// Draws the picture at its natural size, centred in the pane, over whatever was drawn before it.
void DrawImage(const QString& name, const DrawEvent& event);

/// Lets the pane show the pictures that `layers` names each time it is drawn, the first at the bottom. Call
/// the pane's redraw() when the answer has changed.
EventHandlers ShowPictures(const Control& pane, std::function<QStringList()> layers);

/// The file name, a QString, of the picture that InitializeIcon shows.
constexpr ControlProperty kPictureNameProperty{"KPDE", "SImg"};

/// Lets the pane show the picture that its kPictureNameProperty names, for as long as it lives.
OSStatus InitializeIcon(const Control& pane);

} // namespace corvane
