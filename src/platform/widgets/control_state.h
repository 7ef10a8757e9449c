// What the layer keeps for a widget beside the toolkit's own state.
#pragma once

#include "platform/events.h"

#include <QWidget>

#include <map>

namespace corvane {

struct ControlState {
    struct Handler {
        EventKind kind;
        std::weak_ptr<EventHandlers::Function> function;
    };

    FourCC command;
    bool enabled = true;
    bool active = true;
    /// Oldest first.
    std::vector<Handler> handlers;
    std::map<ControlProperty, std::any> properties;
};

/// Makes the widget a control if it is none yet. The state goes when the widget does.
ControlState& StateOf(QObject* widget);

/// Null for what is no control; unlike StateOf it makes none. An event that travels while a window is being
/// destroyed meets panes whose `destroyed` has already been sent: made controls then, they would outlive
/// their widgets and lend their state to the next widget at the same address.
const ControlState* FindState(const QObject* widget);

/// False for the toolkit's own inner widgets, such as scroll bars.
bool IsControl(const QObject* widget);

/// The control's widget, if it is of that class.
template <class Widget = QWidget>
Widget* As(const Control& control)
{
    return dynamic_cast<Widget*>(control.widget());
}

/// Makes the widget a control that sends its events.
Control Adopt(QWidget* widget);

} // namespace corvane
