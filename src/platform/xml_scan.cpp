#include "platform/xml_scan.h"

#include <QString>

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

/// Entities declared inside entities, deeper than any document uses; beyond it the scan would cost more than
/// the file's size.
constexpr int kDeepestEntities = 4;

/// libxml2 reading without XML_PARSE_HUGE gives up on a comment, a CDATA section or a processing instruction
/// of more bytes than this, and reads on from where it stopped as markup.
constexpr std::size_t kLongestText = 10'000'000;
/// The same for a name, and for a literal of the document type.
constexpr std::size_t kLongestName = 50'000;

/// What a decoder is given at a time.
constexpr int kDecodedPieceBytes = 1 << 20;
/// More than the bytes of any character, with the shifts before it, in any encoding.
constexpr int kLongestCharacterBytes = 16;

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

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Of a name as the scan follows one: in ASCII only, where the parser takes more.
bool IsASCIINameStart(char c)
{
    return IsLetter(c) || c == '_' || c == ':';
}

bool IsASCIINameCharacter(char c)
{
    return IsASCIINameStart(c) || IsDigit(c) || c == '.' || c == '-';
}

/// A place in a text that is read forward.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    std::string_view rest() const { return text.substr(at); }

    /// The character there, or none at the end.
    char next() const { return at < text.size() ? text[at] : '\0'; }

    /// Whether there were any.
    bool spaces()
    {
        const std::size_t from = at;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        return at > from;
    }

    bool word(std::string_view expected)
    {
        if (!rest().starts_with(expected))
            return false;
        at += expected.size();
        return true;
    }
};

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

/// What an entity declaration declares, read from just after "<!ENTITY" as loosely as any parser might.
struct EntityDeclaration {
    bool parameter = false;
    /// Its quoted value; nothing for an entity whose text is elsewhere.
    std::optional<std::string_view> value;
};

EntityDeclaration ReadEntityDeclaration(std::string_view text, std::size_t at)
{
    Cursor cursor{text, at};
    cursor.spaces();
    EntityDeclaration declaration{.parameter = cursor.word("%")};
    cursor.spaces();
    // The name, and whatever else a parser might take for it, up to the next markup at the latest: no name
    // holds a '<', and reading past one from every "<!ENTITY" would cost time in the square of the text.
    const auto endsTheName = [](char c) { return IsSpace(c) || c == '"' || c == '\'' || c == '<'; };
    while (cursor.at < text.size() && !endsTheName(cursor.next()))
        ++cursor.at;
    cursor.spaces();
    const char quote = cursor.next();
    if (quote != '"' && quote != '\'')
        return declaration;
    const std::size_t from = cursor.at + 1, end = text.find(quote, from);
    if (end != std::string_view::npos)
        declaration.value = text.substr(from, end - from);
    return declaration;
}

/// Whether the text is sound UTF-8 of characters that XML allows. Where it is not, the parser ends a comment,
/// a section or a literal early, or reads its bytes in another way.
bool HoldsOnlyCharacters(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
                return false;
            ++at;
            continue;
        }
        const std::size_t length = byte < 0xC2 ? 0 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : byte < 0xF5 ? 4 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        char32_t code = byte & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            code == 0xFFFE || code == 0xFFFF)
            return false;
        at += length;
    }
    return true;
}

/// The XML declaration at the start of a text, read as libxml2 reads one.
struct Declaration {
    /// Just after its "?>" (0 when there is no declaration), when it is as the grammar has it; otherwise the
    /// parser reads on from wherever it stopped.
    std::optional<std::size_t> end = 0;
    /// The encoding that it names, and just after the quote that ends the name, where the parser takes up
    /// that encoding.
    std::string_view encoding;
    std::size_t encodingEnd = 0;
    /// Unlike the grammar where the parser might still have read an encoding, so that it cannot be told.
    bool unclear = false;
};

