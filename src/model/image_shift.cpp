#include "model/image_shift.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr qint64 kMicronsPerHundredthInch = 254;
constexpr qint64 kMicronsPerHundredthMm = 10;
constexpr int kHundredthsPerTenth = 10;

constexpr std::pair<const char*, int IS_Options::*> kShifts[] = {
    {shift_keys::X1, &IS_Options::X1},
    {shift_keys::Y1, &IS_Options::Y1},
    {shift_keys::X2, &IS_Options::X2},
    {shift_keys::Y2, &IS_Options::Y2},
};

/// Halves go away from zero. Shifts are rounded rather than cut toward zero, so that a shift converted from
/// one unit to the other lands on the nearest hundredth, not below it: 0.5 mm is 0.02 inch, not 0.01.
qint64 DivideRounding(qint64 dividend, qint64 divisor)
{
    return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

int ToHundredthsMm(int shift, bool inches)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    const qint64 hundredthsMm = inches
                                    ? DivideRounding(shift * kMicronsPerHundredthInch, kMicronsPerHundredthMm)
                                    : qint64{shift} * kHundredthsPerTenth;
    return static_cast<int>(std::clamp(hundredthsMm, -limit, limit));
}

int FromHundredthsMm(int hundredthsMm, bool inches)
{
    if (!inches)
        return hundredthsMm / kHundredthsPerTenth;
    return static_cast<int>(DivideRounding(hundredthsMm * kMicronsPerHundredthMm, kMicronsPerHundredthInch));
}

/// Whether the unit can hold the shifts of a full-precision ticket without rounding them.
bool HoldsExactly(const Dictionary& ticket, bool inches)
{
    return std::ranges::all_of(kShifts, [&](const auto& shift) {
        const int hundredthsMm = ticket[shift.first].integer().value_or(0);
        return ToHundredthsMm(FromHundredthsMm(hundredthsMm, inches), inches) == hundredthsMm;
    });
}

bool IsInInches(const Dictionary& ticket, bool fullPrecision)
{
    if (const auto inches = ticket[shift_keys::Inches].integer())
        return inches != 0;
    // An imported shift names no unit, and one that was set in millimetres would be rounded in inches.
    return !fullPrecision || HoldsExactly(ticket, true) || !HoldsExactly(ticket, false);
}

} // namespace

void ImageShiftSetOptionsFromTicket(IS_Options& options, const Dictionary& ticket)
{
    options.option = ticket[shift_keys::Option].integer().value_or(kPrinterDefaultValue);
    const bool fullPrecision = ticket[shift_keys::FullPrecision].boolean().value_or(false);
    options.inches = IsInInches(ticket, fullPrecision);
    for (const auto& [key, shift] : kShifts) {
        const int stored = ticket[key].integer().value_or(0);
        options.*shift = fullPrecision ? FromHundredthsMm(stored, options.inches) : stored;
    }
}

std::optional<Dictionary> ImageShiftCreateTicketFromOptions(const IS_Options& options)
{
    if (options.option == kPrinterDefaultValue)
        return std::nullopt;
    Dictionary ticket{{shift_keys::Option, options.option},
                      {shift_keys::Inches, options.inches ? 1 : 0},
                      {shift_keys::FullPrecision, true}};
    for (const auto& [key, shift] : kShifts)
        ticket.set(key, ToHundredthsMm(options.*shift, options.inches));
    return ticket;
}

} // namespace corvane
