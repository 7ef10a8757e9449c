// A look at XML before a parser reads it, for what would cost the parser more than the file's size.
#pragma once

#include <QByteArray>

namespace corvane {

/// Far more than any sound file has: the <plist> of a property list has one attribute, the root of a Vorn
/// file three, and another writer may add a few namespace declarations. A file of our own declares none in a
/// document type.
constexpr int kMostXMLAttributes = 16;

/// Whether a parser of the bytes could meet an element with more than `most` attributes, in a start tag or in
/// the markup of an entity, more than `most` namespace declarations in all, or a document type that declares
/// more than `most` attributes in all. libxml2 compares each attribute of an element with the others, and
/// each prefix with the declarations around it, so such a file costs time in the square of their number. A
/// parameter entity of its own text counts as crowded, since libxml2 joins that text into the declarations
/// and tags around its references, where it cannot be counted. The scan counts in the text that libxml2
/// decodes, in whatever encoding it reads, and skips the comments, processing instructions and CDATA sections
/// that it reads as text. The bytes need not be well formed: whatever a parser might take for a start tag
/// counts, and once the bytes are unlike the grammar no more text is skipped. A file that libxml2 cannot
/// decode, or could decode in two ways, counts as crowded.
bool HasCrowdedElement(const QByteArray& xml, int most = kMostXMLAttributes);

} // namespace corvane
