// Controls: everything that stands in a window.
#pragma once

#include "platform/menu.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

class QColor;
class QImage;
class QTime;

namespace corvane {

class Window;

struct ControlID {
    FourCC signature;
    int id = 0;

    constexpr bool operator==(const ControlID&) const = default;
};

/// Names a value that code hangs on a control. A nib sets one, a number or a text, with a dynamic property
/// named like "SPIN_edit".
struct ControlProperty {
    FourCC creator;
    FourCC tag;

    // The checker takes the 0 that a defaulted comparison is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    constexpr auto operator<=>(const ControlProperty&) const = default;
};

/// A cheap handle that may be empty, and becomes so when its control goes. Using an empty one does nothing,
/// and so does an operation that makes no sense for the kind of control. Nothing set here sends an event.
class Control {
public:
    Control() = default;
    explicit Control(QObject* widget) : widget_(widget) {}

    explicit operator bool() const { return !widget_.isNull(); }
    bool operator==(const Control& other) const { return widget_ == other.widget_; }

    /// The toolkit's object, for the platform layer and the print dialog.
    QObject* widget() const { return widget_; }

    // Making and finding controls. A new control is visible and belongs to its parent.

    static Control createUserPane(const Control& parent, const QRect& frame);
    /// Clicking turns it on. It joins the set of the last radio button of its parent, if that has one, so
    /// that the arrow keys lead to it; otherwise turning the others off is up to its dialog.
    static Control createRadioButton(const Control& parent, const QRect& frame);
    void dispose() const;

    ControlID id() const;
    void setID(ControlID id) const;
    /// This control or the first below it with that ID. Numbers repeat between panels, so start from a pane.
    Control operator[](ControlID id) const;
    Control parent() const;
    /// The controls embedded in a pane, group box, radio group or tab control, in the order of the nib.
    std::vector<Control> children() const;
    Window window() const;
    /// Moves `child` into this control, keeping its frame and its visibility.
    void embed(const Control& child) const;

    // State. A pane's state also holds for what is in it.

    /// The control's own flag, whatever its panes say.
    bool isVisible() const;
    void setVisible(bool visible) const;
    /// The control's own flag, whatever its panes say.
    bool isEnabled() const;
    void setEnabled(bool enabled) const;
    /// False when the control or a pane around it is inactive. An inactive control takes no input.
    bool isActive() const;
    void setActive(bool active) const;
    bool hasFocus() const;
    void focus() const;
    void redraw() const;

    // Geometry, in the coordinates of the parent. Mind that QRect::right() is one less than the right edge.

    QRect frame() const;
    void setFrame(const QRect& frame) const;
    /// The frame's origin with the size that fits the control's text on one line.
    QRect bestRect() const;

    // Value: 0 or 1 for a check box or radio button; the chosen item, from 1, of a pop-up, radio group or
    // tab control; the number of little arrows or a slider. It is kept within its limits.

    int value() const;
    void setValue(int value) const;
    bool isChecked() const { return value() != 0; }
    void setChecked(bool checked) const { setValue(checked ? 1 : 0); }
    /// The limits and step of little arrows or a slider.
    int minimum() const;
    int maximum() const;
    void setRange(int minimum, int maximum) const;
    int increment() const;
    void setIncrement(int increment) const;
    /// The time of day of a clock control.
    QTime time() const;
    void setTime(const QTime& time) const;

    // Text: the title of a button or group box, the text of a label, field, combo box or text view.

    QString text() const;
    void setText(const QString& text) const;
    void selectAll() const;
    void setReadOnly(bool readOnly) const;
    /// A masked field shows dots, and its text cannot be copied.
    void setMasked(bool masked) const;
    /// The list of a combo box, or the titles of a tab control.
    QStringList items() const;
    void setItems(const QStringList& items) const;

    // Looks.

    void setFontSize(int points) const;
    /// Gives the control the small system font.
    void setSmall() const;
    void setTextColor(const QColor& color) const;
    /// The picture of a button, or the one that a user pane shows centred.
    void setImage(const QImage& image) const;
    void setHelpTag(const QString& text) const;

    // Commands and menus.

    /// Sent after a hit that no handler takes.
    FourCC command() const;
    void setCommand(FourCC command) const;
    /// The menu of a pop-up or menu button.
    Menu menu() const;

    // Properties.

    template <class T>
    std::optional<T> property(ControlProperty name) const
    {
        const std::any stored = anyProperty(name);
        const T* typed = std::any_cast<T>(&stored);
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }
    void setProperty(ControlProperty name, std::any value) const;
    void removeProperty(ControlProperty name) const { setProperty(name, {}); }

private:
    std::any anyProperty(ControlProperty name) const;

    QPointer<QObject> widget_;
};

} // namespace corvane
