/*
 * Plays key presses, clicks and checks on the sample window while it runs as a modal dialog, to
 * pin down where the focus goes, how it is shown, and what closes the window or an alert above it.
 * A scenario is a text with one step to a line, and its "call" steps run the lambdas that a test
 * has put into hooks, which look at the live window from inside the modal loop. Commands that
 * reach the window collect in seen, so a test can tell which ones arrived and in which order. The
 * focus tests compare pictures of the same widget with and without the focus.
 */
#include "platform/window.h"

#include "platform/list_view.h"
#include "platform/sample_dialog.h"
#include "platform/standard_dialogs.h"
#include "platform/widgets/simple_widgets.h"
#include "support/focus_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace corvane {
namespace {

using WindowTest = SampleDialogTest;

TEST_F(WindowTest, TabFollowsThePanesAndSkipsWhatCannotBeUsed)
{
    // Disabled, hidden and inactive: three ways for a control to be out of reach. The last is a
    // pane, which takes its content with it.
    control(2).setEnabled(false);
    control(4).setVisible(false);
    control(10).setActive(false);
    // Gives each pane a control that could take the focus. Of 108 and 110 only 108 may turn up
    // among the stops, because pane 10 is inactive.
    for (const int pane : {8, 10}) {
        const Control radio = Control::createRadioButton(control(pane), {});
        radio.setID({"Test", 100 + pane});
    }
    add<QPushButton>(20, 20, 80);

    std::vector<int> stops;
    hooks["note"] = [&] { stops.push_back(window.keyboardFocus().id().id); };
    // Ten rounds note ten stops and end with a Tab, which wraps around. The two notes after them
    // show 1 again and then, one step back, 12.
    EXPECT_TRUE(playOnWindow(QString("call note \n key Tab \n").repeated(10) +
                             "call note \n key Backtab \n call note"));
    EXPECT_THAT(stops, testing::ElementsAre(1, 3, 6, 7, 108, 11, 14, 20, 13, 12, 1, 12));
}

TEST_F(WindowTest, TheFocusIsShownFromTheStart)
{
    // Runs before any key is pressed. Qt sets this state from the window, normally only once the
    // keyboard has moved the focus, and styles may draw no focus frame without it.
    hooks["shown"] = [&] {
        QStyleOption focused;
        focused.initFrom(As(window.keyboardFocus()));
        EXPECT_TRUE(focused.state & QStyle::State_KeyboardFocusChange);
    };
    EXPECT_TRUE(playOnWindow("expect Test 1 focused \n call shown \n cancel"));
}

TEST_F(WindowTest, EveryControlThatTakesTheFocusShowsIt)
{
    control(11).setReadOnly(true);
    control(11).setText("A summary");
    // As wide and titled as the default button, so that only the focus and the default tell them apart.
    control(13).setText(control(12).text());
    add<QCheckBox>(20, 20, 90).setText("Check");
    add<QToolButton>(21, 120, 30);
    add<MenuButton>(22, 160, 28);
    const Control radio = Control::createRadioButton(window, {210, 243, 80, 20});
    radio.setText("Radio");
    // The focus goes to the tab bar inside the control, not to the control itself.
    QWidget* tabs = As(control(7))->findChild<QTabBar*>();
    ListView list(control(14));
    // Has a source but no rows yet, so the first round sees an empty list; the rows come later in
    // the same hook.
    list.setSource({.cell = [](ItemID, FourCC) { return ListCell{"Row"}; }});

    // Takes the focus away first, to control 1, or to 13 if control 1 is the one looked at. So the
    // picture without the focus really lacks it, and the one with it follows a true change of
    // focus.
    const auto look = [&](QWidget& widget, bool focused) {
        (&widget == As(control(1)) ? As(control(13)) : As(control(1)))->setFocus(Qt::TabFocusReason);
        if (focused)
            widget.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(widget.hasFocus(), focused);
        return widget.grab().toImage();
    };
    hooks["compare"] = [&] {
        // A widget has the focus only in an active window, so without this wait the first checks
        // in look could fail by chance.
        ASSERT_TRUE(QTest::qWaitForWindowActive(As(window)));
        const std::pair<const char*, QWidget*> controls[] = {
            {"field", As(control(1))},
            {"combo box", As(control(2))},
            {"pop-up", As(control(3))},
            {"slider", As(control(6))},
            {"tabs", tabs},
            {"summary", As(control(11))},
            {"empty list", As(control(14))},
            {"check box", As(control(20))},
            {"bevel button", As(control(21))},
            {"menu button", As(control(22))},
            {"radio button", As(radio)},
            {"button", As(control(13))},
            {"default button", As(control(12))},
        };
        for (const auto& [name, widget] : controls) {
            const QImage without = look(*widget, false);
            EXPECT_TRUE(DrawsAFocusFrame(without, look(*widget, true))) << name;
        }
        list.setRows({1, 2});
        const QImage without = look(*As(list), false);
        EXPECT_TRUE(DrawsAFocusFrame(without, look(*As(list), true))) << "list";
        // Which shows its text cursor too.
        control(11).setReadOnly(false);
        const QImage text = look(*As(control(11)), false);
        EXPECT_TRUE(DrawsAFocusFrame(text, look(*As(control(11)), true))) << "text view";

        // The button without and with the focus, the default button without and with it: all four differ.
        const QImage buttons[] = {look(*As(control(13)), false), look(*As(control(13)), true),
                                  look(*As(control(12)), false), look(*As(control(12)), true)};
        // Compares each of the six pairs once. A button with the focus must not look like the
        // default button without it, or nobody could tell what Return presses.
        for (std::size_t one = 0; one < std::size(buttons); ++one) {
            for (std::size_t other = one + 1; other < std::size(buttons); ++other)
                EXPECT_NE(buttons[one], buttons[other]) << one << " and " << other;
        }
    };
    EXPECT_TRUE(playOnWindow("call compare \n cancel"));
}

TEST_F(WindowTest, AFieldShowsTheFocusByItsFrameWhetherItsTextCursorIsOnOrOff)
{
    // Its frame drawn alike with and without the focus, as by a style sheet: only the text cursor tells.
    As(control(4))->setStyleSheet("QLineEdit { border: 1px solid gray }");
    // Without the focus means that button 13 has it, as the field cannot give it up to nothing.
    const auto look = [&](const Control& field, bool focused) {
        (focused ? As(field) : As(control(13)))->setFocus(Qt::TabFocusReason);
        return As(field)->grab().toImage();
    };
    hooks["compare"] = [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(As(window)));
        const QImage without = look(control(1), false);
        const QImage cursorOn = look(control(1), true);
        QImage cursorOff = cursorOn;
        // Takes a new picture every 20 ms until it differs from the first, which shows the other
        // phase of the flashing cursor. The three seconds keep a cursor that never flashes from
        // hanging the test.
        for (const QDeadlineTimer patience(3000); cursorOff == cursorOn && !patience.hasExpired();) {
            QTest::qWait(20);
            cursorOff = As(control(1))->grab().toImage();
        }
        ASSERT_NE(cursorOff, cursorOn) << "the text cursor does not flash";
        // The frame must be found in both phases, and the cursor alone must not pass for one.
        // Otherwise the result would depend on the moment at which a picture was taken.
        EXPECT_TRUE(DrawsAFocusFrame(without, cursorOn));
        EXPECT_TRUE(DrawsAFocusFrame(without, cursorOff));
        EXPECT_FALSE(DrawsAFocusFrame(cursorOff, cursorOn)) << "the text cursor alone";

        // The counterpart: the pictures differ by the cursor, yet no frame may be found in them.
        const QImage unframed = look(control(4), false);
        const QImage unframedFocused = look(control(4), true);
        EXPECT_NE(unframed, unframedFocused) << "the text cursor shows";
        EXPECT_FALSE(DrawsAFocusFrame(unframed, unframedFocused)) << "a field without a focus frame";
    };
    EXPECT_TRUE(playOnWindow("call compare \n cancel"));
}

