/*
 * Fills formats, writes diagnostics to standard error, and trims texts without splitting a
 * character. FormatList() scans a format once, from left to right, and hands each conversion with
 * the next argument to Convert(), which lets the argument's type overrule the letter. LogStream
 * gathers UTF-8 and writes it when its buffer is full or it is flushed.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace corvane {

namespace {

/// `style` is what stood between the percent sign and the conversion: flags, width and precision.
QString Convert(const QByteArray& style, char conversion, const FormatArgument& argument)
{
    // A text goes in whole, without regard to width or precision: `%5d` given "ab" yields "ab".
    if (const auto* text = std::get_if<QString>(&argument.value))
        return *text;
    const auto* integer = std::get_if<long long>(&argument.value);
    if (integer && conversion != 'f') {
        // Letters that do not suit an integer fall back to `d`. The "ll" matches the long long
        // passed: `%02X` with 10 becomes `%02llX` and gives "0A".
        const char base = conversion == 'x' || conversion == 'X' || conversion == 'o' ? conversion : 'd';
        return QString::asprintf(QByteArray('%' + style + "ll" + base).constData(), *integer);
    }
    const double real = integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
    return QString::asprintf(QByteArray('%' + style + (conversion == 'f' ? 'f' : 'g')).constData(), real);
}

bool IsXMLCharacter(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' ||
           (c >= ' ' && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF);
}

} // namespace

QString FormatList(QStringView format, std::initializer_list<FormatArgument> arguments)
{
    QString result;
    const FormatArgument* argument = arguments.begin();
    for (qsizetype start = 0; start < format.size(); ++start) {
        if (format[start] != u'%') {
            result += format[start];
            continue;
        }
        if (format.mid(start).startsWith(u"%%")) {
            result += format[++start];
            continue;
        }
        qsizetype end = start + 1;
        while (end < format.size() && QStringView(u"-+.0123456789l").contains(format[end]))
            ++end;
        // An unfinished or unknown conversion, or one with no argument left, stays in the result
        // as written: the percent sign is added here and the loop copies the rest as ordinary
        // text.
        if (end == format.size() || argument == arguments.end() ||
            !QStringView(u"@sdiufxXo").contains(format[end])) {
            result += u'%';
            continue;
        }
        // Each `l` is dropped because Convert() adds the length that fits its argument.
        const QByteArray style = format.mid(start + 1, end - start - 1).toLatin1().replace('l', "");
        result += Convert(style, format[end].toLatin1(), *argument++);
        start = end;
    }
    return result;
}

void Log(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
}

void LogStream::operator()(QStringView text)
{
    constexpr qsizetype kBufferBytes = 64 * 1024;
    buffer_ += text.toUtf8();
    if (buffer_.size() >= kBufferBytes)
        flush();
}

void LogStream::flush()
{
    std::fwrite(buffer_.constData(), 1, static_cast<std::size_t>(buffer_.size()), stderr);
    // Unlike clear(), this keeps the memory for the next pieces.
    buffer_.resize(0);
}

QString CutToBytes(const QString& text, int bytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    int end = std::max(bytes, 0);
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where one starts.
    // "é" takes two bytes; cut to 1, it leaves an empty text.
    while (end > 0 && (utf8[end] & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(utf8.left(end));
}

QString CutToLength(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    if (length <= 0)
        return {};
    // A low surrogate just after the cut means that its pair would be split, so the high half goes
    // too.
    return text.left(text[length].isLowSurrogate() ? length - 1 : length);
}

QString WithoutNonXMLCharacters(const QString& text)
{
    // Surrogates fail this test even in a valid pair, so such a text takes the loop below, which
    // keeps pairs and drops lone halves.
    if (std::ranges::all_of(text, [](QChar c) { return IsXMLCharacter(c.unicode()); }))
        return text;
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept += text.mid(i++, 2);
        else if (IsXMLCharacter(text[i].unicode()))
            kept += text[i];
    }
    return kept;
}

} // namespace corvane