Declaration ReadDeclaration(std::string_view text)
{
    Declaration declaration;
    if (!text.starts_with("<?xml") || text.size() == 5 || !IsSpace(text[5]))
        return declaration;
    Cursor cursor{text, 5};
    // name = 'value', or in double quotes, with the value as `value` reads it.
    const auto pseudoAttribute = [&](std::string_view name, auto&& value) {
        if (!cursor.word(name))
            return false;
        cursor.spaces();
        if (!cursor.word("="))
            return false;
        cursor.spaces();
        const std::string_view quote = cursor.rest().substr(0, 1);
        return (quote == "\"" || quote == "'") && cursor.word(quote) && value() && cursor.word(quote);
    };
    const auto versionNumber = [&] {
        if (!IsDigit(cursor.next()) || !cursor.rest().substr(1).starts_with('.'))
            return false;
        for (cursor.at += 2; IsDigit(cursor.next());)
            ++cursor.at;
        return true;
    };
    const auto encodingName = [&] {
        const std::size_t from = cursor.at;
        if (!IsLetter(cursor.next()))
            return false;
        const auto inName = [](char c) {
            return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-';
        };
        while (inName(cursor.next()))
            ++cursor.at;
        declaration.encoding = text.substr(from, cursor.at - from);
        declaration.encodingEnd = cursor.at + 1;
        return true;
    };
    const auto standalone = [&] { return cursor.word("yes") || cursor.word("no"); };
    const auto unlike = [&] {
        declaration.end.reset();
        if (declaration.encodingEnd == 0) {
            // The parser goes on to look for an encoding, but never beyond a '>'.
            declaration.unclear = text.substr(0, text.find('>')).find("encoding") != std::string_view::npos;
            declaration.encoding = {};
        }
        return declaration;
    };
    const auto ended = [&] {
        cursor.spaces();
        if (!cursor.word("?>"))
            return unlike();
        declaration.end = cursor.at;
        return declaration;
    };

    cursor.spaces();
    if (!pseudoAttribute("version", versionNumber))
        return unlike();
    bool spaced = cursor.spaces();
    if (cursor.rest().starts_with("?>"))
        return ended();
    if (spaced && cursor.rest().starts_with("encoding")) {
        if (!pseudoAttribute("encoding", encodingName)) {
            // Whether the parser takes up the name depends on how it is unlike the grammar.
            declaration.unclear = true;
            return unlike();
        }
        spaced = cursor.spaces();
        if (cursor.rest().starts_with("?>"))
            return ended();
    }
    if (!spaced || !pseudoAttribute("standalone", standalone))
        return unlike();
    return ended();
}

/// Whether the parser takes this name in a declaration for what it reads already, and keeps to its decoding.
bool NamesUnicode(std::string_view name)
{
    const QByteArray upper = QByteArray(name.data(), static_cast<qsizetype>(name.size())).toUpper();
    return upper == "UTF-8" || upper == "UTF8" || upper == "UTF-16" || upper == "UTF16";
}

struct HandlerCloser {
    void operator()(xmlCharEncodingHandler* handler) const { xmlCharEncCloseFunc(handler); }
};
using Handler = std::unique_ptr<xmlCharEncodingHandler, HandlerCloser>;

struct BufferDeleter {
    void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};

/// Keeps what a decoder finds wrong from libxml2's own printing: the parser tells it when it reads the file.
class QuietLibXml2 {
public:
    QuietLibXml2() : handler_(xmlStructuredError), context_(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
    }
    QuietLibXml2(const QuietLibXml2&) = delete;
    QuietLibXml2& operator=(const QuietLibXml2&) = delete;
    ~QuietLibXml2() { xmlSetStructuredErrorFunc(context_, handler_); }

private:
    const xmlStructuredErrorFunc handler_;
    void* const context_;
};

/// What a decoder of libxml2's makes of bytes, in UTF-8, as far as it can: the parser too reads no further
/// than the first bytes that it cannot decode. Whether that is to their end, but for a character cut short
/// there, which the parser never gets to either.
struct Decoding {
    QByteArray text;
    bool whole = false;
};

/// Whether the decoding is what the parser reads. ICU's decoders, which libxml2 takes for the names that
/// iconv does not know, fail on a character split between two pieces, and the scan's pieces are its own.
bool AsTheParserDecodes([[maybe_unused]] const Decoding& decoding,
                        [[maybe_unused]] const xmlCharEncodingHandler* handler)
{
#ifdef LIBXML_ICU_ENABLED
    if (handler->uconv_in)
        return decoding.whole;
#endif
    return true;
}

