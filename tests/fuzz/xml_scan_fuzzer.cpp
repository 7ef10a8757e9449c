// Any bytes as XML. The scan lets them through only with a bound that libxml2 does not go beyond: in the
// attributes that an element holds itself, the namespace declarations of the document, or the attributes it
// declares, whose defaults libxml2 adds to an element's own, so that one has at most twice the bound. That
// holds past the first fault too, where libxml2 calls no handler but still reads on: the room that it makes
// for attributes and namespaces shows how many it met. And what libxml2 reads whole, the scan can decode, and
// refuses only for a parameter entity of the document's own text.
#include "fuzz_input.h"
#include "platform/xml_scan.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

/// Beyond it the fuzzer's inputs are too short to matter.
constexpr int kLargestBound = 64;

/// Of the attributes and namespace declarations that an element itself holds; libxml2 adds to them the
/// defaults of the attributes that the document declares for it, which the scan bounds on their own.
int gMostOnAnElement = 0;
int gNamespaces = 0;
int gDeclared = 0;
bool gParameterEntity = false;

void StartElement(void* parser, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                  int namespaces, const xmlChar** declarations, int attributes, int defaulted,
                  const xmlChar** values)
{
    gMostOnAnElement = std::max(gMostOnAnElement, namespaces + attributes - defaulted);
    gNamespaces += namespaces;
    xmlSAX2StartElementNs(parser, name, prefix, uri, namespaces, declarations, attributes, defaulted, values);
}

void DeclareAttribute(void* parser, const xmlChar* element, const xmlChar* name, int type, int value,
                      const xmlChar* defaultValue, xmlEnumerationPtr choices)
{
    ++gDeclared;
    xmlSAX2AttributeDecl(parser, element, name, type, value, defaultValue, choices);
}

void DeclareEntity(void* parser, const xmlChar* name, int type, const xmlChar* publicID,
                   const xmlChar* systemID, xmlChar* content)
{
    gParameterEntity = gParameterEntity || type == XML_INTERNAL_PARAMETER_ENTITY;
    xmlSAX2EntityDecl(parser, name, type, publicID, systemID, content);
}

/// What libxml2 made of a document.
struct Reading {
    /// The fewest attributes on one element, and namespaces in scope at once, for the room that libxml2 made
    /// for them: it makes room for ten attributes, then for twice what it needs; for five namespaces, then
    /// for twice as many.
    int leastOnAnElement = 0;
    int leastNamespaces = 0;
    bool wellFormed = false;
    /// Whether it took up an encoding that the declaration names after guessing another from the first bytes.
    bool switched = false;
};

/// With the options of either reader: those of the Vorn import, which builds a tree, and those of the
/// property lists.
Reading Parse(const QByteArray& xml, int options)
{
    Reading reading;
    xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(xml.constData(), static_cast<int>(xml.size()));
    if (!parser)
        return reading;
    parser->sax->startElementNs = StartElement;
    parser->sax->attributeDecl = DeclareAttribute;
    parser->sax->entityDecl = DeclareEntity;
    xmlCtxtUseOptions(parser, options | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseDocument(parser);
    reading.leastOnAnElement = parser->maxatts > 55 ? (parser->maxatts / 2 - 10) / 5 + 1 : 0;
    reading.leastNamespaces = parser->nsMax > 10 ? parser->nsMax / 4 + 1 : 0;
    reading.wellFormed = parser->wellFormed;
    const xmlCharEncoding guess =
        xml.size() >= 4 ? xmlDetectCharEncoding(reinterpret_cast<const xmlChar*>(xml.constData()), 4)
                        : XML_CHAR_ENCODING_NONE;
    reading.switched = guess != XML_CHAR_ENCODING_NONE && guess != XML_CHAR_ENCODING_UTF8 && parser->input &&
                       parser->input->encoding;
    xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
    return reading;
}

constexpr int kOptions[] = {XML_PARSE_NONET | XML_PARSE_COMPACT, XML_PARSE_NONET | XML_PARSE_HUGE};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml = corvane::FuzzBytes(data, size);
    if (corvane::HasCrowdedElement(xml, std::numeric_limits<int>::max())) {
        // Except where libxml2 reads the declaration in one encoding and goes on in another from a point
        // that depends on how the bytes come, or where it joins a parameter entity's text into markup.
        for (const int options : kOptions) {
            gParameterEntity = false;
            const Reading reading = Parse(xml, options);
            if (reading.wellFormed && !reading.switched && !gParameterEntity) {
                qWarning("libxml2 reads the whole document, which the scan cannot decode");
                std::abort();
            }
        }
        return 0;
    }
    int bound = 0;
    while (corvane::HasCrowdedElement(xml, bound)) {
        if (++bound > kLargestBound)
            return 0;
    }
    for (const int options : kOptions) {
        gMostOnAnElement = gNamespaces = gDeclared = 0;
        const Reading reading = Parse(xml, options);
        // The room counts an element's defaults too: at most as many as the document declares.
        if (std::max({gMostOnAnElement, gNamespaces, gDeclared, reading.leastNamespaces}) > bound ||
            reading.leastOnAnElement > 2 * bound) {
            qWarning("The scan allows for %d, and libxml2 read %d attributes on an element (at least %d with "
                     "its defaults and those past a fault), %d namespace declarations (at least %d in scope "
                     "at once) and %d "
                     "attributes declared",
                     bound, gMostOnAnElement, reading.leastOnAnElement, gNamespaces, reading.leastNamespaces,
                     gDeclared);
            std::abort();
        }
    }
    return 0;
}
