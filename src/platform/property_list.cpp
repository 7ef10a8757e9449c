#include "platform/property_list.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>

namespace corvane {

namespace {

/// Deeper than any real list, and shallow enough that a hostile one cannot exhaust the stack.
constexpr int kDeepestNesting = 100;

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
        if (name == u"data")
            return QByteArray::fromBase64(xml_.readElementText().toLatin1());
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
    const auto isPlain = [](QChar c) { return c >= u' ' && c <= u'~' && c != u'&' && c != u'<' && c != u'>'; };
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
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    Write(xml, 0, value);
    return xml + "</plist>\n";
}

} // namespace corvane
