/*
 * Translates a scenario's input lines into moves. InputMoves chooses by the verb and the number of
 * words: a choice becomes several moves, one to open the popup and one per item, while plain steps
 * come from the table kSimpleSteps. A move looks for its target when its turn comes. It throws
 * NotYet if the target may still appear, StepError if waiting cannot help, and otherwise returns
 * the Action that makes the input. Looking and acting are kept apart because an action that opens
 * a dialog returns only when that dialog has closed.
 */
#include "drive/input.h"
#include "drive/screen.h"
#include "host/print_dialog.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace corvane {

namespace {

/// The words after a step's verb.
struct Words {
    QStringList all;
    // Copied along with the words into the moves, so the stage must outlive them.
    const Stage* stage;

    // Uses the first two words unchecked, so a step that calls this must require at least two
    // words in kSimpleSteps.
    ControlID control() const { return ParseControlID(all[0], all[1]); }
    Wording text(int index) const { return {all[index], stage->bundles}; }
};

template <class Widget>
Widget& Require(QWidget& widget, const char* what)
{
    auto* typed = dynamic_cast<Widget*>(&widget);
    // Worth waiting for, since the front window may soon give way to the expected one, such as a
    // file chooser.
    if (!typed)
        throw NotYet{Format("%@ is no %@", NameOf(widget), what)};
    return *typed;
}

/// Opens the control's menu or list; a radio group or tab control has none, and takes the choice at once.
Action StartChoice(QWidget& widget, const Wording& choice)
{
    const Control control(&widget);
    if (As<RadioGroup>(control)) {
        QStringList titles;
        for (const Control& radio : control.children())
            titles += radio.text();
        // The titles were collected in the order of the children, so the index found fits both
        // lists.
        return Click(*As(control.children()[choice.findIn(titles)]));
    }
    if (auto* tabs = As<TabControl>(control))
        return ClickTab(*tabs, choice.findIn(tabs->titles()));
    if (As<QComboBox>(control))
        return OpenComboList(widget);
    return Click(Require<MenuOwner>(widget, "control with choices"));
}

Action PickFromPopup(const Wording& choice)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        throw NotYet{"no menu is open"};
    // Qt makes the combo box the parent of its list's popup, which tells such a list from a menu.
    if (auto* box = qobject_cast<QComboBox*>(popup->parentWidget()))
        return ChooseComboRow(*box, choice.findIn(Control(box).items()));
    auto& menu = Require<QMenu>(*popup, "menu");
    QStringList texts;
    // In an action's text a doubled ampersand stands for a literal one. Every action adds an
    // entry, even one without a title, to keep the indexes in step with actions().
    for (const QAction* action : menu.actions())
        texts += action->text().replace("&&", "&");
    QAction* action = menu.actions().at(choice.findIn(texts));
    if (!action->isEnabled())
        throw NotYet{Format("the item %@ is disabled", choice.quoted())};
    return ClickAt(menu, menu.actionGeometry(action).center());
}

std::vector<Move> Choose(ControlID id, const std::vector<Wording>& path)
{
    // Whether there is a popup is known only when the first move runs. The flag is shared because
    // the moves are copied, and the later ones must see what the first one found.
    const auto hasPopup = std::make_shared<bool>();
    std::vector<Move> moves{[=] {
        QWidget& control = EnabledControl(id);
        *hasPopup = dynamic_cast<MenuOwner*>(&control) || qobject_cast<QComboBox*>(&control);
        return StartChoice(control, path.front());
    }};
    // With a path of two, the first pick clicks the item that opens the submenu, and the second
    // finds that submenu as the active popup. Without a popup the choice has been made already,
    // and these moves do nothing.
    for (const Wording& choice : path)
        moves.emplace_back([=] { return *hasPopup ? PickFromPopup(choice) : Action(); });
    return moves;
}

Action FillField(const Words& words, void (*enter)(const QString&))
{
    return [&field = EnabledControl(words.control()), text = words.all[2], enter] {
        EnterField(field);
        // Typing nothing would leave the selected old text in place, so Backspace deletes it.
        if (text.isEmpty())
            PressKey(Qt::Key_Backspace);
        else
            enter(text);
    };
}

Action ClickArrowOf(const Words& words, bool up)
{
    return ClickArrow(EnabledControl(words.control()), up);
}

