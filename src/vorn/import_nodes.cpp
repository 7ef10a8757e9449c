#include "vorn/import_nodes.h"

#include "common/setting_map.h"
#include "model/ticket_fields.h"

#include <QLocale>

#include <libxml/SAX2.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstdlib>

namespace corvane {

namespace {

std::string_view View(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::optional<int> AsTicketValue(long long number)
{
    if (std::in_range<int>(number) && number != kPrinterDefaultValue)
        return static_cast<int>(number);
    return std::nullopt;
}

Value NumberValue(const QString& text, const VORNSyntaxes& syntaxes)
{
    // Only whole numbers are read, since every item that takes a number holds a whole one: a decimal is bad
    // input and leaves the profile default, as a number out of range does. The writer's own form comes first,
    // so that its files read the same in every locale.
    bool parsed = false;
    long long whole = text.toLongLong(&parsed);
    if (!parsed)
        whole = QLocale().toLongLong(text, &parsed);
    const auto number = parsed ? AsTicketValue(whole) : std::nullopt;
    if (!number || !syntaxes.admits(*number))
        return {};
    return *number;
}

/// The first attribute named "syntax" that names a kind. Not xmlGetProp, which would expand the entities that
/// a file defines.
std::optional<SyntaxKind> SyntaxOfAttributes(const xmlAttr* attributes)
{
    constexpr std::pair<std::string_view, SyntaxKind> kKinds[] = {
        {"keyword", SyntaxKind::Keyword}, {"mimeMediaType", SyntaxKind::Keyword},
        {"enum", SyntaxKind::Keyword},    {"integer", SyntaxKind::Number},
        {"name", SyntaxKind::Name},       {"uri", SyntaxKind::Name},
        {"text", SyntaxKind::Name},
    };
    for (const xmlAttr* attribute = attributes; attribute; attribute = attribute->next) {
        if (View(attribute->name) != "syntax" || !attribute->children)
            continue;
        for (const auto& [name, kind] : kKinds) {
            if (View(attribute->children->content) == name)
                return kind;
        }
    }
    return std::nullopt;
}

// The tree keeps an element's syntax in the field that libxml2 leaves to its users, and none of its
// attributes.

void KeepSyntax(xmlNode& element, std::optional<SyntaxKind> kind)
{
    element._private = kind ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(*kind) + 1) : nullptr;
}

std::optional<SyntaxKind> KeptSyntax(const xmlNode& element)
{
    const auto code = reinterpret_cast<std::uintptr_t>(element._private);
    for (const SyntaxKind kind : {SyntaxKind::Keyword, SyntaxKind::Name, SyntaxKind::Number}) {
        if (code == static_cast<std::uintptr_t>(kind) + 1)
            return kind;
    }
    return std::nullopt;
}

/// How many nodes the tree holds; the parser stops beyond the bound, and beyond that of the names.
struct TreeBudget {
    std::ptrdiff_t nodes = 0;
    bool exceeded = false;
};

xmlParserCtxt* Parser(void* context)
{
    return static_cast<xmlParserCtxt*>(context);
}

void Count(void* context, std::ptrdiff_t change = 1)
{
    // The parser of an entity's replacement text hands on this to its callbacks; another might not.
    auto* budget = static_cast<TreeBudget*>(Parser(context)->_private);
    if (!budget)
        return;
    budget->nodes += change;
    if (budget->nodes > std::ptrdiff_t{kMostVORNNodes} ||
        xmlDictSize(Parser(context)->dict) > int{kMostVORNNames}) {
        budget->exceeded = true;
        xmlStopParser(Parser(context));
    }
}

/// Frees the children after the last child element, which no look-up reads: only the text of an element
/// without child elements is read.
void DropTrailingNonElements(void* context, xmlNode* parent)
{
    while (parent && parent->last && parent->last->type != XML_ELEMENT_NODE) {
        xmlNode* node = parent->last;
        xmlUnlinkNode(node);
        xmlFreeNode(node);
        Count(context, -1);
    }
}

void StartElement(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                  int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                  const xmlChar** attributes)
{
    xmlParserCtxt* parser = Parser(context);
    DropTrailingNonElements(context, parser->node);
    const xmlNode* parent = parser->node;
    xmlSAX2StartElementNs(context, name, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
    if (xmlNode* element = parser->node; element && element != parent) {
        KeepSyntax(*element, SyntaxOfAttributes(element->properties));
        xmlFreePropList(element->properties);
        element->properties = nullptr;
        Count(context);
    }
}

void EndElement(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri)
{
    // Everything before the first child element went when it started.
    if (xmlNode* element = Parser(context)->node;
        element && element->children && element->children->type == XML_ELEMENT_NODE)
        DropTrailingNonElements(context, element);
    xmlSAX2EndElementNs(context, name, prefix, uri);
}

template <auto callback, class... Arguments>
void Counted(void* context, Arguments... arguments)
{
    callback(context, arguments...);
    Count(context);
}

/// Runs a callback of libxml2's own tree builder, and counts the node that it has added, if any.
template <auto callback, class... Arguments>
void Added(void* context, Arguments... arguments)
{
    const xmlNode* parent = Parser(context)->node;
    const xmlNode* last = parent ? parent->last : nullptr;
    callback(context, arguments...);
    if (!parent || parent->last != last)
        Count(context);
}

} // namespace

std::variant<VORNDocument, VORNImportError> VORNReadDocument(const QByteArray& xml)
{
    // Without XML_PARSE_NOENT and XML_PARSE_DTDLOAD, the parser opens nothing that a document names.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    if (!std::in_range<int>(xml.size()))
        return VORNImportError::NotWellFormed;
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> parser(
        xmlCreateMemoryParserCtxt(xml.constData(), static_cast<int>(xml.size())), xmlFreeParserCtxt);
    if (!parser)
        return VORNImportError::NotWellFormed;
    xmlCtxtUseOptions(parser.get(), kOptions);

    TreeBudget budget;
    parser->_private = &budget;
    xmlSAXHandler& sax = *parser->sax;
    sax.startElementNs = StartElement;
    sax.endElementNs = EndElement;
    // The parser tells blanks apart from other text only when these differ.
    if (sax.ignorableWhitespace == sax.characters)
        sax.ignorableWhitespace = Added<xmlSAX2Characters, const xmlChar*, int>;
    sax.characters = Added<xmlSAX2Characters, const xmlChar*, int>;
    sax.cdataBlock = Added<xmlSAX2CDataBlock, const xmlChar*, int>;
    sax.reference = Added<xmlSAX2Reference, const xmlChar*>;
    sax.comment = Added<xmlSAX2Comment, const xmlChar*>;
    sax.processingInstruction = Added<xmlSAX2ProcessingInstruction, const xmlChar*, const xmlChar*>;
    // Declarations go into the document type, which keeps them all.
    sax.internalSubset = Counted<xmlSAX2InternalSubset, const xmlChar*, const xmlChar*, const xmlChar*>;
    sax.entityDecl =
        Counted<xmlSAX2EntityDecl, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*>;
    sax.elementDecl = Counted<xmlSAX2ElementDecl, const xmlChar*, int, xmlElementContent*>;
    sax.attributeDecl = Counted<xmlSAX2AttributeDecl, const xmlChar*, const xmlChar*, int, int,
                                const xmlChar*, xmlEnumeration*>;
    sax.notationDecl = Counted<xmlSAX2NotationDecl, const xmlChar*, const xmlChar*, const xmlChar*>;
    sax.unparsedEntityDecl =
        Counted<xmlSAX2UnparsedEntityDecl, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*>;

    xmlParseDocument(parser.get());
    VORNDocument document(std::exchange(parser->myDoc, nullptr));
    if (budget.exceeded)
        return VORNImportError::TooManyNodesOrNames;
    if (!document || !parser->wellFormed)
        return VORNImportError::NotWellFormed;
    return document;
}

const xmlNode* VORNImportGetNode(VORNNodeIndex& index, const xmlNode* first, std::string_view path)
{
    if (!path.starts_with('.'))
        return nullptr;
    path.remove_prefix(1);
    if (const auto* siblings = index.indexed(first))
        return index.findIn(*siblings, path);
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const std::string_view name = View(node->name);
        if (path == name)
            return node;
        if (!path.starts_with(name))
            continue;
        if (const xmlNode* found = VORNImportGetNode(index, node->children, path.substr(name.size())))
            return found;
    }
    return nullptr;
}

const xmlNode* VORNNodeIndex::findIn(const Siblings& siblings, std::string_view path)
{
    // The names that the path may go through, each up to a dot or to its end, since a name may hold a dot.
    std::vector<const std::vector<Named>*> candidates;
    std::vector<std::size_t> next;
    for (std::size_t end = path.find('.', 1);; end = path.find('.', end + 1)) {
        const auto named = siblings.find(path.substr(0, end));
        if (named != siblings.end()) {
            candidates.push_back(&named->second);
            next.push_back(0);
        }
        if (end == std::string_view::npos)
            break;
    }
    // Those elements in the order of the document, as if each sibling were looked at in turn.
    for (;;) {
        std::optional<std::size_t> earliest;
        for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
            const auto& elements = *candidates[candidate];
            if (next[candidate] < elements.size() &&
                (!earliest ||
                 elements[next[candidate]].position < (*candidates[*earliest])[next[*earliest]].position))
                earliest = candidate;
        }
        if (!earliest)
            return nullptr;
        const xmlNode* node = (*candidates[*earliest])[next[*earliest]++].element;
        const std::string_view name = View(node->name);
        if (path == name)
            return node;
        if (const xmlNode* found = VORNImportGetNode(*this, node->children, path.substr(name.size())))
            return found;
    }
}

