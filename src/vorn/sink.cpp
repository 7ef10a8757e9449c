/*
 * Writes a document as indented markup into one byte array, appending as calls come in. Typed
 * calls narrow down to element(), the one place where a value is escaped and its line built, while
 * groups frame whatever their callback writes. Nothing checks nesting, so start() and end() must
 * be paired by the caller unless group() does it. Names are cut beforehand with CutToEscapedBytes,
 * which measures with the same escaping that element() applies later.
 */
#include "vorn/sink.h"

#include "platform/text.h"

namespace corvane {

namespace {

/// Empty for a character that stands for itself.
QLatin1String EntityFor(QChar character)
{
    switch (character.unicode()) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '\'':
        return QLatin1String("&apos;");
    case '"':
        return QLatin1String("&quot;");
    default:
        return {};
    }
}

const char* SyntaxName(VornSyntax syntax)
{
    // Indexed by the enum's value, so the order must follow VornSyntax.
    constexpr const char* kNames[] = {"keyword", "name", "text", "integer", "enum", "uri", "mimeMediaType"};
    return kNames[static_cast<int>(syntax)];
}

} // namespace

QString XMLCreateStringByEscapingEntities(const QString& text)
{
    QString escaped;
    // Works character by character on the original text, so an ampersand that an entity brings in
    // is not escaped again.
    for (const QChar character : WithoutNonXMLCharacters(text)) {
        if (const QLatin1String entity = EntityFor(character); entity.isEmpty())
            escaped += character;
        else
            escaped += entity;
    }
    return escaped;
}

QString CutToEscapedBytes(const QString& text, int bytes)
{
    // Escaping never shortens a text, so the first cut drops only what could not fit anyway. The
    // loop then takes off the end until the escaped form fits: "R&D1" with a limit of 7 escapes to
    // 8 bytes and becomes "R&D".
    QString cut = CutToBytes(WithoutNonXMLCharacters(text), bytes);
    while (XMLCreateStringByEscapingEntities(cut).toUtf8().size() > bytes)
        cut = CutToLength(cut, static_cast<int>(cut.size()) - 1);
    return cut;
}

std::optional<VornWord> WordFor(VORNKeywordMap map, std::optional<int> value)
{
    const VORNKeyword* row = FindRow(map, value);
    // A row without a text marks a value that is known but not written, and counts like a missing
    // row.
    if (row && row->text)
        return VornWord{row->syntax, row->text};
    return std::nullopt;
}

void VornSink::element(int depth, const char* name, VornSyntax syntax, const std::optional<QString>& text,
                       Form form)
{
    // Only a missing text skips the element; an empty one is written with nothing between its
    // tags.
    if (!text)
        return;
    bytes_.append(depth, '\t').append('<').append(name);
    bytes_.append(form == Form::BlankBeforeEquals ? " syntax =\"" : " syntax=\"").append(SyntaxName(syntax));
    // Names and texts may hold blanks that matter, so readers are told to keep them.
    bytes_.append(syntax == VornSyntax::Name || syntax == VornSyntax::Text ? "\" xml:space=\"preserve\">"
                                                                           : "\">");
    bytes_.append(XMLCreateStringByEscapingEntities(*text).toUtf8());
    bytes_.append("</").append(name).append(form == Form::NoLineFeed ? ">" : ">\n");
}

void VornSink::word(int depth, const char* name, const std::optional<VornWord>& word)
{
    if (word)
        element(depth, name, word->syntax, word->text);
}

void VornSink::keyword(int depth, const char* name, VORNKeywordMap map, std::optional<int> value)
{
    word(depth, name, WordFor(map, value));
}

void VornSink::integer(int depth, const char* name, std::optional<qint64> number, Form form)
{
    if (number)
        element(depth, name, VornSyntax::Integer, QString::number(*number), form);
}

void VornSink::start(int depth, const char* name, const char* syntax)
{
    bytes_.append(depth, '\t').append('<').append(name).append(" syntax=\"").append(syntax).append("\">\n");
}

void VornSink::end(int depth, const char* name)
{
    bytes_.append(depth, '\t').append("</").append(name).append(">\n");
}

void VornSink::group(int depth, const char* name, const char* syntax, const Members& members)
{
    // The callback runs at once, between the two tags, and its elements bring their own depth.
    start(depth, name, syntax);
    members();
    end(depth, name);
}

void VornSink::collection(int depth, const char* name, const Members& members)
{
    group(depth, name, "collection", members);
}

void VornSink::set(int depth, const char* name, const Members& members)
{
    group(depth, name, "1setOf", members);
}

} // namespace corvane