Action ClickRow(const Words& words)
{
    auto& list = Require<ListWidget>(EnabledControl(words.control()), "list");
    const Wording wanted = words.text(2);
    const QString how = words.all.value(3);
    for (int row = 0; row < list.list().rowCount(); ++row) {
        // A match in any column is enough, and the topmost matching row is taken.
        if (std::ranges::any_of(CellsOfRow(list, row), [&](const QString& cell) { return wanted.is(cell); }))
            return ClickListRow(list, row,
                                how == "extend"   ? RowClick::Extend
                                : how == "double" ? RowClick::Double
                                                  : RowClick::Plain);
    }
    throw NotYet{Format("no row of %@ shows %@", NameOf(list), wanted.quoted())};
}

Action ClickHeader(const Words& words)
{
    auto& list = Require<ListWidget>(EnabledControl(words.control()), "list");
    QStringList titles;
    for (const ListColumn& column : list.list().columns)
        titles += column.title;
    const int position = words.text(2).findIn(titles);
    QHeaderView* header = list.horizontalHeader();
    // Brings the column into view before its viewport position is read. A column at 300 and 80
    // wide then starts at 0 and is clicked at x 40; if the bar stops at 250, it starts at 50 and
    // is clicked at x 90.
    list.horizontalScrollBar()->setValue(header->sectionPosition(position));
    const int x = header->sectionViewportPosition(position) + header->sectionSize(position) / 2;
    return ClickAt(*header->viewport(), {x, header->height() / 2});
}

template <class Test>
Action PressButton(const QString& description, Test test)
{
    // Takes the first visible button that passes the test; hidden ones, as on a pane that is not
    // shown, are passed over.
    for (QAbstractButton* button : RequireFrontWindow().findChildren<QAbstractButton*>()) {
        if (button->isVisible() && test(button))
            return Click(*button);
    }
    throw NotYet{Format("the window \"%@\" has no %@", FrontWindow()->windowTitle(), description)};
}

Action PressDefault(const Words& /*words*/)
{
    // A button without this property yields an invalid variant, which reads as false.
    return PressButton("default button",
                       [](QAbstractButton* button) { return button->property("default").toBool(); });
}

Action PressCancel(const Words& /*words*/)
{
    if (QWidget* button = As(Window(&RequireFrontWindow()).cancelButton()))
        return Click(*button);
    // A window without a Cancel button is left by the keyboard.
    return [] { PressKey(Qt::Key_Escape); };
}

Action PressTitled(const Words& words)
{
    const Wording title = words.text(0);
    return PressButton("button " + title.quoted(), [&](QAbstractButton* button) {
        // Tries the control's text first, then Qt's raw text without its mnemonic marks, so that
        // Save matches "&Save".
        return title.is(Control(button).text()) || title.is(button->text().remove('&'));
    });
}

Action PressNamedKey(const Words& words)
{
    // Qt's own name for this key is Esc.
    const QKeySequence sequence(words.all[0] == "Escape" ? "Esc" : words.all[0]);
    // Refuses sequences of several chords too, such as "Ctrl+K, Ctrl+C", because only one is sent.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw StepError{"unknown key " + words.all[0]};
    // Called only to make sure that there is a window; without one PressKey would drop the key
    // silently.
    RequireFrontWindow();
    return [key = sequence[0]] { PressKey(key); };
}

Action AnswerFileChooser(const Words& words)
{
    auto& chooser = Require<QFileDialog>(RequireFrontWindow(), "file chooser");
    // Several names are quoted one by one, as Qt's file dialog reads them: a and b become "a" "b".
    const QString names = words.all.size() == 1 ? words.all[0] : '"' + words.all.join("\" \"") + '"';
    return [&chooser, names] {
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(names);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(chooser).accept();
    };
}

Action AnswerColorPicker(const Words& words)
{
    return [&picker = Require<QColorDialog>(RequireFrontWindow(), "colour picker"),
            color = QColor(words.all[0])] {
        picker.setCurrentColor(color);
        picker.accept();
    };
}

Action SendCommand(const Words& words)
{
    // The shown panel's handlers are on its pane or on the one view in it.
    Control target(&RequireFrontWindow());
    for (QWidget* pane : As(target)->findChildren<QWidget*>(QRegularExpression("^KSgb_"))) {
        if (pane->isVisible())
            target = Control(pane);
    }
    // Descends only if there is exactly one child; with several, the pane itself gets the command.
    if (target.children().size() == 1)
        target = target.children().front();
    return [target, command = FourCC::fromString(words.all[0])] { Send(target, CommandEvent{command}); };
}

