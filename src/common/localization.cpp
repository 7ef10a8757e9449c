/*
 * Translates between scaled whole numbers and the user's locale, so that 1250 with two decimals is
 * 12.50. Formatting divides in floating point, while parsing keeps to the digits.
 */
#include "common/localization.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace corvane {

QString CreateLocalizedCFStringFromNumberWithDecimals(int value, int decimals)
{
    return QLocale().toString(value / std::pow(10.0, decimals), 'f', decimals);
}

std::optional<std::int64_t> ParseLocalizedNumber(const QString& text, int decimals)
{
    constexpr std::int64_t kBeyondAnyInt = 10'000'000'000;
    const QLocale locale;
    const QString bare = text.trimmed().remove(locale.groupSeparator()).replace(locale.negativeSign(), "-");
    const bool negative = bare.startsWith(u'-');
    const QStringList parts = bare.mid(negative ? 1 : 0).split(locale.decimalPoint());
    const QString digits = parts.join(QString());
    if (parts.size() > 2 || digits.isEmpty() ||
        !std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); }))
        return std::nullopt;

    // Digit by digit, because most decimal fractions have no exact binary form.
    std::int64_t number = 0;
    // With two decimals, "12.5" gives the digits 1250 and "12.345" is cut to 1234. Capping at
    // every step keeps the next multiplication by ten within 64 bits, however long the text is.
    for (const QChar digit : parts[0] + parts.value(1).leftJustified(decimals, u'0', true))
        number = std::min(number * 10 + digit.digitValue(), kBeyondAnyInt);
    return negative ? -number : number;
}

} // namespace corvane
