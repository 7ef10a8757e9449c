#include "platform/property_list.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <unordered_map>

namespace corvane {

namespace {

/// Deeper than any real list, and shallow enough that a hostile one cannot exhaust the stack.
constexpr int kDeepestNesting = 100;

constexpr char kOpening[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
constexpr char kClosing[] = "</plist>\n";

class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    Value document()
    {
        Value root;
        if (xml_.readNextStartElement() && xml_.name() == u"plist" && xml_.readNextStartElement())
            root = value(0);
        if (root.isAbsent() || xml_.readNextStartElement())
            fail("not a property list");
        while (!xml_.atEnd())
            xml_.readNext();
        return xml_.hasError() ? Value() : root;
    }

    QString error() const { return QString("line %1: %2").arg(xml_.lineNumber()).arg(xml_.errorString()); }

private:
    Value fail(const QString& reason)
    {
        if (!xml_.hasError())
            xml_.raiseError(reason);
        return {};
    }

    Value value(int depth)
    {
        const QStringView name = xml_.name();
        bool valid = false;
        if (depth > kDeepestNesting)
            return fail("nested too deeply");
        if (name == u"string")
            return xml_.readElementText();
        if (name == u"integer") {
            const qint64 integer = xml_.readElementText().toLongLong(&valid);
            return valid ? Value(integer) : fail("bad integer");
        }
        if (name == u"true" || name == u"false") {
            const bool boolean = name == u"true";
            xml_.skipCurrentElement();
            return boolean;
        }
        if (name == u"dict")
            return dictionary(depth);
        if (name == u"array")
            return array(depth);
        if (name == u"real") {
            const double real = xml_.readElementText().toDouble(&valid);
            return valid ? Value(real) : fail("bad real");
        }
        if (name == u"data") {
            const QByteArray base64 = xml_.readElementText().simplified().remove(' ').toLatin1();
            const auto data = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            return data ? Value(*data) : fail("bad data");
        }
        if (name == u"date") {
            const QDateTime date = QDateTime::fromString(xml_.readElementText().trimmed(), Qt::ISODate);
            return date.isValid() ? Value(date) : fail("bad date");
        }
        return fail("unknown element " + name.toString());
    }

    Value array(int depth)
    {
        Array elements;
        while (xml_.readNextStartElement())
            elements += value(depth + 1);
        return elements;
    }

    Value dictionary(int depth)
    {
        Dictionary members;
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"key")
                return fail("value without a key");
            const QString key = xml_.readElementText();
            if (!xml_.readNextStartElement())
                return fail("key without a value");
            members.set(key, value(depth + 1));
        }
        return members;
    }

    QXmlStreamReader xml_;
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

/// Nothing unless Escaped would have written exactly this.
std::optional<QString> Unescaped(const QByteArray& written)
{
    QString text = QString::fromUtf8(written);
    if (written.contains('&'))
        text.replace("&#13;", "\r").replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&");
    return Escaped(text) == written ? std::optional(text) : std::nullopt;
}

/// Reads what PropertyListXML has written several times as fast as Reader does, which a list of thousands of
/// named papers needs. It gives up on any other form, and on reals, data and dates.
class QuickReader {
public:
    explicit QuickReader(const QByteArray& xml) : rest_(xml.constData(), xml.size()) {}

    Value document()
    {
        const Value root = rest_.starts_with(kOpening) && take(kOpening) ? value(0) : Value();
        return take(kClosing) && rest_.empty() ? root : Value();
    }

private:
    /// Skips the indentation, and the tag if it comes next.
    bool take(std::string_view tag)
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of('\t'), rest_.size()));
        const bool found = rest_.starts_with(tag);
        rest_.remove_prefix(found ? tag.size() : 0);
        return found;
    }

    /// Most texts occur many times, so each is decoded once and shared.
    std::optional<QString> textBefore(std::string_view endTag)
    {
        const std::string_view written = rest_.substr(0, rest_.find('<'));
        rest_.remove_prefix(written.size());
        const auto [known, isNew] = texts_.try_emplace(written);
        if (isNew)
            known->second = Unescaped(QByteArray::fromRawData(written.data(), std::ssize(written)));
        return take(endTag) ? known->second : std::nullopt;
    }

    Value value(int depth)
    {
        if (depth > kDeepestNesting)
            return {};
        if (take("<string>")) {
            const auto text = textBefore("</string>\n");
            return text ? Value(*text) : Value();
        }
        if (take("<integer>")) {
            bool valid = false;
            const qint64 integer = textBefore("</integer>\n").value_or(QString()).toLongLong(&valid);
            return valid ? Value(integer) : Value();
        }
        if (take("<dict>\n"))
            return dictionary(depth);
        if (take("<array>\n"))
            return array(depth);
        if (take("<true/>\n"))
            return true;
        return take("<false/>\n") ? Value(false) : Value();
    }

    Value array(int depth)
    {
        Array elements;
        while (!take("</array>\n")) {
            if (elements.emplace_back(value(depth + 1)).isAbsent())
                return {};
        }
        return elements;
    }

    Value dictionary(int depth)
    {
        Dictionary members;
        while (take("<key>")) {
            const auto key = textBefore("</key>\n");
            const Value member = key ? value(depth + 1) : Value();
            if (member.isAbsent())
                return {};
            members.set(*key, member);
        }
        return take("</dict>\n") ? Value(members) : Value();
    }

    std::string_view rest_;
    std::unordered_map<std::string_view, std::optional<QString>> texts_;
};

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
    } else if (const auto integer = value.integer64()) {
        WriteElement(xml, depth, "integer", QByteArray::number(qint64{*integer}));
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
    if (Value root = QuickReader(xml).document(); !root.isAbsent())
        return root;
    Reader reader(xml);
    Value root = reader.document();
    if (root.isAbsent() && error)
        *error = reader.error();
    return root;
}

Value ReadPropertyList(const QString& path, QString* error)
{
    const auto xml = ReadFile(path, error);
    return xml ? ParsePropertyList(*xml, error) : Value();
}

QByteArray PropertyListXML(const Value& value)
{
    QByteArray xml = kOpening;
    Write(xml, 0, value);
    return xml += kClosing;
}

} // namespace corvane
