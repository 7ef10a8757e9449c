/*
 * Enters text into the sample window's field, combo box and text view by each way a user has, and
 * compares what the window's handlers are told with what the control then shows. A table of routes
 * pairs a name with a function that enters a text, so one loop can run every route over every
 * editor. The fixture's handlers record the events and also change or refuse certain texts. The
 * middle click needs a real display, so one test starts this program again on a virtual one.
 */
#include "common/sample_window.h"
#include "common/user_input.h"
#include "platform/events.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

namespace corvane {
namespace {

/// Where the mouse lands: the field inside a combo box, or the page of a text view.
QWidget* SurfaceOf(const Control& control)
{
    // A text view gets its mouse, context menu and drop events through its viewport, so they must
    // be sent there.
    if (const auto* view = qobject_cast<QPlainTextEdit*>(control.widget()))
        return view->viewport();
    auto* inner = control.widget()->findChild<QLineEdit*>();
    return inner ? inner : WidgetOf(control);
}

void Compose(const Control& control, const QString& text)
{
    // A commit string without any preedit text is a composition that ends at once.
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(WidgetOf(control), &input);
}

void PasteFromContextMenu(const Control& control, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QContextMenuEvent request(QContextMenuEvent::Mouse, {8, 8}, {8, 8});
    QApplication::sendEvent(SurfaceOf(control), &request);
    // The menu has opened as a popup by the time sendEvent returns, so it can be looked up here.
    // If there is none, the assertion leaves this helper only, and the caller's own checks still
    // run.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // Matched by part of the text, since a menu text may also hold a mnemonic and a shortcut.
    for (QAction* action : menu->actions()) {
        if (action->text().contains("Paste"))
            action->trigger();
    }
    menu->close();
}

void DropText(const Control& control, const QString& text)
{
    QMimeData dragged;
    dragged.setText(text);
    Drop(Control(SurfaceOf(control)), dragged);
}

void MiddleClick(const Control& control, const QString& text)
{
    // A middle click pastes the primary selection, which is separate from the clipboard that the
    // other routes fill.
    QApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(SurfaceOf(control), Qt::MiddleButton);
}

struct Route {
    const char* name;
    void (*enter)(const Control&, const QString&);
    bool pasted;
};

std::vector<Route> Routes()
{
    std::vector<Route> routes{{"typing", Type, false},
                              {"input method", Compose, false},
                              {"paste", Paste, true},
                              {"context menu", PasteFromContextMenu, true},
                              {"drop", DropText, true}};
    // Set only in the run that TextInputOnADisplay starts; elsewhere the list ends with the drop.
    if (qEnvironmentVariableIsSet(kOnDisplayVariable))
        routes.push_back({"middle click", MiddleClick, true});
    return routes;
}

class TextInputTest : public SampleWindowTest {
protected:
    TextInputTest()
    {
        window.setVisible(true);
        handlers +=
            On<TextEditedEvent>(window, [this](const auto& event) { edits.push_back(event.control); });
        // Records the event before changing it. Returning noErr claims the text, so "x" is never
        // entered; any other text goes on to the control as it now stands, with each b made a B.
        handlers += On<TextInputEvent>(window, [this](TextInputEvent& event) {
            inputs.push_back(event);
            event.text.replace('b', 'B');
            return event.text == "x" ? noErr : eventNotHandledErr;
        });
    }

