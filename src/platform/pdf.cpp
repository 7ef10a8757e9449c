#include "platform/pdf.h"

#include "platform/text.h"

#include <dlfcn.h>

namespace corvane {

namespace {

using Renderer = void(const QByteArray& document, const QSize& pixels, QImage& page);

/// The module lies beside this library.
Renderer* LoadRenderer()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&LoadRenderer), &self);
    // As the system names it: the toolkit's libraries would take the path for UTF-8.
    QByteArray module = self.dli_fname ? self.dli_fname : "";
    module = (module.contains('/') ? module.left(module.lastIndexOf('/')) : ".") + "/corvane-pdf-renderer.so";
    void* library = dlopen(module, RTLD_LAZY | RTLD_LOCAL);
    auto* renderer =
        library ? reinterpret_cast<Renderer*>(dlsym(library, "CorvaneRenderFirstPDFPage")) : nullptr;
    if (!renderer)
        Log(QString::fromLocal8Bit(dlerror()) + '\n');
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