/// After `prefix`.
Decoding Decode(xmlCharEncodingHandler* handler, std::string_view bytes, std::string_view prefix = {})
{
    Decoding decoding;
    // Room for as many characters, most of them ASCII.
    const std::size_t room = prefix.size() + bytes.size() + bytes.size() / 8;
    decoding.text.reserve(static_cast<qsizetype>(room));
    decoding.text.append(prefix.data(), static_cast<qsizetype>(prefix.size()));
    const std::unique_ptr<xmlBuffer, BufferDeleter> in(xmlBufferCreate()), out(xmlBufferCreate());
    if (!in || !out)
        return decoding;
    for (std::size_t at = 0;;) {
        if (at < bytes.size() && xmlBufferLength(in.get()) < kDecodedPieceBytes) {
            const int piece = static_cast<int>(std::min<std::size_t>(kDecodedPieceBytes, bytes.size() - at));
            if (xmlBufferAdd(in.get(), reinterpret_cast<const xmlChar*>(bytes.data() + at), piece) != 0)
                return decoding;
            at += static_cast<std::size_t>(piece);
        }
        const int written = xmlCharEncInFunc(handler, out.get(), in.get());
        decoding.text.append(reinterpret_cast<const char*>(xmlBufferContent(out.get())),
                             xmlBufferLength(out.get()));
        xmlBufferEmpty(out.get());
        if (written < 0)
            return decoding;
        const int left = xmlBufferLength(in.get());
        // More than a character that the decoder takes no further: it is stuck, and the parser with it.
        if (written == 0 && left > kLongestCharacterBytes)
            return decoding;
        if (at == bytes.size() && (written == 0 || left == 0)) {
            decoding.whole = true;
            return decoding;
        }
    }
}

/// The text that the parser reads, in UTF-8 from just after a byte order mark: the bytes themselves, or what
/// they are decoded to.
struct Text {
    QByteArray decoded;
    std::string_view view;
};

/// The decoder of the encoding that the declaration names: null where the parser keeps to the one that it
/// reads in, nothing where it knows no such encoding or cannot tell the name.
std::optional<Handler> DeclaredDecoder(const Declaration& declaration)
{
    if (declaration.unclear)
        return std::nullopt;
    if (declaration.encoding.empty() || NamesUnicode(declaration.encoding))
        return Handler();
    Handler declared(xmlFindCharEncodingHandler(std::string(declaration.encoding).c_str()));
    if (!declared)
        return std::nullopt;
    return declared;
}

std::optional<Text> AsTheParserReads(const QByteArray& xml)
{
    const std::string_view bytes = View(xml);
    xmlInitParser();
    const QuietLibXml2 quiet;
    const auto read = [](Decoding decoding, const xmlCharEncodingHandler* handler) -> std::optional<Text> {
        if (!AsTheParserDecodes(decoding, handler))
            return std::nullopt;
        Text text{std::move(decoding.text), {}};
        text.view = View(text.decoded);
        return text;
    };

    // The parser guesses from the first four bytes, as it does, and reads the declaration in what it guessed.
    const xmlCharEncoding guess =
        bytes.size() >= 4 ? xmlDetectCharEncoding(reinterpret_cast<const xmlChar*>(bytes.data()), 4)
                          : XML_CHAR_ENCODING_NONE;
    if (guess == XML_CHAR_ENCODING_NONE || guess == XML_CHAR_ENCODING_UTF8) {
        const std::string_view text = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        const Declaration declaration = ReadDeclaration(text);
        const auto declared = DeclaredDecoder(declaration);
        if (!declared)
            return std::nullopt;
        if (!*declared)
            return Text{{}, text};
        // Its bytes up to there are ASCII to the parser.
        return read(Decode(declared->get(), text.substr(declaration.encodingEnd),
                           text.substr(0, declaration.encodingEnd)),
                    declared->get());
    }

    const Handler guessed(xmlGetCharEncodingHandler(guess));
    if (!guessed)
        return std::nullopt;
    const std::string_view guessedName = guessed->name;
    std::string_view rest = bytes;
    if (((guessedName == "UTF-16LE" || guessedName == "UTF-16") && rest.starts_with("\xFF\xFE")) ||
        (guessedName == "UTF-16BE" && rest.starts_with("\xFE\xFF")))
        rest.remove_prefix(2);
    Decoding first = Decode(guessed.get(), rest);
    const auto declared = DeclaredDecoder(ReadDeclaration(View(first.text)));
    if (!declared)
        return std::nullopt;
    if (!*declared || declared->get() == guessed.get())
        return read(std::move(first), guessed.get());
    // The parser takes up the declared encoding once it has read the declaration, where it stops guessing;
    // that is after more bytes or fewer, as they come, but never beyond what the guess decodes. Up to there,
    // both must read the same.
    Decoding second = Decode(declared->get(), rest);
    if (!second.text.startsWith(first.text))
        return std::nullopt;
    return read(std::move(second), declared->get());
}

