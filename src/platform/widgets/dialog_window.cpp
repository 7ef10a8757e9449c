#include "platform/widgets/control_state.h"
#include "platform/widgets/simple_widgets.h"
#include "platform/window.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace corvane {

namespace {

bool TakesTabFocus(const QWidget* widget)
{
    // Of a set of radio buttons the chosen one is the stop, while it can take the focus; the arrow keys lead
    // to the others. The toolkit gives its Tab flag to whichever of them last had the focus, so that is not
    // asked here.
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        const auto set = RadioSet(*radio);
        const auto chosen = std::ranges::find_if(set, [](const QAbstractButton* button) {
            return button->isChecked() && button->isEnabled() && button->isVisibleTo(button->window());
        });
        if (chosen != set.end())
            return *chosen == radio;
    }
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

void CollectTabStops(const QWidget* pane, QWidgetList& stops)
{
    for (QWidget* child : pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden() || !child->isEnabled())
            continue;
        if (TakesTabFocus(child))
            stops += child;
        else
            CollectTabStops(child, stops);
    }
}

/// Controls are embedded and made at run time, so the order is worked out when it is needed: that of the
/// panes and their controls, with the buttons of the bottom row last and from left to right.
QWidgetList TabStops(QWidget* window)
{
    QWidgetList stops;
    CollectTabStops(window, stops);
    const QWidget* defaultButton = As(Window(window).defaultButton());
    const auto bottomRow = std::stable_partition(stops.begin(), stops.end(), [&](const QWidget* stop) {
        return !defaultButton || stop->parent() != defaultButton->parent() ||
               stop->geometry().bottom() < defaultButton->y();
    });
    std::stable_sort(bottomRow, stops.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return stops;
}

} // namespace

void DialogWindow::reject()
{
    const Window window(this);
    if (auto* button = As<QAbstractButton>(window.cancelButton()))
        button->click();
    else
        Send(window, CommandEvent{commands::Cancel});
}

void DialogWindow::focusFirstControl()
{
    if (const QWidgetList stops = TabStops(this); !stops.isEmpty())
        stops.first()->setFocus(Qt::TabFocusReason);
}

bool DialogWindow::focusNextPrevChild(bool next)
{
    const QWidgetList stops = TabStops(this);
    if (stops.isEmpty())
        return false;
    const qsizetype current = stops.indexOf(focusWidget());
    const qsizetype following = next ? current + 1 : std::max<qsizetype>(current, 0) + stops.size() - 1;
    setAttribute(Qt::WA_KeyboardFocusChange);
    stops[following % stops.size()]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is shown from the start, so that the first key is not pressed blind.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    if (!event->oldSize().isValid())
        return;
    const QSize growth = event->size() - event->oldSize();
    Send(Control(this), ResizedEvent{growth.width(), growth.height()});
}

int RunOverFrontWindow(QDialog& dialog)
{
    const QPointer<QWidget> front = QApplication::activeModalWidget();
    if (front) {
        if (!dialog.testAttribute(Qt::WA_Resized))
            dialog.adjustSize();
        const QRect room = RoomForDialog();
        const QPoint centered = front->geometry().center() - dialog.rect().center();
        // The right and bottom edges give way first, so that the title bar stays within reach.
        dialog.move(std::max(std::min(centered.x(), room.right() + 1 - dialog.width()), room.left()),
                    std::max(std::min(centered.y(), room.bottom() + 1 - dialog.height()), room.top()));
        dialog.createWinId();
        dialog.windowHandle()->setTransientParent(front->windowHandle());
    }
    const int result = [&] {
        const ModalActions actions{Control(&dialog)};
        return dialog.exec();
    }();
    if (front)
        front->activateWindow();
    return result;
}

QRect RoomForDialog()
{
    const QWidget* front = QApplication::activeModalWidget();
    const QScreen* screen = front ? front->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace corvane
