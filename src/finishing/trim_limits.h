// How long a folded booklet may be after its outside edge is trimmed.
#pragma once

#include "platform/events.h"

namespace corvane {

/// Lengths are in millimetres, unless they come with `units`: kTrimUnitsInches or kTrimUnitsMillimeters.
struct TrimLimits {
    double minimum = 0;
    double maximum = 0;

    /// Nothing for a length that no paper has.
    static std::optional<TrimLimits> forPaper(double lengthPoints);

    /// The same limits in that unit.
    TrimLimits in(int units) const;

    /// With the leeway that showing the limits with two decimals needs.
    bool contains(double length) const;

    /// The length after a press of an arrow. Beeps when that runs into a limit.
    double step(double length, ControlPart arrow) const;

    QString text() const;

    bool operator==(const TrimLimits&) const = default;
};

double MillimetersPer(int units);

} // namespace corvane
