// Radio buttons that stand apart, each beside its picture, and still exclude one another.
#pragma once

#include "platform/events.h"

namespace corvane {

class RadioButtons {
public:
    RadioButtons() = default;
    RadioButtons(const RadioButtons&) = delete;
    RadioButtons& operator=(const RadioButtons&) = delete;

    /// `code` is what the button stands for. An empty control is left out.
    void add(const Control& radio, int code);

    /// Turns on the button with that code, or the first when none has it.
    void select(int code) const;
    /// Nothing while no button is on.
    std::optional<int> selected() const;

    /// Called after a click or an arrow key has chosen a button, when the other buttons are off.
    void onChoice(std::function<void(int code)> listener) { listener_ = std::move(listener); }

private:
    struct Button {
        Control radio;
        int code;
    };

    std::vector<Button> buttons_;
    std::function<void(int)> listener_;
    EventHandlers handlers_;
};

} // namespace corvane
