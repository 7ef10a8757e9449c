/*
 * Sends events to the controls of a sample window and checks who hears of them, in which order,
 * and what happens when handlers or controls go away meanwhile. Handlers made by note append a
 * name to the shared list seen, which the tests then compare as a whole. A handler is in force
 * while its token is kept, so the tests add the tokens to handlers.
 */
#include "platform/events.h"

#include "common/sample_window.h"
#include "common/user_input.h"
#include "platform/widgets/control_state.h"

namespace corvane {
namespace {

class EventsTest : public SampleWindowTest {
protected:
    // The default answer lets the event travel on; another one, even an error such as paramErr,
    // takes it.
    EventHandlers note(const Control& target, const QString& name, OSStatus answer = eventNotHandledErr)
    {
        return OnHit(target, [=, this] {
            seen += name;
            return answer;
        });
    }

    OSStatus hitLabel()
    {
        seen.clear();
        return Send(label, HitEvent{label});
    }

    QStringList seen;
    // Declared after seen, so these tokens go first and their handlers cannot outlive the list
    // they write to.
    EventHandlers handlers;
};

TEST_F(EventsTest, TravelOutwardsAndToTheNewestHandlerFirstUntilOneTakesThem)
{
    handlers += note(label, "older");
    handlers += note(window, "window");
    handlers += note(label, "newer");
    handlers += note(firstPane, "pane");
    handlers += note(secondPane, "other pane");
    handlers += On<CommandEvent>(label, [&] { seen += "other kind"; });
    EXPECT_EQ(hitLabel(), eventNotHandledErr);
    EXPECT_EQ(seen, (QStringList{"newer", "older", "pane", "window"}));

    // As the newest on the pane, taker runs before pane and takes the event, so neither pane nor
    // window hears of it.
    handlers += note(firstPane, "taker", paramErr);
    EXPECT_EQ(hitLabel(), paramErr);
    EXPECT_EQ(seen, (QStringList{"newer", "older", "taker"}));
}

TEST_F(EventsTest, AHandlerLivesAsLongAsItsTokenEvenWhileAnEventTravels)
{
    std::ignore = note(label, "dropped at once");
    EventHandlers added;
    handlers += note(label, "removed");
    handlers += OnHit(label, [&, name = QString("remover")] {
        // This also drops the token of the handler that is running, which must stay whole until it
        // returns: it still reads its captured name. The older handler, removed, is no longer
        // called, and added waits for the next event.
        handlers.clear();
        added = note(label, "added");
        seen += name;
    });
    hitLabel();
    EXPECT_EQ(seen, QStringList{"remover"});
    hitLabel();
    EXPECT_EQ(seen, QStringList{"added"});
}

TEST_F(EventsTest, AHandlerMayDisposeOfItsControl)
{
    handlers += OnHit(label, [&] { firstPane.dispose(); });
    hitLabel();
    EXPECT_FALSE(label);
    label.setText("gone");
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(hitLabel(), eventNotHandledErr);
}

TEST_F(EventsTest, ACommandFollowsAHitThatNobodyTakes)
{
    const Control button = window.defaultButton();
    handlers += OnCommand(window, commands::OK, [&] { seen += "OK"; });
    handlers += OnCommand(window, commands::Cancel, [&] { seen += "Cancel"; });
    handlers += note(window, "hit");
    Press(button, Qt::Key_Space);
    handlers += note(button, "taken", noErr);
    Press(button, Qt::Key_Space);
    EXPECT_EQ(seen, (QStringList{"hit", "OK", "taken"}));
}

TEST_F(EventsTest, WhatAnActionLeavesIsDoneOnceAfterAllTheEventsItSends)
{
    static int ended = 0;
    CallAfterEachAction([] { ++ended; });
    handlers += OnHit(label, [&] {
        // Both sends happen inside the hit's action, so the count is still 0 when it is recorded
        // and rises by one in all.
        Send(firstPane, HitEvent{firstPane});
        Send(window, CommandEvent{commands::OK});
        seen += QString::number(ended);
    });
    hitLabel();
    EXPECT_EQ(seen, QStringList{"0"});
    EXPECT_EQ(ended, 1);
    Send(window, ResizedEvent{1, 1});
    EXPECT_EQ(ended, 1);
    hitLabel();
    EXPECT_EQ(ended, 2);
}

TEST_F(EventsTest, NothingThatCodeSetsSendsOne)
{
    handlers += note(window, "hit");
    handlers += On<TrackEvent>(window, [&] { seen += "track"; });
    handlers += On<TextEditedEvent>(window, [&] { seen += "edit"; });
    popup.menu().append({"One"});
    popup.menu().append({"Two"});
    for (const Control& control : {popup, arrows, slider, tabs}) {
        control.setValue(2);
        EXPECT_EQ(control.value(), 2);
        control.setRange(5, 9);
    }
    for (const Control& control : {field, comboBox, textView, tabs}) {
        control.setItems({"One"});
        control.setText("text");
    }
    EXPECT_EQ(seen, QStringList());
}

/// Sends a hit as it goes, as a field sends the loss of its focus when its window is destroyed.
class DyingWidget : public QWidget {
public:
    using QWidget::QWidget;
    ~DyingWidget() override { SendHit(Control(this)); }
};

TEST_F(EventsTest, AnEventThatTravelsWhileItsPanesGoLeavesNoStateOfThem)
{
    handlers += note(window, "window");
    auto* pane = new QWidget(As(window));
    auto* inner = new QWidget(pane);
    new DyingWidget(inner);
    // Deleting the pane deletes its children from within its destructor, so the hit is sent while
    // inner and pane are both half gone, and it must still find its way out to the window.
    delete pane;
    EXPECT_EQ(seen, QStringList{"window"});
    // Only the addresses are compared: a state that outlives its widget is handed on to the next one there.
    EXPECT_FALSE(IsControl(pane));
    EXPECT_FALSE(IsControl(inner));
}

} // namespace
} // namespace corvane