const VORNNodeIndex::Siblings* VORNNodeIndex::indexed(const xmlNode* first)
{
    // About what a search of a few names costs in the index.
    constexpr std::size_t kShortList = 16;
    if (const auto known = lists_.find(first); known != lists_.end())
        return &known->second;
    std::size_t count = 0;
    for (const xmlNode* node = first; node && count <= kShortList; node = node->next)
        ++count;
    if (count <= kShortList)
        return nullptr;
    Siblings& siblings = lists_[first];
    std::size_t position = 0;
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            siblings[View(node->name)].push_back({position++, node});
    }
    return &siblings;
}

std::vector<const xmlNode*> VORNImportGetNodes(VORNNodeIndex& index, const xmlNode* first,
                                               std::string_view path)
{
    std::vector<const xmlNode*> elements;
    for (const xmlNode* node = VORNImportGetNode(index, first, path); node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            elements.push_back(node);
    }
    return elements;
}

VORNSyntaxes::VORNSyntaxes(const Dictionary& feature)
{
    for (const SyntaxKind kind : {SyntaxKind::Keyword, SyntaxKind::Name, SyntaxKind::Number})
        syntaxes_.at(static_cast<std::size_t>(kind)) = KDPGetFeatureSyntax(feature, kind);

    // A keyword is the first of the profile's order with the spelling; one that a name stands for is the only
    // one.
    QHash<QString, std::pair<int, Dictionary>> spelt;
    const Dictionary keywords = of(SyntaxKind::Keyword) ? *of(SyntaxKind::Keyword) : Dictionary();
    for (const auto& [id, stored] : keywords) {
        const Dictionary keyword = DictionaryOf(stored);
        const auto spelling = KDPGetFeatureProperty(keyword, profile_keys::VORNValue).string();
        if (!spelling)
            continue;
        if (!keywords_.contains(*spelling))
            keywords_.insert(*spelling, id);
        auto& [count, first] = spelt[*spelling];
        if (count++ == 0)
            first = keyword;
    }
    if (KDPGetFeatureProperty(feature, profile_keys::KeywordsUseNameSyntax).boolean() == true) {
        for (auto entry = spelt.cbegin(); entry != spelt.cend(); ++entry) {
            const auto& [count, keyword] = entry.value();
            if (count == 1 && KDPGetFeatureProperty(keyword, profile_keys::NameSyntax).boolean() == true)
                namedKeywords_.insert(entry.key(), keyword[profile_keys::ID]);
        }
    }

    if (const Dictionary* number = of(SyntaxKind::Number)) {
        minimum_ = (*number)[profile_keys::Minimum].real();
        maximum_ = (*number)[profile_keys::Maximum].real();
    }
    if (const Dictionary* name = of(SyntaxKind::Name)) {
        length_ = (*name)[profile_keys::Length].integer64();
        if (const auto characterSet = (*name)[profile_keys::CharacterSet].string()) {
            const QList<uint> allowed = characterSet->toUcs4();
            characters_.emplace(allowed.begin(), allowed.end());
            std::ranges::sort(*characters_);
        }
    }
}

