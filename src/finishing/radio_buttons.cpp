/*
 * Makes separate radio buttons act as one group: a click runs select, which sets every button, and
 * only then calls the listener.
 */
#include "finishing/radio_buttons.h"

#include <algorithm>

namespace corvane {

void RadioButtons::add(const Control& radio, int code)
{
    if (!radio)
        return;
    buttons_.push_back({radio, code});
    handlers_ += OnHit(radio, [this, code] {
        select(code);
        if (listener_)
            listener_(code);
    });
}

void RadioButtons::select(int code) const
{
    // Without buttons the loop has nothing to visit, so front() is not called on an empty list.
    const bool known = std::ranges::find(buttons_, code, &Button::code) != buttons_.end();
    for (const Button& button : buttons_)
        button.radio.setChecked(button.code == (known ? code : buttons_.front().code));
}

std::optional<int> RadioButtons::selected() const
{
    const auto on = std::ranges::find_if(buttons_, &Control::isChecked, &Button::radio);
    return on == buttons_.end() ? std::nullopt : std::optional(on->code);
}

} // namespace corvane
