/*
 * Renders a picture at single and double density and encodes it in the format that its suffix
 * names. GIF takes the longest path: pixels are first made fully opaque or transparent, then
 * reduced to a palette, then written through giflib into memory. PNG is left to Qt, and ICNS wraps
 * two such PNGs in one container. The GIF and PNG encoders report failure as an empty array, which
 * writeFile turns into false before it touches the disk.
 */
#include "image_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace corvane::pictures {
namespace {

constexpr int kGifColors = 256;
// The last index is kept for transparency, which leaves 255 for real colours.
constexpr int kTransparentIndex = kGifColors - 1;
// Its alpha is 0, so it cannot be mistaken for black, which qRgb makes with an alpha of 255.
constexpr QRgb kTransparent = 0;

QImage render(const Picture& picture, int density)
{
    QImage image(picture.size * density, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    {
        // The inner block destroys the canvas before the image is handed on.
        Canvas canvas(image, density);
        picture.draw(canvas);
    }
    return image;
}

// Every pixel, row by row, made either opaque or transparent.
std::vector<QRgb> matted(const QImage& image, Backdrop backdrop)
{
    // Where the paper's colour is unknown, a middle tone and a harder edge leave the least halo.
    constexpr QColor kMiddlePaper{0xd0, 0xcc, 0xc4};
    const bool unknown = backdrop == Backdrop::AnyPaper;
    const QRgb matte = (unknown ? kMiddlePaper : backdrop == Backdrop::Window ? kWindow : kWhite).rgb();
    // A pixel with an alpha of 50 is blended into a known paper but dropped where the paper is
    // unknown.
    const int leastAlpha = unknown ? 90 : 16;

    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            const auto blend = [&](int (*part)(QRgb)) {
                // The image is premultiplied, so its part already carries the alpha and only the
                // matte is weighted. Black at an alpha of 128 on white gives 0 + 255 * 127 / 255 =
                // 127.
                return part(row[x]) + part(matte) * (255 - alpha) / 255;
            };
            pixels.push_back(alpha < leastAlpha ? kTransparent
                                                : qRgb(blend(qRed), blend(qGreen), blend(qBlue)));
        }
    }
    return pixels;
}

