// The sample window as a modal dialog that a scenario plays on.
#pragma once

#include "common/sample_window.h"
#include "platform/widgets/control_state.h"
#include "support/plugin_fixture.h"

namespace corvane {

class SampleDialogTest : public PlugInTest {
protected:
    SampleDialogTest()
    {
        window.defaultButton().setText("OK");
        handlers += On<CommandEvent>(window, [this](const CommandEvent& command) {
            seen += command.id.toString();
            if (command.id == commands::OK || command.id == commands::Cancel)
                window.quitModal();
        });
    }

    testing::AssertionResult playOnWindow(const QString& scenario)
    {
        return play(scenario, [this] { window.runModal(); });
    }

    Control control(int id) const { return window[{"Test", id}]; }

    /// Puts a control into the free row above the buttons.
    template <class Widget>
    Control add(int id, int x, int width)
    {
        const Control added = Adopt(new Widget(As(window)));
        added.setID({"Test", id});
        added.setFrame({x, 240, width, 26});
        return added;
    }

    NibWindow window{SampleBundle(), "Sample", "Sample"};
    /// The commands that have reached the window, and whatever a test adds.
    QStringList seen;
    EventHandlers handlers;
};

} // namespace corvane
