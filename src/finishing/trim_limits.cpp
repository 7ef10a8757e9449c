#include "finishing/trim_limits.h"

#include "common/units.h"
#include "model/finishing.h"
#include "platform/standard_dialogs.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double kMillimetersPerPoint = kMillimetersPerInch / kPointsPerInch;

constexpr double kWidestCutMm = 20;
constexpr double kNarrowestCutMm = 2;
/// Far beyond any sheet, and well within what the ticket's hundredths of a millimetre can hold.
constexpr double kLongestBookletMm = 100'000;

constexpr double kStep = 0.01;
constexpr double kRoundingError = 1e-6;

} // namespace

std::optional<TrimLimits> TrimLimits::forPaper(double lengthPoints)
{
    const double foldedMm = lengthPoints * kMillimetersPerPoint / 2;
    if (foldedMm > kWidestCutMm && foldedMm < kLongestBookletMm)
        return TrimLimits{foldedMm - kWidestCutMm, foldedMm - kNarrowestCutMm};
    return std::nullopt;
}

TrimLimits TrimLimits::in(int units) const
{
    return {minimum / MillimetersPer(units), maximum / MillimetersPer(units)};
}

bool TrimLimits::contains(double length) const
{
    // Both edges get the same tolerance, so that every text OK would store is accepted: the limits and the
    // typed length come out of binary arithmetic, and 137.7 + 0.01 falls short of 137.71.
    constexpr double kLeeway = kStep + kRoundingError;
    return length >= minimum - kLeeway && length <= maximum + kLeeway;
}

double TrimLimits::step(double length, ControlPart arrow) const
{
    const bool up = arrow == ControlPart::UpButton;
    length += up ? kStep : -kStep;
    // Coming from outside, the length lands a whole unit inside, as far as the limits leave room for that;
    // the result is always clamped to the limits, so that an arrow never shows a length that OK would refuse.
    if (up ? length > maximum + kRoundingError : length < minimum - kRoundingError)
        Beep();
    else if (up && length < minimum - kRoundingError)
        length = minimum + 1;
    else if (!up && length > maximum + kRoundingError)
        length = maximum - 1;
    return std::clamp(length, minimum, maximum);
}

QString TrimLimits::text() const
{
    return Format("%3.2f - %3.2f", minimum, maximum);
}

double MillimetersPer(int units)
{
    return units == kTrimUnitsInches ? kMillimetersPerInch : 1;
}

} // namespace corvane
