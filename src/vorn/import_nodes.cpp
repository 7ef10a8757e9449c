#include "vorn/import_nodes.h"

#include "common/setting_map.h"
#include "model/ticket_fields.h"

#include <QLocale>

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

Value KeywordValue(const QString& text, const Dictionary& keywords)
{
    static const QString properties = profile_keys::Properties, spelling = profile_keys::VORNValue;
    for (const auto& [id, keyword] : keywords) {
        if (DictionaryOf(DictionaryOf(keyword)[properties])[spelling].string() == text)
            return id;
    }
    return {};
}

Value NumberValue(const QString& text, const Dictionary& syntax)
{
    // Only whole numbers are read, since every item that takes a number holds a whole one: a decimal is bad
    // input and leaves the profile default, as a number out of range does. The writer's own form comes first,
    // so that its files read the same in every locale.
    bool parsed = false;
    long long whole = text.toLongLong(&parsed);
    if (!parsed)
        whole = QLocale().toLongLong(text, &parsed);
    const auto number = parsed ? AsTicketValue(whole) : std::nullopt;
    if (!number || *number < syntax[profile_keys::Minimum].real().value_or(*number) ||
        *number > syntax[profile_keys::Maximum].real().value_or(*number))
        return {};
    return *number;
}

Value NameValue(const QString& text, const Dictionary& syntax)
{
    if (text.size() > syntax[profile_keys::Length].integer64().value_or(text.size()))
        return {};
    if (const auto characterSet = syntax[profile_keys::CharacterSet].string()) {
        const QList<uint> allowed = characterSet->toUcs4();
        if (!std::ranges::all_of(text.toUcs4(), [&](uint character) { return allowed.contains(character); }))
            return {};
    }
    return text;
}

} // namespace

const xmlNode* VORNImportGetNode(const xmlNode* first, std::string_view path)
{
    if (!path.starts_with('.'))
        return nullptr;
    path.remove_prefix(1);
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const std::string_view name = View(node->name);
        if (path == name)
            return node;
        if (!path.starts_with(name))
            continue;
        if (const xmlNode* found = VORNImportGetNode(node->children, path.substr(name.size())))
            return found;
    }
    return nullptr;
}

std::vector<const xmlNode*> VORNImportGetNodes(const xmlNode* first, std::string_view path)
{
    std::vector<const xmlNode*> elements;
    for (const xmlNode* node = VORNImportGetNode(first, path); node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            elements.push_back(node);
    }
    return elements;
}

std::optional<SyntaxKind> VORNImportGetNodeSyntax(const xmlNode* element)
{
    constexpr std::pair<std::string_view, SyntaxKind> kKinds[] = {
        {"keyword", SyntaxKind::Keyword}, {"mimeMediaType", SyntaxKind::Keyword},
        {"enum", SyntaxKind::Keyword},    {"integer", SyntaxKind::Number},
        {"name", SyntaxKind::Name},       {"uri", SyntaxKind::Name},
        {"text", SyntaxKind::Name},
    };
    // Not xmlGetProp, which would expand the entities that a file defines.
    for (const xmlAttr* attribute = element ? element->properties : nullptr; attribute;
         attribute = attribute->next) {
        if (View(attribute->name) != "syntax" || !attribute->children)
            continue;
        for (const auto& [name, kind] : kKinds) {
            if (View(attribute->children->content) == name)
                return kind;
        }
    }
    return std::nullopt;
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

Value VORNImportNodeValue(const xmlNode* element, SyntaxKind kind, const Dictionary& syntax)
{
    const auto text = VORNImportNodeText(element);
    if (!text)
        return {};
    switch (kind) {
    case SyntaxKind::Keyword:
        return KeywordValue(*text, syntax);
    case SyntaxKind::Number:
        return NumberValue(*text, syntax);
    case SyntaxKind::Name:
        return NameValue(*text, syntax);
    }
    return {};
}

Value VORNImportNodeValue(const xmlNode* element, const Dictionary& feature)
{
    const auto kind = VORNImportGetNodeSyntax(element);
    const auto syntax = kind ? KDPGetFeatureSyntax(feature, *kind) : std::nullopt;
    return syntax ? VORNImportNodeValue(element, *kind, *syntax) : Value();
}

} // namespace corvane
