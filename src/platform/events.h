// Events and their handlers.
//
// An event travels from its control through the panes around it to the window, at each stop to the newest
// handler first, until one takes it. A handler is a lambda that may take the event as its argument. If it
// returns nothing or eventNotHandledErr the event travels on; any other status takes it.
#pragma once

#include "platform/control.h"
#include "platform/status.h"

#include <type_traits>

class QPainter;

namespace corvane {

namespace commands {
constexpr FourCC OK = "ok  ";
constexpr FourCC Cancel = "not!";
/// The print dialog's own Help button.
constexpr FourCC PrintDialogHelp = "help";
} // namespace commands

enum class EventKind {
    Hit,
    Command,
    Draw,
    Track,
    TextInput,
    TextEdited,
    ListItemChosen,
    FocusLost,
    SelectionChanged,
    DoubleClick,
    Resized,
    Custom,
};

/// The user has worked the control, which has its new value by now. A radio group is hit as a whole.
struct HitEvent {
    static constexpr EventKind kind = EventKind::Hit;
    Control control;
};

/// A control's command follows its hit; a menu item's command comes before the hit of its control.
struct CommandEvent {
    static constexpr EventKind kind = EventKind::Command;
    FourCC id;
    /// The chosen item, when the command comes from a menu or submenu.
    Menu menu;
    int item = 0;

    int itemValue() const { return menu.item(item).value; }
};

/// A user pane, already erased, wants to be painted. `bounds` has its origin at the pane's top left.
struct DrawEvent {
    static constexpr EventKind kind = EventKind::Draw;
    Control control;
    QPainter& painter;
    QRect bounds;
};

enum class ControlPart { UpButton = 20, DownButton = 21, Indicator = 129 };

/// Sent while little arrows are held, which leave their value to the handler, or a slider is moved.
struct TrackEvent {
    static constexpr EventKind kind = EventKind::Track;
    Control control;
    ControlPart part;
};

/// Text is about to go into a field. A handler may change `text`, or take the event to refuse it.
/// Backspace, Delete and Return come as control characters; Tab, Escape and the arrow keys do not come.
struct TextInputEvent {
    static constexpr EventKind kind = EventKind::TextInput;
    Control control;
    QString text;
    /// True for text that arrives in one piece: pasted or dropped.
    bool pasted = false;
    /// The length of the field's text without the selection that `text` replaces.
    int keptLength = 0;
};

template <EventKind Kind>
struct ControlEvent {
    static constexpr EventKind kind = Kind;
    Control control;
};

/// The user has changed the text of a field or combo box, in whatever way.
using TextEditedEvent = ControlEvent<EventKind::TextEdited>;
/// The user has picked from the list of a combo box.
using ListItemChosenEvent = ControlEvent<EventKind::ListItemChosen>;
/// The keyboard focus has left a field or combo box.
using FocusLostEvent = ControlEvent<EventKind::FocusLost>;
/// The user has changed the selection of a list view, or double-clicked a row.
using SelectionChangedEvent = ControlEvent<EventKind::SelectionChanged>;
using DoubleClickEvent = ControlEvent<EventKind::DoubleClick>;

/// A window has grown by that much.
struct ResizedEvent {
    static constexpr EventKind kind = EventKind::Resized;
    int dx = 0;
    int dy = 0;
};

struct CustomEventType {
    FourCC eventClass;
    FourCC eventKind;

    constexpr bool operator==(const CustomEventType&) const = default;
};

/// An event of the plug-in's own.
struct CustomEvent {
    static constexpr EventKind kind = EventKind::Custom;
    CustomEventType type;
    Control control;
};

/// Keeps handlers installed for as long as it lives. `+=` collects several in one.
class [[nodiscard]] EventHandlers {
public:
    using Function = std::function<OSStatus(void* event)>;

    EventHandlers() = default;
    EventHandlers(const Control& target, EventKind kind, Function function);
    EventHandlers(EventHandlers&&) noexcept = default;
    EventHandlers& operator=(EventHandlers&&) noexcept = default;

    EventHandlers& operator+=(EventHandlers more);
    void clear() { functions_.clear(); }

private:
    std::vector<std::shared_ptr<Function>> functions_;
};

namespace detail {

OSStatus Dispatch(const Control& target, EventKind kind, void* event);

template <class Handler, class Event>
OSStatus Invoke(Handler& handler, Event& event)
{
    const auto call = [&] {
        if constexpr (std::is_invocable_v<Handler&, Event&>)
            return handler(event);
        else
            return handler();
    };
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return eventNotHandledErr;
    } else {
        static_assert(std::is_same_v<decltype(call()), OSStatus>);
        return call();
    }
}

} // namespace detail

/// Calls `function` each time an action of the user has been handled: when the handlers of an event have
/// returned and no other event's handlers are still running in the window in front. So what the action left
/// to say is said once, however many handlers it took. An action that closes the window in front goes on in
/// the handler that opened it, or, for the outermost window, ends with the window. Paint and resize events
/// are no action of their own.
void CallAfterEachAction(void (*function)());

/// While it lives, the modal window runs, whose events are actions of their own.
class ModalActions {
public:
    explicit ModalActions(const Control& window);
    ModalActions(const ModalActions&) = delete;
    ModalActions& operator=(const ModalActions&) = delete;
    ~ModalActions();

private:
    int outerDepth_;
    Control outerWindow_;
};

/// Returns the status of the handler that took the event, else eventNotHandledErr.
template <class Event>
OSStatus Send(const Control& target, Event&& event)
{
    return detail::Dispatch(target, std::remove_cvref_t<Event>::kind, &event);
}

template <class Event, class Handler>
EventHandlers On(const Control& target, Handler handler)
{
    return {target, Event::kind, [handler = std::move(handler)](void* event) mutable {
                return detail::Invoke(handler, *static_cast<Event*>(event));
            }};
}

/// For hits on the control and on everything in it.
template <class Handler>
EventHandlers OnHit(const Control& target, Handler handler)
{
    return On<HitEvent>(target, std::move(handler));
}

template <class Handler>
EventHandlers OnCommand(const Control& target, FourCC id, Handler handler)
{
    return On<CommandEvent>(target, [id, handler = std::move(handler)](CommandEvent& event) mutable {
        return event.id == id ? detail::Invoke(handler, event) : eventNotHandledErr;
    });
}

template <class Handler>
EventHandlers OnCustom(const Control& target, CustomEventType type, Handler handler)
{
    return On<CustomEvent>(target, [type, handler = std::move(handler)](CustomEvent& event) mutable {
        return event.type == type ? detail::Invoke(handler, event) : eventNotHandledErr;
    });
}

/// What a click ends in: the hit and, unless a handler takes that, the control's command.
void SendHit(const Control& control);

} // namespace corvane
