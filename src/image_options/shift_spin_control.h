// The spin control in which a shift of the image, or of a background form, is entered.
#pragma once

#include "controls/spin_control.h"

namespace corvane {

enum class ShiftAxis { X, Y };

/// Shifts are in hundredths of an inch or in tenths of a millimetre.
constexpr int ShiftDecimals(bool inches)
{
    return inches ? 2 : 1;
}

void SetISSpinControlRange(SpinControl& spin, ShiftAxis axis, bool inches);
void SetISSpinControlDisplayDecimals(SpinControl& spin, bool inches);

class ShiftSpinControl : public SpinControl {
public:
    ShiftSpinControl(const Control& arrows, ShiftAxis axis);

    /// A shift beyond the unit's limits shows as the nearest limit.
    void setShift(int shift, bool inches);
    /// Shows the same length in that unit.
    void convertTo(bool inches);

private:
    ShiftAxis axis_;
    bool inches_ = true;
};

} // namespace corvane
