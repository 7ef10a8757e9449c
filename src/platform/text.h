// Formatting texts, cutting them to size, and writing diagnostics.
#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

namespace corvane {

struct FormatArgument {
    FormatArgument(QString text) : value(std::move(text)) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(std::integral auto integer) : value(static_cast<long long>(integer)) {}
    FormatArgument(double real) : value(real) {}

    std::variant<QString, long long, double> value;
};

QString FormatList(QStringView format, std::initializer_list<FormatArgument> arguments);

/// Fills `%@`, `%s`, `%d`, `%ld`, `%02X`, `%3.2f` and the like, whatever the locale. The argument's own
/// type decides how it is read, so a mistaken format in a string table cannot do harm.
template <class... Arguments>
QString Format(const QString& format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}

/// Writes a diagnostic to standard error, as it stands.
void Log(const QString& text);

/// Writes a diagnostic to standard error as it is made, a few KiB at a time, so that a long one needs neither
/// a text of its size nor a write for each of its pieces. All of it is written by the end of the stream.
class LogStream {
public:
    LogStream() = default;
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    ~LogStream() { flush(); }

    void operator()(QStringView text);
    void flush();

private:
    QByteArray buffer_;
};

/// The longest start of the text that takes at most `bytes` in UTF-8.
QString CutToBytes(const QString& text, int bytes);

/// The longest start of the text whose size() is at most `length` and that splits no character.
QString CutToLength(const QString& text, int length);

QString WithoutNonXMLCharacters(const QString& text);

} // namespace corvane
