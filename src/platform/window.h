// Windows, and making them from nibs.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"
#include "platform/status.h"

namespace corvane {

/// A window is the outermost pane of its controls. Like any Control this is only a handle.
class Window : public Control {
public:
    using Control::Control;

    QString title() const;
    void setTitle(const QString& title) const;

    QSize contentSize() const { return frame().size(); }
    void setContentSize(const QSize& size) const;

    /// The button that Return presses: the nib's default button.
    Control defaultButton() const;
    /// The button that Escape and the close box press: the one whose command is Cancel or whose nib property
    /// `cancel` is set. A window without one is sent the Cancel command instead.
    Control cancelButton() const;

    Control keyboardFocus() const;
    void clearKeyboardFocus() const;

    /// Shows the window centred over the front window, and keeps input from all others until quitModal().
    void runModal() const;
    void quitModal() const;
};

/// A window made from a nib, which goes with this object; empty when the nib or the window is missing.
///
/// A nib is the folder NAME.nib of the bundle's resources, with one Qt Designer form WINDOW.ui per window.
/// Every text in a form is a key of the bundle's string table. ARCHITECTURE.md lists the kinds of control.
class NibWindow : public Window {
public:
    NibWindow(const Bundle& bundle, const QString& nib, const QString& window);
    NibWindow(const NibWindow&) = delete;
    NibWindow& operator=(const NibWindow&) = delete;
    ~NibWindow() { dispose(); }

    /// noErr, kNibNotFoundErr or kWindowNotFoundErr.
    OSStatus status() const { return status_; }

private:
    OSStatus status_ = noErr;
};

} // namespace corvane
