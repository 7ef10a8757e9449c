// Any bytes as XML. The scan lets them through only with a bound that libxml2 does not go beyond: in the
// attributes of an element, the namespace declarations of the document, or the attributes it declares.
#include "fuzz_input.h"
#include "platform/xml_scan.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// Beyond it the fuzzer's inputs are too short to matter.
constexpr int kLargestBound = 64;

int gMostOnAnElement = 0;
int gNamespaces = 0;
int gDeclared = 0;

void StartElement(void* parser, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                  int namespaces, const xmlChar** declarations, int attributes, int defaulted,
                  const xmlChar** values)
{
    gMostOnAnElement = std::max(gMostOnAnElement, namespaces + attributes);
    gNamespaces += namespaces;
    xmlSAX2StartElementNs(parser, name, prefix, uri, namespaces, declarations, attributes, defaulted, values);
}

void DeclareAttribute(void* parser, const xmlChar* element, const xmlChar* name, int type, int value,
                      const xmlChar* defaultValue, xmlEnumerationPtr choices)
{
    ++gDeclared;
    xmlSAX2AttributeDecl(parser, element, name, type, value, defaultValue, choices);
}

/// With the options of either reader: those of the Vorn import, which builds a tree, and those of the
/// property lists.
void Parse(const QByteArray& xml, int options)
{
    xmlParserCtxtPtr parser = xmlCreateMemoryParserCtxt(xml.constData(), static_cast<int>(xml.size()));
    if (!parser)
        return;
    parser->sax->startElementNs = StartElement;
    parser->sax->attributeDecl = DeclareAttribute;
    xmlCtxtUseOptions(parser, options | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseDocument(parser);
    xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml = corvane::FuzzBytes(data, size);
    int bound = 0;
    while (corvane::HasCrowdedElement(xml, bound)) {
        if (++bound > kLargestBound)
            return 0;
    }
    for (const int options : {XML_PARSE_NONET | XML_PARSE_COMPACT, XML_PARSE_NONET | XML_PARSE_HUGE}) {
        gMostOnAnElement = gNamespaces = gDeclared = 0;
        Parse(xml, options);
        if (gMostOnAnElement > bound || gNamespaces > bound || gDeclared > bound) {
            qWarning("The scan allows for %d, and libxml2 read %d attributes on an element, %d namespace "
                     "declarations and %d attributes declared",
                     bound, gMostOnAnElement, gNamespaces, gDeclared);
            std::abort();
        }
    }
    return 0;
}
