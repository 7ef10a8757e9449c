// One-page PDF documents in memory.
#pragma once

#include <QBuffer>
#include <QSizeF>

#include <functional>

class QPainter;

namespace corvane {

/// A growable buffer that a document is written to and read from. It keeps its room between documents.
class MemoryConsumer : public QBuffer {
public:
    explicit MemoryConsumer(qsizetype bytes = 32768) { buffer().reserve(bytes); }
};

/// Replaces what the consumer holds with a document of one white page, on which `draw` paints in points from
/// the top left corner. The consumer is left closed. False when it cannot be written.
bool WritePDFPage(QIODevice& consumer, const QSizeF& pagePoints, const std::function<void(QPainter&)>& draw);

} // namespace corvane