    std::vector<TextInputEvent> inputs;
    std::vector<Control> edits;
    EventHandlers handlers;
};

TEST_F(TextInputTest, EveryRoutePassesTheHandlersOnce)
{
    for (const Route& route : Routes()) {
        for (const Control& editor : {field, comboBox, textView}) {
            // One text that passes unchanged, one that the handler rewrites and one that it
            // refuses.
            for (const auto& [entered, shown] : {std::pair("a", "a"), {"b", "B"}, {"x", ""}}) {
                SCOPED_TRACE(Format("%s of %s in %d", route.name, entered, editor.id().id).toStdString());
                // Emptied before the records are cleared, so that nothing this may report counts
                // towards the route.
                editor.setText({});
                inputs.clear();
                edits.clear();
                route.enter(editor, entered);
                // The first character of shown is zero only for the refused text, so *shown asks
                // whether anything was entered.
                EXPECT_EQ(editor.text(), shown);
                // A text view counts the end of a composition as an edit, even if its text was refused.
                const bool edited = *shown || (route.enter == Compose && editor == textView);
                // Either no edit or exactly one, from this editor: typing "a" gives one entry,
                // typing "x" none.
                EXPECT_EQ(edits, std::vector(edited ? 1 : 0, editor));
                // Stops the test here if nothing was recorded, as the next lines read the first
                // entry.
                ASSERT_EQ(inputs.size(), 1);
                EXPECT_EQ(inputs[0].control, editor);
                EXPECT_EQ(inputs[0].pasted, route.pasted);
            }
        }
    }
}

TEST_F(TextInputTest, NoRouteChangesAReadOnlyText)
{
    // The editors start out empty and stay read-only from the first round on, so any text found
    // was let in by the route named in the message.
    for (const Route& route : Routes()) {
        for (const Control& editor : {field, comboBox, textView}) {
            editor.setReadOnly(true);
            route.enter(editor, "a");
            EXPECT_EQ(editor.text(), "") << route.name;
        }
    }
}

// Only a real display has the selection that a middle click pastes.
TEST(TextInputOnADisplay, EveryRouteWorksThereToo)
{
    // Runs this same program with a filter that fits the two tests of the fixture with "Route" in
    // their names, hence "2 tests" below. This test belongs to another suite, which the filter
    // leaves out, so the run does not start itself again.
    const VirtualDisplay display;
    const ToolResult result = RunTool("env", display.envArguments({QString(kOnDisplayVariable) + "=1",
                                                                   QCoreApplication::applicationFilePath(),
                                                                   "--gtest_filter=TextInputTest.*Route*"}));
    EXPECT_EQ(result.exitCode, 0) << result.output.data() << result.errors.data();
    EXPECT_TRUE(result.output.contains("[  PASSED  ] 2 tests"));
}

TEST_F(TextInputTest, HandlersLearnHowMuchOfTheTextStays)
{
    for (const Control& editor : {field, comboBox, textView}) {
        editor.setText("12345");
        // End and two shifted steps to the left select "45". Pasting over it leaves "123" in
        // place, so the handler hears of 3 kept characters, not 5.
        Press(editor, Qt::Key_End);
        Press(editor, Qt::Key_Left, Qt::ShiftModifier);
        Press(editor, Qt::Key_Left, Qt::ShiftModifier);
        Paste(editor, "a");
        EXPECT_EQ(editor.text(), "123a");
        EXPECT_EQ(inputs.back().keptLength, 3);
    }
    // One event for each editor's paste; setText and the arrow keys have added none.
    EXPECT_EQ(inputs.size(), 3);
}

TEST_F(TextInputTest, PastedLinesStayLinesInATextViewOnly)
{
    // Holds all three kinds of line end and a control character. The text view makes each line end
    // a \n, the field makes each a space, with \r\n counting as one, and both drop the \x01.
    for (const Control& editor : {field, textView})
        Paste(editor, "1\r\n2\r3\x01\n");
    EXPECT_EQ(field.text(), "1 2 3 ");
    EXPECT_EQ(textView.text(), "1\n2\n3\n");
}

TEST_F(TextInputTest, AMaskedTextCannotBeCopied)
{
    // Put there first, so that a copy would show as a change and an unchanged clipboard proves
    // that none was made.
    QApplication::clipboard()->setText("before");
    field.setMasked(true);
    field.setText("secret");
    field.selectAll();
    Press(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

} // namespace
} // namespace corvane
