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

/// The longest start of the text that takes at most `bytes` in UTF-8.
QString CutToBytes(const QString& text, int bytes);

/// The longest start of the text whose size() is at most `length` and that splits no character.
QString CutToLength(const QString& text, int length);

QString WithoutNonXMLCharacters(const QString& text);

} // namespace corvane
