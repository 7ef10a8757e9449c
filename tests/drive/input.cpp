/*
 * Sends the mouse and key events that stand for a user's hands. The click gestures work out their
 * spot and test it when they are called, throwing NotYet if it cannot be clicked, and return an
 * Action that sends the events later. The key functions and EnterField act at once, so steps wrap
 * them in an Action of their own. Keys go to an open popup first, then to the focus widget of the
 * front window.
 */
#include "drive/input.h"

#include "drive/screen.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace corvane {

namespace {

QWidget* KeyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* window = FrontWindow();
    // Falls back to the window when nothing in it has the focus. The result is null when there is
    // no window, and the callers then send nothing.
    return window && window->focusWidget() ? window->focusWidget() : window;
}

} // namespace

Action ClickAt(QWidget& widget, const QPoint& spot, Qt::KeyboardModifiers modifiers)
{
    if (!widget.isEnabled())
        throw NotYet{NameOf(widget) + " is disabled"};
    QWidget* window = widget.window();
    // childAt() looks only among a window's children, so a widget that is itself a window, such as
    // a popup menu, takes the click directly.
    QWidget* under = widget.isWindow() ? &widget : window->childAt(widget.mapTo(window, spot));
    if (!under || !widget.isAncestorOf(under))
        throw NotYet{Format("%@ is covered by %@", NameOf(widget), NameOf(under ? *under : *window))};
    // The event goes to the innermost widget at the spot, as a real click would, in that widget's
    // coordinates. The pointer is kept unguarded, so the action must run before the widget can go
    // away.
    return [under, local = under->mapFrom(&widget, spot), modifiers] {
        QTest::mouseClick(under, Qt::LeftButton, modifiers, local);
    };
}

Action Click(QWidget& widget)
{
    // The middle of a wide check box or radio button can lie beyond its title, where Qt ignores a
    // click; the indicator at the left edge takes it.
    constexpr int kIndicatorX = 7;
    const bool hasIndicator = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    return ClickAt(widget, {hasIndicator ? kIndicatorX : widget.width() / 2, widget.height() / 2});
}

void PressKey(QKeyCombination key)
{
    QWidget* target = KeyTarget();
    if (target && key.key() == Qt::Key_Delete)
        QTest::sendKeyEvent(QTest::Click, target, key.key(), QString("\x7F"), key.keyboardModifiers());
    else if (target)
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void TypeText(const QString& text)
{
    // Works on whole code points, so a character made of two UTF-16 units arrives as one key
    // event. The target is looked up anew for each, because a key may move the focus.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n')
            PressKey(Qt::Key_Return);
        else if (QWidget* target = KeyTarget())
            QTest::sendKeyEvent(QTest::Click, target, character == ' ' ? Qt::Key_Space : Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void PasteText(const QString& text)
{
    QApplication::clipboard()->setText(text);
    PressKey(Qt::CTRL | Qt::Key_V);
}

void EnterField(QWidget& field)
{
    field.setFocus(Qt::MouseFocusReason);
    // Reaches the field only if it has the focus in the front window and no popup is open, hence
    // the order of the two calls.
    PressKey(Qt::CTRL | Qt::Key_A);
}

Action OpenComboList(QWidget& box)
{
    // Aims at the arrow near the right edge; in an editable box a click in the middle would only
    // place the caret.
    return ClickAt(box, {box.width() - 6, box.height() / 2});
}

Action ChooseComboRow(QComboBox& box, int row)
{
    // The list ignores a click that follows its opening so soon.
    return [list = box.view(), row] {
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
    };
}

Action ClickArrow(QWidget& arrows, bool up)
{
    // Multiplies before dividing, since 3 / 4 alone would be 0. Arrows 24 high are clicked at y 6
    // or y 18.
    return ClickAt(arrows, {arrows.width() / 2, arrows.height() * (up ? 1 : 3) / 4});
}

Action ClickTab(TabControl& tabs, int index)
{
    auto* bar = tabs.findChild<QTabBar*>();
    return ClickAt(*bar, bar->tabRect(index).center());
}

Action ClickListRow(ListWidget& list, int row, RowClick how)
{
    const QModelIndex index = list.list().index(row, 0);
    // Has to precede visualRect(), which gives positions as currently scrolled.
    list.scrollTo(index);
    // The list scrolls up and down only, so the row is clicked where it is in view.
    const QRect cells =
        list.visualRect(index).united(list.visualRect(index.siblingAtColumn(list.list().columnCount() - 1)));
    // Cells 500 wide in a viewport 200 wide are clicked near x 100, not at x 250, which is out of
    // view.
    const QPoint spot = cells.intersected(list.viewport()->rect()).center();
    const Action click =
        ClickAt(*list.viewport(), spot, how == RowClick::Extend ? Qt::ControlModifier : Qt::NoModifier);
    return [=, viewport = list.viewport()] {
        click();
        if (how == RowClick::Double)
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, spot);
    };
}

} // namespace corvane
