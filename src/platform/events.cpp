#include "platform/events.h"

#include "platform/widgets/control_state.h"

#include <algorithm>

namespace corvane {

EventHandlers::EventHandlers(const Control& target, EventKind kind, Function function)
{
    if (!target)
        return;
    auto& handlers = StateOf(target.widget()).handlers;
    std::erase_if(handlers, [](const auto& handler) { return handler.function.expired(); });
    handlers.push_back({kind, functions_.emplace_back(std::make_shared<Function>(std::move(function)))});
}

EventHandlers& EventHandlers::operator+=(EventHandlers more)
{
    std::ranges::move(more.functions_, std::back_inserter(functions_));
    return *this;
}

OSStatus detail::Dispatch(const Control& target, EventKind kind, void* event)
{
    for (Control stop = target; stop; stop = stop.parent()) {
        const ControlState* state = FindState(stop.widget());
        if (!state)
            continue;
        // A copy, because a handler may install or remove handlers, or dispose of the control.
        const auto handlers = state->handlers;
        for (std::size_t index = handlers.size(); index-- > 0;) {
            const auto& handler = handlers[index];
            const auto function = handler.kind == kind ? handler.function.lock() : nullptr;
            const OSStatus status = function ? (*function)(event) : eventNotHandledErr;
            if (status != eventNotHandledErr)
                return status;
        }
    }
    return eventNotHandledErr;
}

void SendHit(const Control& control)
{
    if (Send(control, HitEvent{control}) == eventNotHandledErr && control.command())
        Send(control, CommandEvent{control.command()});
}

} // namespace corvane
