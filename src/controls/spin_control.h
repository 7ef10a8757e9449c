// A number entered with little arrows, a text field and perhaps a slider, all kept in step.
#pragma once

#include "platform/events.h"

namespace corvane {

/// The arrows hold the value and its limits. The nib ties the controls together: the arrows' properties
/// SPIN_edit and SPIN_othr give the numbers of the field and the slider, and their SPIN_arro that of the
/// arrows.
class SpinControl {
public:
    /// What follows the number in the field.
    enum class Mode { Plain, Angle, Percent };
    /// Whether Return in the field presses the default button, or is refused with a beep.
    enum class ReturnKey { Passes, Refused };

    SpinControl(const Control& arrows, int minimum, int maximum, ReturnKey returnKey = ReturnKey::Passes);
    SpinControl(const SpinControl&) = delete;
    SpinControl& operator=(const SpinControl&) = delete;

    /// The number shown, times ten to the power of the decimals. Always within the limits.
    int value() const;
    /// Outside the limits this beeps, takes the nearest limit and returns paramErr.
    OSStatus setValue(int value);
    /// False while the typed text stands for a number outside the limits.
    bool isInputValid() const;

    int minimum() const;
    int maximum() const;

    // These do not rewrite the field; follow them with setValue().
    void setRange(int minimum, int maximum);
    void setDecimals(int decimals);
    void setMode(Mode mode);

    void setStep(int step);
    /// Enables or disables the arrows, the field and the slider.
    void setEnabled(bool enabled);

    /// A control, such as a preview, to redraw after every change.
    void redrawOnChange(const Control& control);
    /// Called after the user has changed the value; not after setValue().
    void onChange(std::function<void()> listener);

private:
    Control arrows_;
    std::function<void()> listener_;
    EventHandlers handlers_;
};

} // namespace corvane