Action TakeShot(const Words& words)
{
    // Scroll bars come and go by a call that is still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // Delivers those queued calls now, so that the picture shows their result.
    QDialog& window = RequireFrontWindow();
    QWidgetList layers{&window};
    QRect whole = window.geometry();
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->isVisible()) {
            layers += menu;
            // A menu may reach beyond the window, so the picture grows to hold both. Both
            // rectangles are in screen coordinates.
            whole |= menu->geometry();
        }
    }
    // The image is sized in device pixels, and the ratio set next lets the painter work in logical
    // ones: 400 by 300 at ratio 2 gives 800 by 600 pixels.
    QImage shot(whole.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(window.devicePixelRatio());
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    // With the window at (100, 100) and a menu at (80, 150), the picture begins at (80, 100), so
    // the window is drawn at (20, 0) and the menu at (0, 50).
    for (QWidget* layer : layers)
        painter.drawPixmap(layer->geometry().topLeft() - whole.topLeft(), layer->grab());
    painter.end();
    if (!shot.save(words.all[0]))
        throw StepError{"cannot write " + words.all[0]};
    // The work is done already, so there is no action left for the player to run.
    return {};
}

Action CallHook(const Words& words)
{
    // Looking up a missing name would yield an empty function, which the player would take for a
    // step with nothing to do.
    if (!words.stage->hooks.contains(words.all[0]))
        throw StepError{"there is no hook " + words.all[0]};
    return words.stage->hooks[words.all[0]];
}

Action TypeAtFocus(const Words& words)
{
    RequireFrontWindow();
    return [text = words.all[0]] { TypeText(text); };
}

Action CloseWindow(const Words& /*words*/)
{
    return [&window = RequireFrontWindow()] { window.close(); };
}

Action ResizeWindow(const Words& words)
{
    // Negative numbers shrink the window: "grow -20 0" makes it 20 narrower.
    const QSize growth(words.all[0].toInt(), words.all[1].toInt());
    return [&window = RequireFrontWindow(), growth] { window.resize(window.size() + growth); };
}

// The limits count the words after the verb. InputMoves checks them before it makes the move, so a
// step's function may use its required words without a test of its own.
struct SimpleStep {
    const char* verb;
    int fewestWords;
    int mostWords;
    Action (*move)(const Words&);
};

constexpr SimpleStep kSimpleSteps[] = {
    {"click", 2, 2, [](const Words& words) { return Click(EnabledControl(words.control())); }},
    {"up", 2, 2, [](const Words& words) { return ClickArrowOf(words, true); }},
    {"down", 2, 2, [](const Words& words) { return ClickArrowOf(words, false); }},
    {"type", 3, 3, [](const Words& words) { return FillField(words, TypeText); }},
    {"paste", 3, 3, [](const Words& words) { return FillField(words, PasteText); }},
    {"keys", 1, 1, TypeAtFocus},
    {"key", 1, 1, PressNamedKey},
    {"row", 3, 4, ClickRow},
    {"header", 3, 3, ClickHeader},
    {"ok", 0, 0, PressDefault},
    {"cancel", 0, 0, PressCancel},
    {"press", 1, 1, PressTitled},
    {"close", 0, 0, CloseWindow},
    {"grow", 2, 2, ResizeWindow},
    {"file", 1, 9, AnswerFileChooser},
    {"color", 1, 1, AnswerColorPicker},
    {"command", 1, 1, SendCommand},
    {"shot", 1, 1, TakeShot},
    {"call", 1, 1, CallHook},
};

} // namespace

std::vector<Move> InputMoves(const QStringList& line, const Stage& stage)
{
    constexpr ControlID kPanelPopup{"Kshl", 16};
    const QString& verb = line.first();
    const Words words{line.mid(1), &stage};
    const auto count = words.all.size();
    if ((verb == "pane" || verb == "panel") && count == 1)
        return Choose(verb == "pane" ? kPaneChooser : kPanelPopup, {words.text(0)});
    if (verb == "wander")
        return WanderMoves(words.all, stage);
    if (verb == "choose" && count == 3)
        return Choose(words.control(), {words.text(2)});
    // The fourth word is an item in the submenu of the third.
    if (verb == "choose" && count == 4)
        return Choose(words.control(), {words.text(2), words.text(3)});
    for (const SimpleStep& step : kSimpleSteps) {
        // The reference to the table entry may be kept because the table has static storage; the
        // words are copied.
        if (verb == step.verb && count >= step.fewestWords && count <= step.mostWords)
            return {[words, &step] { return step.move(words); }};
    }
    // Also reached by a known verb with the wrong number of words. It is thrown while the scenario
    // is being queued, so such a line fails before a window is shown.
    throw StepError{"no such step: " + line.join(' ')};
}

} // namespace corvane
