#include "platform/xml_scan.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

namespace {

/// Entities declared inside entities, deeper than any document uses; beyond it the scan would cost more than
/// the file's size.
constexpr int kDeepestEntities = 4;

/// Encodings in which the bytes of '<', '>', '=', '#' and the quotes mean those characters only, so that the
/// bytes can be scanned as they are. A declaration of UTF-16 itself over such bytes is ignored by the parser.
constexpr std::string_view kScannableEncodings[] = {
    "utf-8",     "utf8", "us-ascii", "ascii", "utf-16",  "utf16",
    "shift_jis", "sjis", "gb2312",   "gbk",   "gb18030", "big5",
};
/// Families of them, each name followed by letters or digits only.
constexpr std::string_view kScannableEncodingFamilies[] = {
    "iso-8859-", "iso_8859-", "latin", "windows-", "cp125", "koi8-", "euc-",
};

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || byte >= 0x80;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// What a tag or declaration holds outside its quoted values, from just after its '<'.
struct Run {
    int equalSigns = 0;
    int namespaceDeclarations = 0;
    /// Quoted values, and the words #IMPLIED, #REQUIRED and #FIXED.
    int defaults = 0;
    /// Just after its '>', or at the '<' that cut it short: no tag holds one, even in a value, so the next
    /// markup is never taken for a part of this.
    std::size_t end = 0;
};

Run ScanRun(std::string_view text, std::size_t at)
{
    Run run;
    char quote = 0;
    for (; at < text.size() && text[at] != '<'; ++at) {
        const char c = text[at];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
            ++run.defaults;
        } else if (c == '#') {
            ++run.defaults;
        } else if (c == '=') {
            ++run.equalSigns;
        } else if (c == 'x' && text.substr(at).starts_with("xmlns")) {
            ++run.namespaceDeclarations;
        } else if (c == '>') {
            ++at;
            break;
        }
    }
    run.end = at;
    return run;
}

/// The code of the character reference at the start, and its length; nothing when there is none.
std::optional<std::pair<char32_t, std::size_t>> CharacterReference(std::string_view text)
{
    if (!text.starts_with("&#"))
        return std::nullopt;
    const bool hex = text.substr(2).starts_with('x');
    std::size_t at = hex ? 3 : 2;
    char32_t code = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0)
            break;
        // Beyond the last character, and kept there.
        code = std::min<char32_t>(code * (hex ? 16 : 10) + static_cast<char32_t>(digit), 0x110000);
    }
    if (at == (hex ? 3 : 2) || at == text.size() || text[at] != ';' || code == 0 || code > 0x10FFFF)
        return std::nullopt;
    return std::pair(code, at + 1);
}

/// The text of an entity as the parser reads it: its character references replaced.
QByteArray WithCharacterReferences(std::string_view literal)
{
    QByteArray text;
    text.reserve(static_cast<qsizetype>(literal.size()));
    for (std::size_t at = 0; at < literal.size();) {
        if (const auto reference = CharacterReference(literal.substr(at))) {
            const char32_t codes[] = {reference->first};
            text += QString::fromUcs4(codes, 1).toUtf8();
            at += reference->second;
        } else {
            text += literal[at++];
        }
    }
    return text;
}

/// The quoted value of an entity declaration, from just after "<!ENTITY".
std::optional<std::string_view> EntityValue(std::string_view text, std::size_t at)
{
    const auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    };
    skipSpace();
    if (at < text.size() && text[at] == '%')
        ++at;
    skipSpace();
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '"' && text[at] != '\'')
        ++at;
    skipSpace();
    if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
        return std::nullopt;
    const std::size_t end = text.find(text[at], at + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(at + 1, end - at - 1);
}

class Scan {
public:
    explicit Scan(int most) : most_(most) {}