/// Comments, processing instructions, CDATA sections and the XML declaration, in which libxml2 takes no '<'
/// for markup, in the order of the text. They are found as the parser finds them for as long as the text is
/// as the grammar has it; from the first thing that is not, the parser may take any '<' for markup, and no
/// more are found.
class TextSections : Cursor {
public:
    explicit TextSections(std::string_view whole) : Cursor{whole}
    {
        const Declaration declaration = ReadDeclaration(whole);
        if (!declaration.end)
            lost_ = true;
        else if (*declaration.end > 0)
            next_ = Section{0, *declaration.end};
        at = declaration.end.value_or(0);
    }

    /// Just after the section that starts at `position`, if one does. `position` grows from one call to the
    /// next.
    std::optional<std::size_t> endOfSectionAt(std::size_t position)
    {
        while (!next_ || next_->start < position) {
            next_ = find();
            if (!next_)
                return std::nullopt;
        }
        if (next_->start != position)
            return std::nullopt;
        return std::exchange(next_, std::nullopt)->end;
    }

private:
    struct Section {
        std::size_t start = 0;
        std::size_t end = 0;
    };
    enum class State { Prolog, AfterDocumentType, InternalSubset, Content };
    /// What a literal of a declaration holds, which the parser reads each in its own way.
    enum class Literal { Value, System, PublicID, AttributeValue };

    std::optional<Section> lose()
    {
        lost_ = true;
        return std::nullopt;
    }

    /// The next section, found by following the grammar from `at`.
    std::optional<Section> find()
    {
        while (!lost_) {
            if (state_ == State::Content)
                at = std::min(text.find('<', at), text.size());
            else
                spaces();
            if (at == text.size())
                break;
            if (word("<!--")) {
                const std::size_t dashes = text.find("--", at);
                if (dashes == std::string_view::npos || !text.substr(dashes).starts_with("-->"))
                    return lose();
                return section(at - 4, dashes, dashes + 3);
            }
            if (word("<?")) {
                // Without a target, or with one too long, it is none to the parser, which reads on as markup.
                const std::size_t close = text.find("?>", at);
                if (!IsASCIINameStart(next()) || close == std::string_view::npos ||
                    text.find_first_of(" \t\n\r?", at) - at > kLongestName)
                    return lose();
                return section(at - 2, close, close + 2);
            }
            switch (state_) {
            case State::Content:
                if (word("<![CDATA[")) {
                    const std::size_t close = text.find("]]>", at);
                    if (close == std::string_view::npos)
                        return lose();
                    return section(at - 9, close, close + 3);
                }
                // Any other markup is a tag or no markup to the parser, and ends at the next '<' at the
                // latest.
                ++at;
                break;
            case State::Prolog:
            case State::AfterDocumentType:
                if (rest().front() != '<')
                    return lose();
                if (state_ == State::Prolog && rest().starts_with("<!DOCTYPE")) {
                    if (!documentType())
                        return lose();
                } else {
                    state_ = State::Content;
                }
                break;
            case State::InternalSubset:
                if (word("]")) {
                    spaces();
                    if (!word(">"))
                        return lose();
                    state_ = State::AfterDocumentType;
                } else if (!markupDeclaration()) {
                    return lose();
                }
                break;
            }
        }
        return lose();
    }

    /// The section from `start` to `end`, whose text runs from `at` to `to`, when the parser reads it whole.
    std::optional<Section> section(std::size_t start, std::size_t to, std::size_t end)
    {
        if (to - at > kLongestText || !HoldsOnlyCharacters(text.substr(at, to - at)))
            return lose();
        at = end;
        return Section{start, end};
    }

    /// A name, or with `token` a name token, which may start with any character of a name.
    bool name(bool token = false)
    {
        const std::size_t from = at;
        while (IsASCIINameCharacter(next()))
            ++at;
        // A name that goes on in characters beyond ASCII is one that the scan does not follow.
        return at > from && at - from <= kLongestName && (token || IsASCIINameStart(text[from])) &&
               (at == text.size() || static_cast<unsigned char>(text[at]) < 0x80);
    }

    bool literal(Literal kind)
    {
        const char quote = next();
        if (quote != '"' && quote != '\'')
            return false;
        const std::size_t from = at + 1, close = text.find(quote, from);
        if (close == std::string_view::npos || close - from > kLongestName)
            return false;
        const std::string_view content = text.substr(from, close - from);
        at = close + 1;
        if (kind == Literal::PublicID)
            return std::ranges::all_of(content, [](char c) {
                return IsLetter(c) || IsDigit(c) ||
                       std::string_view(" \r\n-'()+,./:=?;!*#@$_%").find(c) != std::string_view::npos;
            });
        // A reference to a parameter entity is no part of an entity's value in the internal subset, and a '<'
        // ends an attribute's value.
        return HoldsOnlyCharacters(content) &&
               (kind != Literal::Value || content.find('%') == std::string_view::npos) &&
               (kind != Literal::AttributeValue || content.find('<') == std::string_view::npos);
    }

