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
    /// False from the typing of a number outside the limits until the value is next set or typed. Leaving the
    /// field shows the nearest limit there, but does not make the input valid.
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
    void SpinControlArrowsActionProc(ControlPart part);
    OSStatus SpinControlValidateInput(const TextInputEvent& event) const;
    void SpinControlValidate();

    QString textOf(int number) const;
    /// Shows the value in everything but the field.
    void mirrorValue() const;
    void notify() const;

    Control arrows_;
    Control field_;
    Control slider_;
    Control preview_;
    ReturnKey returnKey_;
    Mode mode_ = Mode::Plain;
    int decimals_ = 0;
    bool inputValid_ = false;
    std::function<void()> listener_;
    EventHandlers handlers_;
};

/// The arrows that a spin control's field or slider belongs to.
Control SpinControlGetRelatedArrows(const Control& control);

} // namespace corvane
