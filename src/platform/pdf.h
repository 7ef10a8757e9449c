// Drawing PDF documents.
#pragma once

#include <QImage>

namespace corvane {

/// The document's first page, stretched to that size; a null image when it cannot be read. The renderer is
/// large, so it is a module of its own that the first call loads.
QImage RenderFirstPDFPage(const QByteArray& document, const QSize& pixels);

} // namespace corvane
