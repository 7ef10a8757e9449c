#include "platform/pdf.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace corvane {

namespace {

using Renderer = void(const QByteArray& document, const QSize& pixels, QImage& page);

/// The module lies beside this library.
Renderer* LoadRenderer()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&LoadRenderer), &self);
    QLibrary module(
        QFileInfo(QFile::decodeName(self.dli_fname)).absoluteDir().filePath("corvane-pdf-renderer.so"));
    auto* renderer = reinterpret_cast<Renderer*>(module.resolve("CorvaneRenderFirstPDFPage"));
    if (!renderer)
        Log(module.errorString() + '\n');
    return renderer;
}

} // namespace

QImage RenderFirstPDFPage(const QByteArray& document, const QSize& pixels)
{
    static Renderer* const renderer = LoadRenderer();
    QImage page;
    if (renderer)
        renderer(document, pixels, page);
    return page;
}

} // namespace corvane
