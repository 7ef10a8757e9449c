/*
 * Handles windows through their widgets: title, size, special buttons, focus and modal running.
 * The getters and setters cope with an empty handle, giving an empty result or doing nothing. A
 * modal run starts in runModal and lasts until the dialog is closed, for which quitModal is one
 * way.
 */
#include "platform/window.h"

#include "platform/files.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/nib_loader.h"
#include "platform/widgets/simple_widgets.h"

#include <algorithm>

namespace corvane {

namespace {

template <class Test>
Control FindButton(const Window& window, Test test)
{
    // Searches at any depth and takes the first match that is a control; an empty window or no
    // match gives an empty Control.
    const auto buttons = window ? window.widget()->findChildren<QPushButton*>() : QList<QPushButton*>();
    const auto found =
        std::ranges::find_if(buttons, [&](QPushButton* button) { return IsControl(button) && test(button); });
    return found == buttons.end() ? Control() : Control(*found);
}

} // namespace

QString Window::title() const
{
    const QWidget* self = As(*this);
    return self ? self->windowTitle() : QString();
}

void Window::setTitle(const QString& title) const
{
    if (QWidget* self = As(*this))
        self->setWindowTitle(title);
}

void Window::setContentSize(const QSize& size) const
{
    QWidget* self = As(*this);
    if (self && self->property("resizable").toBool())
        self->resize(size);
    else if (self)
        self->setFixedSize(size);
}

Control Window::defaultButton() const
{
    return FindButton(*this, [](const QPushButton* button) { return button->isDefault(); });
}

Control Window::cancelButton() const
{
    return FindButton(*this, [](QPushButton* button) {
        return Control(button).command() == commands::Cancel || button->property("cancel").toBool();
    });
}

Control Window::keyboardFocus() const
{
    const QWidget* self = As(*this);
    QWidget* focused = self ? self->focusWidget() : nullptr;
    // The focus may sit on an inner part, such as the field inside a combo box, so this climbs to
    // the nearest widget that is a control, or ends empty.
    while (focused && !IsControl(focused))
        focused = focused->parentWidget();
    return Control(focused);
}

void Window::clearKeyboardFocus() const
{
    if (QWidget* focused = As(keyboardFocus()))
        focused->clearFocus();
}

void Window::runModal() const
{
    auto* self = As<DialogWindow>(*this);
    if (!self)
        return;
    // A focus set before the run is kept; the first control gets it only when there is none.
    if (!keyboardFocus())
        self->focusFirstControl();
    RunOverFrontWindow(*self);
}

void Window::quitModal() const
{
    if (auto* self = As<QDialog>(*this))
        self->accept();
}

NibWindow::NibWindow(const Bundle& bundle, const QString& nib, const QString& window)
    : Window(LoadForm(bundle, bundle.resourcePath(nib + ".nib/" + window + ".ui")))
{
    // The base class has already tried to load the form, so an empty handle means failure. For nib
    // "Main" and window "Prefs" the form is Main.nib/Prefs.ui: if the folder Main.nib exists, the
    // window is reported as missing, otherwise the nib.
    if (!*this)
        status_ = KindOfFile(bundle.resourcePath(nib + ".nib")) == FileKind::Folder ? kWindowNotFoundErr
                                                                                    : kNibNotFoundErr;
}

} // namespace corvane
