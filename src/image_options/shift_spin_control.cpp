/*
 * Holds a shift as a whole number of its unit's smallest steps. Range, decimals and value all
 * depend on the unit, so the constructor and convertTo both go through setShift, which sets them
 * together.
 */
#include "image_options/shift_spin_control.h"

#include "common/units.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

struct ShiftLimit {
    int hundredthsInch;
    int tenthsMm;
};

// Both members describe nearly the same length: 19.21 inches is about 487.9 mm, against a limit of
// 488.0.
constexpr ShiftLimit kHorizontalLimit{1921, 4880};
constexpr ShiftLimit kVerticalLimit{1259, 3200};
constexpr double kTenthsMmPerHundredthInch = kMillimetersPerInch / 10;

} // namespace

void SetISSpinControlRange(SpinControl& spin, ShiftAxis axis, bool inches)
{
    const ShiftLimit& limits = axis == ShiftAxis::X ? kHorizontalLimit : kVerticalLimit;
    const int limit = inches ? limits.hundredthsInch : limits.tenthsMm;
    spin.setRange(-limit, limit);
    spin.setStep(1);
}

void SetISSpinControlDisplayDecimals(SpinControl& spin, bool inches)
{
    spin.setDecimals(ShiftDecimals(inches));
}

ShiftSpinControl::ShiftSpinControl(const Control& arrows, ShiftAxis axis)
    : SpinControl(arrows, 0, 0, ReturnKey::Refused), axis_(axis)
{
    setShift(0, inches_);
}

void ShiftSpinControl::setShift(int shift, bool inches)
{
    inches_ = inches;
    // The range comes before the value, because the clamp reads the new minimum and maximum.
    SetISSpinControlRange(*this, axis_, inches);
    SetISSpinControlDisplayDecimals(*this, inches);
    setValue(std::clamp(shift, minimum(), maximum()));
}

void ShiftSpinControl::convertTo(bool inches)
{
    if (inches == inches_)
        return;
    // 100 hundredths of an inch become 254 tenths of a millimetre. Rounding can lose a little: one
    // tenth of a millimetre is 0.39 hundredths, becomes 0 and stays 0 on the way back.
    const double converted =
        inches ? value() / kTenthsMmPerHundredthInch : value() * kTenthsMmPerHundredthInch;
    setShift(static_cast<int>(std::lrint(converted)), inches);
}

} // namespace corvane
