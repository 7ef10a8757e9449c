/*
 * Keeps arrows, a text field and a slider on one number, with the arrows as the place where the
 * value and its limits are stored. The arrows and the slider go through setValue(), which rewrites
 * the field. Typing goes through SpinControlValidate(), which updates the arrows and the slider
 * but leaves the text alone while it is being edited. Both ways redraw the preview, and the user's
 * changes then reach the listener. The handlers capture this object's address, so it must not
 * move.
 */
#include "controls/spin_control.h"

#include "common/control_utilities.h"
#include "common/input_limiter.h"
#include "common/localization.h"
#include "platform/standard_dialogs.h"

#include <QLocale>

#include <algorithm>

namespace corvane {

namespace {

constexpr ControlProperty kFieldProperty{"SPIN", "edit"};
constexpr ControlProperty kSliderProperty{"SPIN", "othr"};
constexpr ControlProperty kArrowsProperty{"SPIN", "arro"};

constexpr QChar kRingAbove = u'\u02DA';
constexpr QChar kReturn = u'\r';
constexpr QChar kEnter = u'\x03';

Control Related(const Control& control, ControlProperty relation)
{
    const auto id = control.property<int>(relation);
    return id ? FindNear(control, *id) : Control();
}

bool IsNumberCharacter(QChar character)
{
    return character.isDigit() || character == u'-' || character == QLocale().decimalPoint();
}

/// 0 for a text that is no number.
std::int64_t NumberOf(QString text, int decimals)
{
    // The signs that textOf() appends are taken off first, so that a formatted text reads back as
    // its number. With one decimal, 2.5 reads as 25 where the locale uses a point.
    return ParseLocalizedNumber(text.remove(kRingAbove).remove(u'%'), decimals).value_or(0);
}

} // namespace

SpinControl::SpinControl(const Control& arrows, int minimum, int maximum, ReturnKey returnKey)
    : arrows_(arrows), field_(Related(arrows, kFieldProperty)), slider_(Related(arrows, kSliderProperty)),
      returnKey_(returnKey)
{
    setRange(minimum, maximum);
    handlers_ +=
        On<TrackEvent>(arrows_, [this](const TrackEvent& event) { SpinControlArrowsActionProc(event.part); });
    handlers_ += On<TrackEvent>(slider_, [this] {
        setValue(slider_.value());
        notify();
    });
    handlers_ += On<TextInputEvent>(
        field_, [this](const TextInputEvent& event) { return SpinControlValidateInput(event); });
    handlers_ += On<TextEditedEvent>(field_, [this] { SpinControlValidate(); });
    // With a maximum of 216, a typed 500 stays visible until the focus leaves the field, and then
    // 216 takes its place.
    handlers_ += On<FocusLostEvent>(field_, [this] { field_.setText(textOf(value())); });
}

int SpinControl::value() const
{
    return arrows_.value();
}

OSStatus SpinControl::setValue(int value)
{
    arrows_.setValue(value);
    // A value outside the limits is shown limited in the field too, not only kept so by the arrows, so that
    // the field never shows what OK would not store.
    field_.setText(textOf(arrows_.value()));
    inputValid_ = true;
    mirrorValue();
    // The arrows are asked what they kept: with a maximum of 216, a value of 300 leaves 216, so
    // this beeps and reports paramErr.
    if (arrows_.value() == value)
        return noErr;
    Beep();
    return paramErr;
}

bool SpinControl::isInputValid() const
{
    return inputValid_;
}

int SpinControl::minimum() const
{
    return arrows_.minimum();
}

int SpinControl::maximum() const
{
    return arrows_.maximum();
}

void SpinControl::setRange(int minimum, int maximum)
{
    arrows_.setRange(minimum, maximum);
    slider_.setRange(minimum, maximum);
}

void SpinControl::setDecimals(int decimals)
{
    decimals_ = decimals;
}

void SpinControl::setMode(Mode mode)
{
    mode_ = mode;
}

void SpinControl::setStep(int step)
{
    arrows_.setIncrement(step);
}

void SpinControl::setEnabled(bool enabled)
{
    for (const Control& control : {arrows_, field_, slider_})
        control.setEnabled(enabled);
}

void SpinControl::redrawOnChange(const Control& control)
{
    preview_ = control;
}

void SpinControl::onChange(std::function<void()> listener)
{
    listener_ = std::move(listener);
}

void SpinControl::SpinControlArrowsActionProc(ControlPart part)
{
    // The sums are made in 64 bits so that a step near the limits of int cannot overflow. With a
    // maximum of 216 and a step of 10, 210 goes up to 216. An increment below 1 counts as 1.
    const std::int64_t step = std::max(arrows_.increment(), 1);
    const std::int64_t stepped = part == ControlPart::UpButton
                                     ? std::min<std::int64_t>(value() + step, maximum())
                                     : std::max<std::int64_t>(value() - step, minimum());
    // At a limit the beep is not the end: setValue() still runs and replaces whatever was typed in
    // the field, and the listener is still called.
    if (stepped == value())
        Beep();
    setValue(static_cast<int>(stepped));
    notify();
}

OSStatus SpinControl::SpinControlValidateInput(const TextInputEvent& event) const
{
    bool accepted = IsMadeOf(event.text, IsNumberCharacter);
    // For a control key this replaces the verdict of the character test; only Return and Enter can
    // be refused here.
    if (IsControlKey(event)) {
        accepted = returnKey_ == ReturnKey::Passes || (event.text != kReturn && event.text != kEnter);
    } else if (event.pasted && !accepted) {
        // What was copied from such a field goes back in, with its grouping and its sign.
        accepted = event.text == textOf(static_cast<int>(NumberOf(event.text, decimals_)));
    }
    // eventNotHandledErr lets the event go on to the field, while noErr ends it here and so keeps
    // the text out.
    if (accepted)
        return eventNotHandledErr;
    Beep();
    return noErr;
}

void SpinControl::SpinControlValidate()
{
    const std::int64_t typed = NumberOf(field_.text(), decimals_);
    // The typed number is limited before the cast, since a long one could otherwise wrap round to
    // a value within the limits. With a maximum of 216, typing 300 stores 216, and the comparison
    // below marks the input invalid.
    arrows_.setValue(
        static_cast<int>(std::max<std::int64_t>(minimum(), std::min<std::int64_t>(typed, maximum()))));
    inputValid_ = value() == typed;
    mirrorValue();
    notify();
}

QString SpinControl::textOf(int number) const
{
    QString text = CreateLocalizedCFStringFromNumberWithDecimals(number, decimals_);
    if (mode_ != Mode::Plain)
        text += mode_ == Mode::Angle ? kRingAbove : u'%';
    return text;
}

void SpinControl::mirrorValue() const
{
    slider_.setValue(value());
    preview_.redraw();
}

void SpinControl::notify() const
{
    if (listener_)
        listener_();
}

Control SpinControlGetRelatedArrows(const Control& control)
{
    return Related(control, kArrowsProperty);
}

} // namespace corvane