    /// SYSTEM 'literal' or PUBLIC 'ID' 'literal', when one of them follows; false when what follows is unlike
    /// the grammar. With `idAlone`, a public ID may stand alone, as in a notation.
    bool externalID(bool idAlone = false)
    {
        if (word("SYSTEM"))
            return spaces() && literal(Literal::System);
        if (!word("PUBLIC"))
            return true;
        if (!spaces() || !literal(Literal::PublicID))
            return false;
        const std::size_t afterID = at;
        if (spaces() && literal(Literal::System))
            return true;
        at = afterID;
        return idAlone;
    }

    /// From "<!DOCTYPE" to just after its '>', or its '[' that opens the internal subset.
    bool documentType()
    {
        at += std::string_view("<!DOCTYPE").size();
        if (!spaces() || !name())
            return false;
        if (spaces() && !externalID())
            return false;
        spaces();
        if (word("["))
            state_ = State::InternalSubset;
        else if (word(">"))
            state_ = State::AfterDocumentType;
        else
            return false;
        return true;
    }

    /// An entity, attribute list, element or notation declaration, to just after its '>'.
    bool markupDeclaration()
    {
        if (word("<!ENTITY")) {
            if (!spaces())
                return false;
            if (word("%") && !spaces())
                return false;
            if (!name() || !spaces())
                return false;
            if (rest().starts_with("SYSTEM") || rest().starts_with("PUBLIC")) {
                if (!externalID())
                    return false;
                const std::size_t afterID = at;
                if (!(spaces() && word("NDATA") && spaces() && name()))
                    at = afterID;
            } else if (!literal(Literal::Value)) {
                return false;
            }
        } else if (word("<!NOTATION")) {
            if (!spaces() || !name() || !spaces() || !externalID(true))
                return false;
        } else if (const bool attributeList = word("<!ATTLIST"); attributeList || word("<!ELEMENT")) {
            // Names, types and content models, with quoted defaults in an attribute list.
            if (!spaces())
                return false;
            for (bool ended = false; !ended;) {
                if (at == text.size())
                    return false;
                const char c = text[at];
                if (IsASCIINameCharacter(c)) {
                    if (!name(true))
                        return false;
                } else if (c == '"' || c == '\'') {
                    if (!attributeList || !literal(Literal::AttributeValue))
                        return false;
                } else if (IsSpace(c) || std::string_view("()|,?*+#").find(c) != std::string_view::npos) {
                    ++at;
                } else if (c == '>') {
                    ended = true;
                    ++at;
                } else {
                    return false;
                }
            }
            return true;
        } else {
            return false;
        }
        spaces();
        return word(">");
    }

    State state_ = State::Prolog;
    bool lost_ = false;
    std::optional<Section> next_;
};

class Scan {
public:
    explicit Scan(int most) : most_(most) {}

    /// The text of an entity is scanned whole, its comments and sections as any other text, since each may be
    /// something else to the parser when the entity is not well formed; that can only make the count larger.
    bool crowded(std::string_view text, TextSections* sections = nullptr, int depth = 0)
    {
        for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
            if (const auto end = sections ? sections->endOfSectionAt(at) : std::nullopt) {
                at = *end;
                continue;
            }
            const std::string_view markup = text.substr(at + 1);
            if (markup.starts_with("!ATTLIST")) {
                const Run run = ScanRun(text, at + 1);
                declared_ += run.defaults;
                if (declared_ > most_)
                    return true;
                at = run.end;
            } else if (markup.starts_with("!ENTITY")) {
                const auto [parameter, value] =
                    ReadEntityDeclaration(text, at + 1 + std::string_view("!ENTITY").size());
                // libxml2 reads a parameter entity's text into the declarations around its reference, where a
                // declaration may start in the one and go on in the other, and into the values of the
                // entities that such text declares: the attributes of an element or a declaration could come
                // from anywhere. One whose text is elsewhere is never read.
                if (parameter && value)
                    return true;
                if (value && (depth == kDeepestEntities ||
                              crowded(View(WithCharacterReferences(*value)), nullptr, depth + 1)))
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

} // namespace

bool HasCrowdedElement(const QByteArray& xml, int most)
{
    const auto text = AsTheParserReads(xml);
    if (!text)
        return true;
    TextSections sections(text->view);
    return Scan(most).crowded(text->view, &sections);
}

} // namespace corvane