const Dictionary* VORNSyntaxes::of(SyntaxKind kind) const
{
    const auto& syntax = syntaxes_.at(static_cast<std::size_t>(kind));
    return syntax ? &*syntax : nullptr;
}

Value VORNSyntaxes::keyword(const QString& spelling) const
{
    const auto found = keywords_.constFind(spelling);
    return found == keywords_.cend() ? Value() : Value(*found);
}

Value VORNSyntaxes::keywordForName(const QString& name) const
{
    return namedKeywords_.value(name);
}

bool VORNSyntaxes::admits(double number) const
{
    return number >= minimum_.value_or(number) && number <= maximum_.value_or(number);
}

bool VORNSyntaxes::admits(const QString& name) const
{
    if (name.size() > length_.value_or(name.size()))
        return false;
    return !characters_ || std::ranges::all_of(name.toUcs4(), [&](uint character) {
        return std::ranges::binary_search(*characters_, static_cast<char32_t>(character));
    });
}

std::optional<SyntaxKind> VORNImportGetNodeSyntax(const xmlNode* element)
{
    if (!element)
        return std::nullopt;
    return element->properties ? SyntaxOfAttributes(element->properties) : KeptSyntax(*element);
}

std::optional<QString> VORNImportNodeText(const xmlNode* element)
{
    QString text;
    for (const xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
        if (child->type == XML_ENTITY_REF_NODE || child->type == XML_ELEMENT_NODE)
            return std::nullopt;
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += QString::fromUtf8(View(child->content));
    }
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<int> VORNImportNodeNumber(const xmlNode* element)
{
    const QByteArray text = VORNImportNodeText(element).value_or(QString()).toUtf8();
    char* end = nullptr;
    const long long number = std::strtoll(text.constData(), &end, 10);
    return end == text.constData() ? std::nullopt : AsTicketValue(number);
}

Value VORNImportNodeValue(const xmlNode* element, const VORNSyntaxes& syntaxes)
{
    const auto kind = VORNImportGetNodeSyntax(element);
    const auto text = kind && syntaxes.of(*kind) ? VORNImportNodeText(element) : std::nullopt;
    if (!text)
        return {};
    switch (*kind) {
    case SyntaxKind::Keyword:
        return syntaxes.keyword(*text);
    case SyntaxKind::Number:
        return NumberValue(*text, syntaxes);
    case SyntaxKind::Name:
        return syntaxes.admits(*text) ? Value(*text) : Value();
    }
    return {};
}

} // namespace corvane