TEST_F(WindowTest, ASetOfRadioButtonsIsOneTabStopAndTheArrowKeysChooseAsAClickWould)
{
    // The first is in a set, as a nib puts it; those made after it in the same pane join that set.
    std::vector<Control> radios{Control::createRadioButton(window, {20, 243, 80, 20})};
    (new QButtonGroup(As(window)))->addButton(As<QAbstractButton>(radios[0]));
    for (const int x : {110, 200})
        radios.push_back(Control::createRadioButton(window, {x, 243, 80, 20}));
    std::vector<int> hits;
    // Numbers the buttons 101 to 103 in the order they were made, which the scenario and the
    // expected lists rely on.
    for (int id = 101; const Control& radio : radios) {
        radio.setID({"Test", id++});
        handlers += OnHit(radio, [&hits, radio] { hits.push_back(radio.id().id); });
    }
    // Chosen by code, which reports no hit: the expected hits start with 103, from the first arrow
    // key.
    radios[1].setChecked(true);

    std::vector<int> stops;
    hooks["note"] = [&] { stops.push_back(window.keyboardFocus().id().id); };
    // Puts the focus on a button that is not the chosen one. The tour must still stop at 102, the
    // chosen one, and at no other of the set.
    hooks["other"] = [&] { radios[2].focus(); };
    // The toolkit leaves its Tab flag with the button that had the focus last, here one that cannot be used.
    hooks["away"] = [&] { radios[0].setEnabled(false); };
    // Eleven rounds end with a Tab that wraps to 1, from where three steps back pass 12 and 13 and
    // reach 102. Down chooses 103, and Right stays there, as the set does not wrap around. Up and
    // Left then choose 102 and 101, and the click chooses 103.
    EXPECT_TRUE(
        playOnWindow("call other \n key Tab \n" + QString("call note \n key Tab \n").repeated(11) + R"(
        key Backtab
        key Backtab
        key Backtab
        expect Test 102 focused
        key Down
        expect Test 103 checked
        expect Test 102 unchecked
        key Right
        expect Test 103 focused
        key Up
        key Left
        expect Test 101 focused
        expect Test 101 checked
        key Tab
        key Backtab
        expect Test 101 focused
        click Test 103
        call away
        cancel)"));
    EXPECT_THAT(stops, testing::ElementsAre(1, 2, 3, 4, 6, 7, 11, 14, 102, 13, 12));
    // One hit for each change of choice. The Right at the end of the row and the return by Backtab
    // add none.
    EXPECT_THAT(hits, testing::ElementsAre(103, 102, 101, 103));

    // An exclusive QButtonGroup does not by itself let its checked button be switched off. Here
    // that has to work and leave none chosen.
    radios[2].setChecked(false);
    EXPECT_FALSE(std::ranges::any_of(radios, &Control::isChecked));
    radios[0].setChecked(true);
    // The click must still switch off the button chosen by code just before, so the set is
    // exclusive again.
    As<QAbstractButton>(radios[1])->click();
    std::vector<bool> on;
    for (const Control& radio : radios)
        on.push_back(radio.isChecked());
    EXPECT_THAT(on, testing::ElementsAre(false, true, false));
}

TEST_F(WindowTest, ReturnConfirmsAndEscapeCancelsWhereverTheFocusIs)
{
    // An editable text view would take Return as text, as the next test shows.
    control(11).setReadOnly(true);
    for (const int id : {1, 2, 3, 6, 11, 14}) {
        seen.clear();
        for (const QString key : {"Return", "Enter", "Escape"}) {
            control(id).focus();
            // Each key closes the window, so it is run anew three times for each control, with the
            // focus set beforehand.
            EXPECT_TRUE(playOnWindow("key " + key + "\n expect closed"));
        }
        EXPECT_EQ(seen, (QStringList{"ok  ", "ok  ", "not!"})) << id;
    }
}

TEST_F(WindowTest, ReturnPressesNoDisabledButtonAndIsTextInATextView)
{
    hooks["enable"] = [&] { window.defaultButton().setEnabled(true); };
    window.defaultButton().setEnabled(false);
    // The first Return finds the default button disabled and must send nothing. The button is
    // enabled before the typing, so that a line break taken for Return would press it and show up
    // in seen. The \n stays two characters in the raw string, for the scenario to read.
    EXPECT_TRUE(playOnWindow(R"(
        key Return
        call enable
        type Test 11 "one\ntwo"
        expect Test 11 is "one\ntwo"
        cancel)"));
    EXPECT_EQ(seen, QStringList{"not!"});
}

TEST_F(WindowTest, TheCloseBoxCancelsWithOrWithoutACancelButtonUnlessThatIsRefused)
{
    EXPECT_TRUE(playOnWindow("close \n expect closed"));
    window.cancelButton().dispose();
    EXPECT_TRUE(playOnWindow("close \n expect closed"));
    // This handler is asked before the fixture's own and claims the command, so neither the close
    // box nor Escape gets through. Only OK then ends the dialog, which is why seen holds two
    // cancels, not four.
    handlers += OnCommand(window, commands::Cancel, [] { return noErr; });
    EXPECT_TRUE(playOnWindow("close \n key Escape \n ok"));
    EXPECT_EQ(seen, (QStringList{"not!", "not!", "ok  "}));
}

TEST_F(WindowTest, AnAlertTellsHowItWasAnsweredAndLeavesTheWindowBelowOpen)
{
    const std::pair<QString, AlertAnswer> cases[] = {{"key Return", AlertAnswer::Default},
                                                     {"press 'Cut & Run'", AlertAnswer::Alternate},
                                                     {"key Escape", AlertAnswer::Dismissed},
                                                     {"close", AlertAnswer::Dismissed}};
    for (const auto& [step, expected] : cases) {
        std::optional<AlertAnswer> answer;
        // RunAlert returns only when the alert is answered, so the steps after "call alert" play
        // while this hook is still running. The answer is there by the time the window closes.
        hooks["alert"] = [&] {
            answer =
                RunAlert({.message = "Sure?", .explanation = "<b>Plain</b>", .alternateButton = "Cut & Run"});
        };
        // The explanation must appear with its tags, as plain text. After the alert the focus is
        // back on control 1, and "ok" still finds the window open.
        EXPECT_TRUE(playOnWindow("call alert \n expect alert 'Sure?' \n expect alert <b>Plain</b> \n" + step +
                                 "\n expect Test 1 focused \n ok"));
        EXPECT_EQ(answer, expected) << step.toStdString();
    }
}

TEST_F(WindowTest, AnAlertBreaksALongNameOrTextAndStaysWithinItsScreen)
{
    // 250 characters without a space, where wrapping between words finds no place to break. The
    // second text has many such places but needs a lot of height.
    const QString path = "/srv/print/jobs/" + QString("x").repeated(234);
    const QString texts[] = {"The job ticket " + path + " cannot be read.",
                             QString("The sheets go to the top tray. ").repeated(40).trimmed()};
    for (const QString& text : texts) {
        QRect frame, room;
        hooks["alert"] = [&] { RunAlert({.message = "Import failed", .explanation = text}); };
        // Called between the check of the text and the Return, while the alert is still the active
        // modal widget. Its frame counts the title bar, and the room leaves out what panels take
        // from the screen.
        hooks["measure"] = [&] {
            const QWidget& alert = *QApplication::activeModalWidget();
            frame = alert.frameGeometry();
            room = alert.screen()->availableGeometry();
        };
        // The driver also finds any text that its label cuts off.
        EXPECT_TRUE(
            playOnWindow("call alert \n expect alert '" + text + "' \n call measure \n key Return \n ok"));
        EXPECT_TRUE(room.contains(frame)) << frame.width() << " wide on a screen of " << room.width();
    }
}

TEST(NibWindow, SaysWhatIsMissing)
{
    EXPECT_EQ(NibWindow(SampleBundle(), "None", "Sample").status(), kNibNotFoundErr);
    EXPECT_EQ(NibWindow(SampleBundle(), "Sample", "None").status(), kWindowNotFoundErr);
    // An empty bundle gives the same error as a missing nib, not one of its own.
    EXPECT_EQ(NibWindow(Bundle(), "Sample", "Sample").status(), kNibNotFoundErr);
}

} // namespace
} // namespace corvane