    /// Comments, sections and literals are scanned as any other text, since each may be something else to the
    /// parser when the document is not well formed; that can only make the count larger.
    bool crowded(std::string_view text, int depth = 0)
    {
        for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
            const std::string_view markup = text.substr(at + 1);
            if (markup.starts_with("!ATTLIST")) {
                const Run run = ScanRun(text, at + 1);
                declared_ += run.defaults;
                if (declared_ > most_)
                    return true;
                at = run.end;
            } else if (markup.starts_with("!ENTITY")) {
                const auto value = EntityValue(text, at + 1 + std::string_view("!ENTITY").size());
                if (value &&
                    (depth == kDeepestEntities || crowded(View(WithCharacterReferences(*value)), depth + 1)))
                    return true;
                ++at;
            } else if (!markup.empty() && IsNameStart(markup.front())) {
                const Run run = ScanRun(text, at + 1);
                namespaces_ += run.namespaceDeclarations;
                if (run.equalSigns > most_ || namespaces_ > most_)
                    return true;
                at = run.end;
            } else {
                ++at;
            }
        }
        return false;
    }

private:
    const int most_;
    /// Attributes that the document type declares so far, for all elements.
    int declared_ = 0;
    /// So far, in all elements. The parser looks for a prefix among all the declarations around an element.
    int namespaces_ = 0;
};

bool IsScannableEncoding(const QByteArray& name)
{
    const std::string lower = name.toLower().toStdString();
    const auto inFamily = [&](std::string_view family) {
        return lower.starts_with(family) && lower.size() > family.size() &&
               std::ranges::all_of(lower.substr(family.size()),
                                   [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
    };
    return std::ranges::find(kScannableEncodings, std::string_view(lower)) != std::end(kScannableEncodings) ||
           std::ranges::any_of(kScannableEncodingFamilies, inFamily);
}

/// The encoding that the XML declaration names, if any.
std::optional<QByteArray> DeclaredEncoding(const QByteArray& xml)
{
    const qsizetype start = xml.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype end = xml.indexOf("?>", start);
    if (xml.mid(start, 5) != "<?xml" || end < 0)
        return std::nullopt;
    const QByteArray declaration = xml.mid(start, end - start);
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0)
        return std::nullopt;
    const QByteArray value = declaration.mid(declaration.indexOf('=', name) + 1).trimmed();
    if (value.isEmpty() || (value[0] != '"' && value[0] != '\''))
        return value;
    return value.mid(1, value.indexOf(value[0], 1) - 1);
}

/// The bytes as the scan can read them, told apart as the parser tells the encoding; nothing when the scan
/// cannot read them.
std::optional<QByteArray> Scannable(const QByteArray& xml)
{
    using namespace std::string_view_literals;
    const auto startsWith = [&](std::string_view bytes) { return View(xml).starts_with(bytes); };
    const auto decoded = [&](QStringDecoder::Encoding encoding) {
        return std::optional(QString(QStringDecoder(encoding).decode(xml)).toUtf8());
    };
    if (startsWith("\xFF\xFE\0\0"sv) || startsWith("<\0\0\0"sv))
        return decoded(QStringDecoder::Utf32LE);
    if (startsWith("\0\0\xFE\xFF"sv) || startsWith("\0\0\0<"sv))
        return decoded(QStringDecoder::Utf32BE);
    if (startsWith("\xFF\xFE"sv) || startsWith("<\0?\0"sv))
        return decoded(QStringDecoder::Utf16LE);
    if (startsWith("\xFE\xFF"sv) || startsWith("\0<\0?"sv))
        return decoded(QStringDecoder::Utf16BE);
    // EBCDIC and the other byte orders of UCS-4.
    if (startsWith("\x4C\x6F\xA7\x94"sv) || startsWith("\0\0<\0"sv) || startsWith("\0<\0\0"sv))
        return std::nullopt;
    const auto encoding = DeclaredEncoding(xml);
    if (encoding && !IsScannableEncoding(*encoding))
        return std::nullopt;
    return xml;
}

} // namespace

bool HasCrowdedElement(const QByteArray& xml, int most)
{
    const auto text = Scannable(xml);
    return !text || Scan(most).crowded(View(*text));
}

} // namespace corvane
