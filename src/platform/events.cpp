/*
 * Carries an event from a control up through its parents to the handlers listed in their
 * ControlState, then runs the after-action functions once the outermost dispatch ends.
 * EventHandlers owns the functions and the state merely refers to them, so destroying the owner
 * silences a handler. Nesting is counted in globals that ModalActions sets aside for an inner
 * window and restores in its destructor.
 */
#include "platform/events.h"

#include "platform/widgets/control_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace corvane {

namespace {

/// How many events' handlers are running in the modal window in front.
int gDispatchDepth = 0;
Control gModalWindow;
std::vector<void (*)()> gAfterEachAction;

class DispatchDepth {
public:
    explicit DispatchDepth(EventKind kind) : action_(kind != EventKind::Draw && kind != EventKind::Resized)
    {
        ++gDispatchDepth;
    }
    DispatchDepth(const DispatchDepth&) = delete;
    DispatchDepth& operator=(const DispatchDepth&) = delete;

    ~DispatchDepth()
    {
        // If the action has closed the modal window, the functions are left to the dispatch that
        // opened it.
        if (--gDispatchDepth == 0 && action_ && (!gModalWindow || gModalWindow.isVisible())) {
            // A copy, because a function may run a window whose actions add another.
            for (const auto function : std::vector(gAfterEachAction))
                function();
        }
    }

private:
    bool action_;
};

} // namespace

void CallAfterEachAction(void (*function)())
{
    if (std::ranges::find(gAfterEachAction, function) == gAfterEachAction.end())
        gAfterEachAction.push_back(function);
}

// A handler at depth 1 that opens a window would make inner events count from 1 to 2 and back,
// never reaching 0. Starting again at 0 lets them finish as actions.
ModalActions::ModalActions(const Control& window)
    : outerDepth_(std::exchange(gDispatchDepth, 0)), outerWindow_(std::exchange(gModalWindow, window))
{}

ModalActions::~ModalActions()
{
    gDispatchDepth = outerDepth_;
    gModalWindow = outerWindow_;
}

EventHandlers::EventHandlers(const Control& target, EventKind kind, Function function)
{
    if (!target)
        return;
    auto& handlers = StateOf(target.widget()).handlers;
    // Dead entries stay in the list until the next handler is installed on the same control;
    // Dispatch skips them.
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
    const DispatchDepth depth(kind);
    for (Control stop = target; stop; stop = stop.parent()) {
        const ControlState* state = FindState(stop.widget());
        if (!state)
            continue;
        // A copy, because a handler may install or remove handlers, or dispose of the control.
        const auto handlers = state->handlers;
        for (std::size_t index = handlers.size(); index-- > 0;) {
            const auto& handler = handlers[index];
            // Locking keeps the function alive while it runs, even if it destroys its own owner,
            // and yields null for one removed by an earlier handler.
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
    // The command is read after the hit was handled, so a handler may change it, or dispose of the
    // control, which leaves none to send.
    if (Send(control, HitEvent{control}) == eventNotHandledErr && control.command())
        Send(control, CommandEvent{control.command()});
}

} // namespace corvane
