/*
 * Keeps one state for each adopted widget in a table of the process, and connects the widget's Qt
 * signals so that the user's actions go out as control events and hits. Adopt() chooses the
 * connections by the widget's class. An entry goes when its widget is destroyed.
 */
#include "platform/widgets/control_state.h"

#include "platform/widgets/simple_widgets.h"
#include "platform/widgets/text_input.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <unordered_map>

namespace corvane {

namespace {

// Adding entries does not move the others, so a reference from StateOf() holds until its widget is
// destroyed.
std::unordered_map<const QObject*, ControlState> gStates;

void ConnectButton(QAbstractButton* button)
{
    // In a dialog, an auto-default button would take over the Return key once it had the focus.
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setAutoDefault(false);
    // A click leaves the focus in the field that the user is typing in.
    button->setFocusPolicy(Qt::TabFocus);
    if (dynamic_cast<MenuOwner*>(button))
        return;
    auto* group = dynamic_cast<RadioGroup*>(button->parentWidget());
    // A button directly inside a group reports the group as hit, so it must have its parent before
    // it is adopted.
    QWidget* hit = group ? static_cast<QWidget*>(group) : button;
    QObject::connect(button, &QAbstractButton::clicked, button, [hit] { SendHit(Control(hit)); });
}

void ConnectSlider(QSlider* slider)
{
    // This signal also comes when code changes the value, unlike the combo box's `activated`,
    // which only the user causes.
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider] {
        const Control control(slider);
        Send(control, TrackEvent{control, ControlPart::Indicator});
        SendHit(control);
    });
}

void ConnectComboBox(QComboBox* box)
{
    // Must come first, as a combo box has no line edit until it is editable.
    box->setEditable(true);
    // Otherwise Return would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    WatchTextInput(box, box->lineEdit());
    QObject::connect(box, &QComboBox::activated, box, [box] {
        const Control control(box);
        Send(control, ListItemChosenEvent{control});
        SendHit(control);
    });
}

} // namespace

ControlState& StateOf(QObject* widget)
{
    const auto [entry, isNew] = gStates.try_emplace(widget);
    // Connected only for a new entry, so repeated calls add no connections. The pointer serves
    // just as a key here, and extract() takes the entry out of the table before the state is
    // destroyed.
    if (isNew)
        QObject::connect(widget, &QObject::destroyed, [widget] { gStates.extract(widget); });
    return entry->second;
}

const ControlState* FindState(const QObject* widget)
{
    const auto found = gStates.find(widget);
    return found == gStates.end() ? nullptr : &found->second;
}

bool IsControl(const QObject* widget)
{
    return gStates.contains(widget);
}

// Call it once for a widget: a second call would connect a button, slider or combo box again and
// send its events twice. A widget of no class named here gets a state and nothing more.
Control Adopt(QWidget* widget)
{
    StateOf(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        ConnectButton(button);
    else if (auto* slider = qobject_cast<QSlider*>(widget))
        ConnectSlider(slider);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        ConnectComboBox(box);
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        WatchTextInput(field, field);
    else if (auto* view = qobject_cast<QPlainTextEdit*>(widget))
        WatchTextInput(view);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextFormat(Qt::PlainText);
    return Control(widget);
}

} // namespace corvane
