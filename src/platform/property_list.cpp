#include "platform/property_list.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_scan.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <QBuffer>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

/// Deeper than any real list, and shallow enough that a hostile one cannot exhaust the stack.
constexpr int kDeepestNesting = 100;

enum class Element { Key, String, Integer, Dict, Array, True, False, Real, Data, Date, Plist };

constexpr std::pair<std::string_view, Element> kElements[] = {
    {"key", Element::Key},     {"string", Element::String}, {"integer", Element::Integer},
    {"dict", Element::Dict},   {"array", Element::Array},   {"true", Element::True},
    {"false", Element::False}, {"real", Element::Real},     {"data", Element::Data},
    {"date", Element::Date},   {"plist", Element::Plist},
};

bool IsContainer(Element element)
{
    return element == Element::Dict || element == Element::Array || element == Element::Plist;
}

QString Decoded(const QByteArray& utf8)
{
    // QString::fromUtf8 would drop a U+FEFF at the start.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(utf8);
}

/// Absent when the text does not suit the element.
Value ValueOfText(Element element, const QByteArray& text)
{
    bool valid = false;
    switch (element) {
    case Element::String:
        return Decoded(text);
    case Element::True:
    case Element::False:
        return element == Element::True;
    case Element::Integer: {
        const qint64 integer = text.toLongLong(&valid);
        return valid ? Value(integer) : Value();
    }
    case Element::Real: {
        const double real = text.toDouble(&valid);
        return valid ? Value(real) : Value();
    }
    case Element::Data: {
        const auto data = QByteArray::fromBase64Encoding(text.simplified().replace(' ', ""),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        return data ? Value(*data) : Value();
    }
    case Element::Date: {
        const QDateTime date = QDateTime::fromString(Decoded(text.trimmed()), Qt::ISODate);
        // A list holds whole seconds, so a finer date would not be written as it was read.
        return date.isValid() ? Value(date.addMSecs(-date.time().msec())) : Value();
    }
    default:
        return {};
    }
}

struct ParserDeleter {
    void operator()(xmlParserCtxt* parser) const
    {
        // The parser makes a document of its own for any entities that it comes across.
        xmlFreeDoc(parser->myDoc);
        xmlFreeParserCtxt(parser);
    }
};

/// Builds the value from libxml2's events. Qt's XML reader takes several times as long, which shows with
/// thousands of named papers.
class Reader {
public:
    Value read(const QByteArray& xml)
    {
        // Before the parser, which would spend time in the square of their number on them.
        if (HasCrowdedElement(xml)) {
            error_ = "more attributes than a property list has";
            return {};
        }
        // In pieces, since libxml2 would copy a document that it is given whole.
        const xmlInputReadCallback readPiece = [](void* input, char* buffer, int size) {
            return static_cast<int>(static_cast<QBuffer*>(input)->read(buffer, size));
        };
        QBuffer input;
        input.setData(xml);
        input.open(QIODevice::ReadOnly);
        xmlSAXHandler sax = handlers();
        parser_.reset(xmlCreateIOParserCtxt(&sax, this, readPiece, nullptr, &input, XML_CHAR_ENCODING_NONE));
        if (parser_) {
            // Font data can exceed the parser's own limits; they guard against entities and depth, as we do.
            xmlCtxtUseOptions(parser_.get(), XML_PARSE_NONET | XML_PARSE_HUGE);
            xmlParseDocument(parser_.get());
        }
        if (!parser_ || !parser_->wellFormed || root_.isAbsent())
            note("not a property list");
        return error_.isEmpty() ? root_ : Value();
    }

    const QString& error() const { return error_; }

private:
    /// An element whose end tag is still to come, with what it holds so far.
    struct Open {
        Element element;
        Array elements;
        Dictionary members;
        std::optional<QString> key;
    };

    /// There is none for loading a DTD or looking up an entity, so the parser can do neither.
    static xmlSAXHandler handlers()
    {
        static constexpr auto reader = [](void* self) { return static_cast<Reader*>(self); };
        static constexpr auto chars = [](const xmlChar* text) { return reinterpret_cast<const char*>(text); };
        xmlSAXHandler sax{.initialized = XML_SAX2_MAGIC};
        sax.startElementNs = [](void* self, const xmlChar* name, auto...) {
            reader(self)->start(chars(name));
        };
        sax.endElementNs = [](void* self, const xmlChar* name, auto...) { reader(self)->end(chars(name)); };
        sax.characters = sax.ignorableWhitespace = sax.cdataBlock =
            [](void* self, const xmlChar* text, int size) { reader(self)->text_.append(chars(text), size); };
        sax.entityDecl = [](void* self, auto...) { reader(self)->refuse("entities are not allowed"); };
        sax.serror = [](void* self, auto* error) {
            if (error->level >= XML_ERR_ERROR)
                reader(self)->note(QString::fromUtf8(error->message).simplified());
        };
        return sax;
    }

    void start(std::string_view name)
    {
        const auto* known = std::ranges::find(kElements, name, &std::pair<std::string_view, Element>::first);
        if (known == std::end(kElements))
            return refuse("unknown element " + QString::fromUtf8(name));
        if (const char* objection = objectionTo(known->second))
            return refuse(objection);
        open_.push_back({known->second});
        text_.resize(0);
    }

    /// Null when the element may come next.
    const char* objectionTo(Element element) const
    {
        if (open_.empty())
            return element == Element::Plist ? nullptr : "not a property list";
        const Open& parent = open_.back();
        if (element == Element::Plist || !root_.isAbsent())
            return "not a property list";
        if (!IsContainer(parent.element))
            return "element inside a text";
        if (std::ssize(open_) > kDeepestNesting)
            return "nested too deeply";
        const bool keyIsDue = parent.element == Element::Dict && !parent.key;
        if (keyIsDue != (element == Element::Key))
            return keyIsDue ? "value without a key" : "key without a value";
        return nullptr;
    }

    void end(const char* name)
    {
        Open closed = std::move(open_.back());
        open_.pop_back();
        if (closed.key)
            refuse("key without a value");
        else if (closed.element == Element::Key)
            open_.back().key = sharedKey();
        else if (closed.element == Element::Dict)
            add(std::move(closed.members));
        else if (closed.element == Element::Array)
            add(std::move(closed.elements));
        else if (const Value value = ValueOfText(closed.element, text_); !value.isAbsent())
            add(value);
        else if (closed.element != Element::Plist)
            refuse(QString("bad ") + name);
    }

    /// A long list repeats a few keys, so each is decoded once.
    QString sharedKey()
    {
        auto known = keys_.constFind(text_);
        if (known == keys_.cend())
            known = keys_.insert(QByteArray(text_.constData(), text_.size()), Decoded(text_));
        return *known;
    }

    void add(const Value& value)
    {
        Open& parent = open_.back();
        if (const auto key = std::exchange(parent.key, std::nullopt))
            parent.members.set(*key, value);
        else if (parent.element == Element::Array)
            parent.elements += value;
        else
            root_ = value;
    }

    /// The first fault is the one to tell.
    void note(const QString& fault)
    {
        if (error_.isEmpty())
            error_ = Format("line %d: %@", std::max(xmlSAX2GetLineNumber(parser_.get()), 1), fault);
    }

    /// No event follows.
    void refuse(const QString& fault)
    {
        note(fault);
        xmlStopParser(parser_.get());
    }

    std::unique_ptr<xmlParserCtxt, ParserDeleter> parser_;
    std::vector<Open> open_;
    /// Since the last start tag.
    QByteArray text_;
    QHash<QByteArray, QString> keys_;
    Value root_;
    QString error_;
};

QByteArray Escaped(const QString& text)
{
    const auto isPlain = [](QChar c) {
        return c >= u' ' && c <= u'~' && c != u'&' && c != u'<' && c != u'>';
    };
    if (std::ranges::all_of(text, isPlain))
        return text.toLatin1();
    // A bare carriage return would be read back as a line feed.
    return WithoutNonXMLCharacters(text)
        .toUtf8()
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('\r', "&#13;");
}

void WriteLine(QByteArray& xml, int depth, const char* line)
{
    xml.append(depth, '\t').append(line).append('\n');
}

void WriteElement(QByteArray& xml, int depth, const char* name, const QByteArray& content)
{
    xml.append(depth, '\t').append('<').append(name).append('>').append(content);
    xml.append("</").append(name).append(">\n");
}

void Write(QByteArray& xml, int depth, const Value& value)
{
    if (const auto boolean = value.boolean()) {
        WriteLine(xml, depth, *boolean ? "<true/>" : "<false/>");
    } else if (value.type() == ValueType::Integer) {
        WriteElement(xml, depth, "integer", QByteArray::number(qint64{value.integer64().value_or(0)}));
    } else if (const auto real = value.real()) {
        WriteElement(xml, depth, "real", QByteArray::number(*real, 'g', QLocale::FloatingPointShortest));
    } else if (const auto string = value.string()) {
        WriteElement(xml, depth, "string", Escaped(*string));
    } else if (const auto data = value.data()) {
        WriteElement(xml, depth, "data", data->toBase64());
    } else if (const auto date = value.date()) {
        WriteElement(xml, depth, "date", date->toUTC().toString(Qt::ISODate).toLatin1());
    } else if (const auto array = value.array()) {
        WriteLine(xml, depth, "<array>");
        for (const Value& element : *array)
            Write(xml, depth + 1, element);
        WriteLine(xml, depth, "</array>");
    } else if (const auto dictionary = value.dictionary()) {
        WriteLine(xml, depth, "<dict>");
        for (const auto& [key, member] : *dictionary) {
            WriteElement(xml, depth + 1, "key", Escaped(key));
            Write(xml, depth + 1, member);
        }
        WriteLine(xml, depth, "</dict>");
    }
}

} // namespace

Value ParsePropertyList(const QByteArray& xml, QString* error)
{
    Reader reader;
    Value root = reader.read(xml);
    if (root.isAbsent() && error)
        *error = reader.error();
    return root;
}

Value ReadPropertyList(const QString& path, std::int64_t limitBytes, QString* error)
{
    FileError failure;
    const auto xml = ReadFile(path, limitBytes, &failure);
    if (!xml && error)
        *error = failure.reason;
    return xml ? ParsePropertyList(*xml, error) : Value();
}

QByteArray PropertyListXML(const Value& value)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    Write(xml, 0, value);
    return xml += "</plist>\n";
}

} // namespace corvane
