// The module behind RenderFirstPDFPage.

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>

extern "C" Q_DECL_EXPORT void CorvaneRenderFirstPDFPage(const QByteArray& document, const QSize& pixels,
                                                        QImage& page)
{
    // Declared before `reader`, which reads from it, so that it is destroyed later.
    QBuffer provider;
    provider.setData(document);
    provider.open(QIODevice::ReadOnly);
    QPdfDocument reader;
    reader.load(&provider);
    // On failure `page` stays untouched, so the caller's null image reports it.
    if (reader.status() == QPdfDocument::Status::Ready)
        page = reader.render(0, pixels);
}