int distance(QRgb a, QRgb b)
{
    // The largest difference in any one channel: (10, 20, 30) and (12, 20, 25) are 5 apart.
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

struct ColorTable {
    std::vector<QRgb> colors;
    // Holds every colour of the image, merged ones included, so each pixel can be looked up
    // directly.
    std::map<QRgb, GifPixelType> indexOf;
};

// Commonest colours first, so that flat areas stay exact and only edge tones are merged.
ColorTable colorTable(const std::vector<QRgb>& pixels)
{
    std::map<QRgb, int> counts;
    for (QRgb pixel : pixels)
        ++counts[pixel];
    // Transparency has its own index and must not use up a place among the colours.
    counts.erase(kTransparent);
    std::vector<std::pair<QRgb, int>> used(counts.begin(), counts.end());
    // Equal counts keep the map's order by colour value, so the same pixels always give the same
    // table.
    std::stable_sort(used.begin(), used.end(), [](auto a, auto b) { return a.second > b.second; });

    // Each round starts afresh with a wider tolerance until at most 255 colours remain. Up to 255
    // colours pass unchanged at 0, and the loop must end because at 256 everything merges into the
    // first colour.
    for (int tolerance = 0;; tolerance += 2) {
        ColorTable table{{}, {{kTransparent, kTransparentIndex}}};
        for (const auto& entry : used) {
            // Takes the first match and not the closest, so a rare tone joins the commonest colour
            // within reach.
            const auto near = std::find_if(table.colors.begin(), table.colors.end(), [&](QRgb kept) {
                return distance(kept, entry.first) <= tolerance;
            });
            // If nothing is near, this is the current size, the very index that push_back is about
            // to fill. It must be worked out before push_back, which can invalidate the iterator.
            table.indexOf[entry.first] = static_cast<GifPixelType>(near - table.colors.begin());
            if (near == table.colors.end())
                table.colors.push_back(entry.first);
            if (table.colors.size() > kTransparentIndex)
                break;
        }
        if (table.colors.size() <= kTransparentIndex)
            return table;
    }
}

int appendGifBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    // UserData is the byte array passed to EGifOpen. Returning the full count tells giflib that
    // the write succeeded.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

QByteArray gifData(const QImage& image, Backdrop backdrop)
{
    const std::vector<QRgb> pixels = matted(image, backdrop);
    const ColorTable table = colorTable(pixels);
    std::vector<GifPixelType> indexes;
    indexes.reserve(pixels.size());
    for (QRgb pixel : pixels)
        indexes.push_back(table.indexOf.at(pixel));

    // Unused entries stay black, as the map is always written with all 256.
    std::array<GifColorType, kGifColors> colors{};
    std::transform(table.colors.begin(), table.colors.end(), colors.begin(), [](QRgb color) {
        return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    });
    const ColorMapObject map{kGifColors, 8, false, colors.data()};
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, kTransparentIndex};
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());

    // Declared before the file handle, so that it still exists if the handle is closed on leaving
    // the function.
    QByteArray data;
    const auto close = [](GifFileType* file) { EGifCloseFile(file, nullptr); };
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&data, appendGifBytes, nullptr));
    if (!gif)
        return {};
    // Transparency needs the GIF89a format, and the version goes out with the screen description,
    // so it must be set before that.
    EGifSetGifVersion(gif.get(), true);
    // The order is that of the format: the control extension applies to the image that follows it.
    // The first failure skips the rest.
    const bool encoded =
        EGifPutScreenDesc(gif.get(), image.width(), image.height(), 8, kTransparentIndex, &map) &&
        EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()) &&
        EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) &&
        EGifPutLine(gif.get(), indexes.data(), static_cast<int>(indexes.size()));
    // Left to the end of the scope, the close would come after the result had been copied.
    gif.reset(); // Closing writes the trailer.
    return encoded ? data : QByteArray();
}

QByteArray pngData(const QImage& image)
{
    QBuffer buffer;
    return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

// An icon file and each of its entries are a type, a length that counts this header, and the contents.
QByteArray icnsBlock(const char* type, const QByteArray& contents)
{
    // The 8 bytes are the four-letter type and the length itself, stored big-endian: 100 bytes of
    // contents give 108.
    const quint32_be length(static_cast<quint32>(contents.size() + 8));
    return QByteArray(type).append(reinterpret_cast<const char*>(&length), sizeof length).append(contents);
}

// The format has no entry for 20 pixels. Such an icon takes the next larger one and stays sharp, because
// Qt goes by the size of the PNG inside.
QByteArray icnsData(const Picture& picture)
{
    const bool small = picture.size.width() <= 16;
    return icnsBlock("icns", icnsBlock(small ? "icp4" : "icp5", pngData(render(picture, 1))) +
                                 icnsBlock(small ? "ic11" : "ic12", pngData(render(picture, 2))));
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // Empty data fails before the file is opened, so an existing file is not truncated. The flush
    // brings out write errors that buffering would hide.
    return !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size() &&
           file.flush();
}

} // namespace

bool writePicture(const Picture& picture, const QDir& folder)
{
    const QFileInfo name(picture.fileName);
    // The comparison is case-sensitive, so "GIF" is refused.
    const QString format = name.suffix();
    if (format == "icns")
        return writeFile(folder.filePath(picture.fileName), icnsData(picture));
    if (format != "gif" && format != "png")
        return false;

    const auto write = [&](const QString& fileName, int density) {
        const QImage image = render(picture, density);
        return writeFile(folder.filePath(fileName),
                         format == "gif" ? gifData(image, picture.backdrop) : pngData(image));
    };
    return write(picture.fileName, 1) && write(name.completeBaseName() + "@2x." + format, 2);
}

} // namespace corvane::pictures
