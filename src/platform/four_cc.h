// Four-character codes: control signatures, commands, event classes and list columns.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

namespace corvane {

class FourCC {
public:
    /// No code.
    constexpr FourCC() = default;

    constexpr FourCC(const char (&characters)[5])
    {
        for (int i = 0; i < 4; ++i)
            code_ = code_ << 8 | static_cast<unsigned char>(characters[i]);
    }

    /// A short text is padded with blanks; an empty one is no code.
    static FourCC fromString(const QString& text)
    {
        if (text.isEmpty())
            return {};
        const QByteArray bytes = text.toLatin1().leftJustified(4);
        const char characters[5] = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return characters;
    }

    QString toString() const
    {
        const char characters[] = {char(code_ >> 24), char(code_ >> 16), char(code_ >> 8), char(code_)};
        return code_ ? QString::fromLatin1(characters, 4) : QString();
    }

    /// The four bytes as a number, the first most significant.
    constexpr std::int32_t toInt() const { return static_cast<std::int32_t>(code_); }

    constexpr explicit operator bool() const { return code_ != 0; }
    // The checker takes the 0 that a defaulted comparison is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    constexpr auto operator<=>(const FourCC&) const = default;

private:
    std::uint32_t code_ = 0;
};

} // namespace corvane
