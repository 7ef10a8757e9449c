/*
 * Carries out the calls on a Control handle against the Qt widget behind it. A typical method asks
 * As<T> whether the widget is of one kind after another and acts on the first match; without a
 * match it returns a neutral value or does nothing, which is how empty handles and unsuitable
 * kinds stay harmless. The enabled and active flags, the command and the properties live in the
 * ControlState that StateOf yields for the widget, while the ID is kept in the widget's object
 * name. Setters that would make Qt announce a change block signals around it.
 */
#include "platform/control.h"

#include "platform/widgets/control_state.h"
#include "platform/widgets/look.h"
#include "platform/widgets/simple_widgets.h"
#include "platform/window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimeEdit>

namespace corvane {

namespace {

// Signature "SPIN" with number 12 gives "SPIN_12". id() takes that form apart again and operator[]
// searches for it, so the three must agree.
QString ObjectName(ControlID id)
{
    return id.signature.toString() + '_' + QString::number(id.id);
}

Control Place(QWidget* widget, const QRect& frame)
{
    // Geometry comes before show() so that the widget appears in place. The show() is needed
    // because Qt leaves a child hidden when its parent is already on screen.
    widget->setGeometry(frame);
    widget->show();
    return Adopt(widget);
}

/// The one-line editor of a field or combo box.
QLineEdit* LineEditOf(const Control& control)
{
    // Null for a combo box that is not editable as well as for other kinds of control, so callers
    // must check the result.
    const auto* box = As<QComboBox>(control);
    return box ? box->lineEdit() : As<QLineEdit>(control);
}

void SetFontPixels(const Control& control, int pixels)
{
    if (QWidget* widget = As(control)) {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
}

// Stores one flag and gives Qt the conjunction of both, so neither overwrites the other:
// activating a control whose own enabled flag is false leaves the widget disabled.
void SetFlag(const Control& control, bool ControlState::*flag, bool on)
{
    if (QWidget* widget = As(control)) {
        ControlState& state = StateOf(widget);
        state.*flag = on;
        widget->setEnabled(state.enabled && state.active);
    }
}

} // namespace

Control Control::createUserPane(const Control& parent, const QRect& frame)
{
    return parent ? Place(new UserPane(As(parent)), frame) : Control();
}

Control Control::createRadioButton(const Control& parent, const QRect& frame)
{
    if (!parent)
        return {};
    // Searched before the new button exists; afterwards the new button would itself be the last
    // one found.
    const auto earlier = As(parent)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    auto* radio = new RadioButton(As(parent));
    if (!earlier.isEmpty()) {
        QWidget::setTabOrder(earlier.last(), radio);
        if (QButtonGroup* set = earlier.last()->group())
            set->addButton(radio);
    }
    return Place(radio, frame);
}

void Control::dispose() const
{
    // Deletes at once, along with the widgets below it. Other handles to them become empty because
    // they hold a QPointer, and deleting a null pointer does nothing.
    delete widget();
}

ControlID Control::id() const
{
    constexpr int kSignatureLength = 4;
    const QString name = widget_ ? widget_->objectName() : QString();
    // The first underscore must stand at index 4, or the name counts as no ID. "SPIN_12" gives
    // SPIN and 12; a tail that is no number gives 0.
    if (name.indexOf('_') != kSignatureLength)
        return {};
    return {FourCC::fromString(name.left(kSignatureLength)), name.mid(kSignatureLength + 1).toInt()};
}

void Control::setID(ControlID id) const
{
    if (widget_)
        widget_->setObjectName(ObjectName(id));
}

Control Control::operator[](ControlID id) const
{
    const QString name = ObjectName(id);
    // An empty handle returns itself, so a chain of lookups ends in an empty control. The search
    // below goes through the whole subtree, not just the direct children.
    if (!widget_ || widget_->objectName() == name)
        return *this;
    return Control(widget_->findChild<QObject*>(name));
}

Control Control::parent() const
{
    const QWidget* self = As(*this);
    // Stops at a window even if that has a parent widget, so isActive() and event dispatch, which
    // climb through here, do not cross into another window.
    return self && !self->isWindow() ? Control(self->parentWidget()) : Control();
}

std::vector<Control> Control::children() const
{
    std::vector<Control> controls;
    for (QObject* child : widget_ ? widget_->children() : QObjectList()) {
        if (IsControl(child))
            controls.emplace_back(child);
    }
    return controls;
}

Window Control::window() const
{
    const QWidget* self = As(*this);
    return Window(self ? self->window() : nullptr);
}

void Control::embed(const Control& child) const
{
    QWidget* moved = As(child);
    if (!widget_ || !moved)
        return;
    // QWidget::setParent hides the widget and moves it to the new parent's origin, so both values
    // are read first and put back afterwards.
    const bool visible = child.isVisible();
    const QRect kept = child.frame();
    moved->setParent(As(*this));
    moved->setGeometry(kept);
    moved->setVisible(visible);
}

bool Control::isVisible() const
{
    // The toolkit calls a widget hidden also when it merely has not been shown yet.
    const QWidget* self = As(*this);
    // A child that was never shown or hidden explicitly is hidden to Qt but lacks the attribute,
    // so it counts as visible; after setVisible(false) it has both and does not. A window needs no
    // attribute: unshown means invisible.
    return self &&
           !(self->isHidden() && (self->isWindow() || self->testAttribute(Qt::WA_WState_ExplicitShowHide)));
}

void Control::setVisible(bool visible) const
{
    if (QWidget* self = As(*this))
        self->setVisible(visible);
}

bool Control::isEnabled() const
{
    // Reads the stored flag, since QWidget::isEnabled() would also be false for an inactive
    // control or one in a disabled pane.
    return widget_ && StateOf(widget_).enabled;
}

void Control::setEnabled(bool enabled) const
{
    SetFlag(*this, &ControlState::enabled, enabled);
}

bool Control::isActive() const
{
    // Climbs pane by pane and stops at the first inactive one, or at the window, whose parent() is
    // empty.
    return widget_ && StateOf(widget_).active && (!parent() || parent().isActive());
}

void Control::setActive(bool active) const
{
    SetFlag(*this, &ControlState::active, active);
}

bool Control::hasFocus() const
{
    return widget_ && window().keyboardFocus() == *this;
}

void Control::focus() const
{
    // With the tab reason a QLineEdit selects its text, as if the user had tabbed into it.
    if (QWidget* self = As(*this))
        self->setFocus(Qt::TabFocusReason);
}

void Control::redraw() const
{
    if (QWidget* self = As(*this))
        self->update();
}

QRect Control::frame() const
{
    const QWidget* self = As(*this);
    return self ? self->geometry() : QRect();
}

void Control::setFrame(const QRect& frame) const
{
    if (QWidget* self = As(*this))
        self->setGeometry(frame);
}

// Kinds without a branch here, and buttons without a title that are no push buttons, keep their
// present size.
QRect Control::bestRect() const
{
    constexpr int kTitlePadding = 24;
    QSize best = frame().size();
    if (const auto* label = As<QLabel>(*this)) {
        best = label->fontMetrics().size(0, label->text()) + QSize(1, 0);
    } else if (const auto* push = As<QPushButton>(*this); push && !As<MenuOwner>(*this)) {
        // A title 60 pixels wide asks for 60 + 24 = 84, and the smallest width wins if it is
        // larger. The 0 leaves the height to kSmallestButton. text() has "&&" already reduced to
        // "&", so the width is that of the title as shown.
        best = look::kSmallestButton.expandedTo(
            {push->fontMetrics().horizontalAdvance(text()) + kTitlePadding, 0});
    } else if (const auto* button = As<QAbstractButton>(*this); button && !text().isEmpty()) {
        best = button->sizeHint();
    }
    return {frame().topLeft(), best};
}

int Control::value() const
{
    // Asked before the button test, so a button that is also a ValueHolder reports its number and
    // not just 0 or 1.
    if (const auto* holder = As<ValueHolder>(*this))
        return holder->value();
    if (const auto* slider = As<QSlider>(*this))
        return slider->value();
    const auto* button = As<QAbstractButton>(*this);
    return button && button->isChecked() ? 1 : 0;
}

void Control::setValue(int value) const
{
    // Keeps the change from being announced like one made by the user. A null pointer is fine for
    // QSignalBlocker.
    const QSignalBlocker quiet(widget_);
    if (auto* holder = As<ValueHolder>(*this))
        holder->setValue(value);
    else if (auto* slider = As<QSlider>(*this))
        slider->setValue(value);
    else if (auto* button = As<QAbstractButton>(*this))
        SetChecked(*button, value > 0);
}

int Control::minimum() const
{
    if (const auto* arrows = As<LittleArrows>(*this))
        return arrows->minimum();
    const auto* slider = As<QSlider>(*this);
    return slider ? slider->minimum() : 0;
}

int Control::maximum() const
{
    if (const auto* arrows = As<LittleArrows>(*this))
        return arrows->maximum();
    const auto* slider = As<QSlider>(*this);
    // Without arrows or a slider the limit is the number of menu items, matching values that count
    // from 1.
    return slider ? slider->maximum() : menu().count();
}

void Control::setRange(int minimum, int maximum) const
{
    // Narrowing the range can pull the value inside the new limits, which would otherwise emit a
    // change signal.
    const QSignalBlocker quiet(widget_);
    if (auto* arrows = As<LittleArrows>(*this))
        arrows->setRange(minimum, maximum);
    else if (auto* slider = As<QSlider>(*this))
        slider->setRange(minimum, maximum);
}

int Control::increment() const
{
    if (const auto* arrows = As<LittleArrows>(*this))
        return arrows->increment();
    const auto* slider = As<QSlider>(*this);
    return slider ? slider->singleStep() : 1;
}

void Control::setIncrement(int increment) const
{
    if (auto* arrows = As<LittleArrows>(*this))
        arrows->setIncrement(increment);
    else if (auto* slider = As<QSlider>(*this))
        slider->setSingleStep(increment);
}

QTime Control::time() const
{
    const auto* clock = As<QTimeEdit>(*this);
    // The default QTime is invalid, which callers can tell from midnight.
    return clock ? clock->time() : QTime();
}

void Control::setTime(const QTime& time) const
{
    if (auto* clock = As<QTimeEdit>(*this))
        clock->setTime(time);
}

QString Control::text() const
{
    if (const auto* label = As<QLabel>(*this))
        return label->text();
    // Must precede the button branch if the pop-up is to report its chosen item and not a button
    // title.
    if (const auto* popup = As<PopupButton>(*this))
        return popup->currentText();
    // Qt reads a single "&" as a mnemonic mark, so a literal one is stored doubled: "Load && Save"
    // comes back as "Load & Save". The replacement works on a copy and leaves the widget alone.
    if (const auto* button = As<QAbstractButton>(*this))
        return button->text().replace("&&", "&");
    if (const auto* group = As<QGroupBox>(*this))
        return group->title().replace("&&", "&");
    if (const auto* view = As<QPlainTextEdit>(*this))
        return view->toPlainText();
    const QLineEdit* field = LineEditOf(*this);
    return field ? field->text() : QString();
}

void Control::setText(const QString& text) const
{
    if (auto* label = As<QLabel>(*this)) {
        label->setText(text);
    } else if (auto* button = As<QAbstractButton>(*this)) {
        button->setText(WithoutMnemonics(text));
    } else if (auto* group = As<QGroupBox>(*this)) {
        group->setTitle(WithoutMnemonics(text));
    } else if (auto* view = As<QPlainTextEdit>(*this)) {
        const QSignalBlocker quiet(view);
        view->setPlainText(text);
    } else if (QLineEdit* field = LineEditOf(*this)) {
        field->setText(text);
        // QLineEdit::setText leaves the cursor at the end, which would show the tail of a long
        // text. A field with the focus is left as it is.
        if (!hasFocus())
            field->setCursorPosition(0);
    }
}

void Control::selectAll() const
{
    if (auto* view = As<QPlainTextEdit>(*this))
        view->selectAll();
    else if (QLineEdit* field = LineEditOf(*this))
        field->selectAll();
}

void Control::setReadOnly(bool readOnly) const
{
    if (auto* view = As<QPlainTextEdit>(*this))
        view->setReadOnly(readOnly);
    else if (QLineEdit* field = LineEditOf(*this))
        field->setReadOnly(readOnly);
}

void Control::setMasked(bool masked) const
{
    if (QLineEdit* field = LineEditOf(*this))
        field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

QStringList Control::items() const
{
    if (const auto* tabs = As<TabControl>(*this))
        return tabs->titles();
    QStringList texts;
    if (const auto* box = As<QComboBox>(*this)) {
        for (int i = 0; i < box->count(); ++i)
            texts += box->itemText(i);
    }
    return texts;
}

void Control::setItems(const QStringList& items) const
{
    if (auto* tabs = As<TabControl>(*this)) {
        tabs->setTitles(items);
    } else if (auto* box = As<QComboBox>(*this)) {
        // Filling an empty combo box makes Qt choose the first item and write it into the editor.
        // With "12" typed and new items "10" and "20", the field would read "10"; dropping the
        // choice and writing the text back keeps "12".
        const QString typed = text();
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
        setText(typed);
    }
}

void Control::setFontSize(int points) const
{
    // Converts at a fixed 96 pixels per inch, whatever the screen: 12 points give 16 pixels, 10
    // points give 13.33, rounded to 13.
    SetFontPixels(*this, qRound(points * 96.0 / 72));
}

void Control::setSmall() const
{
    SetFontPixels(*this, look::kSmallFontPixels);
}

void Control::setTextColor(const QColor& color) const
{
    if (QWidget* self = As(*this)) {
        QPalette palette = self->palette();
        // Sets the role that this widget draws its text with, for the disabled state too; other
        // roles keep their colours.
        palette.setColor(self->foregroundRole(), color);
        self->setPalette(palette);
    }
}

void Control::setImage(const QImage& image) const
{
    if (auto* pane = As<UserPane>(*this)) {
        pane->setImage(image);
    } else if (auto* button = As<QAbstractButton>(*this)) {
        button->setIcon(QPixmap::fromImage(image));
        // An image of 64 by 64 pixels with a device pixel ratio of 2 gives an icon of 32 by 32.
        button->setIconSize(image.deviceIndependentSize().toSize());
    }
}

void Control::setHelpTag(const QString& text) const
{
    if (QWidget* self = As(*this)) {
        self->setToolTip(text);
        self->setAccessibleDescription(text);
    }
}

FourCC Control::command() const
{
    return widget_ ? StateOf(widget_).command : FourCC();
}

void Control::setCommand(FourCC command) const
{
    if (widget_)
        StateOf(widget_).command = command;
}

Menu Control::menu() const
{
    const auto* owner = As<MenuOwner>(*this);
    return owner ? owner->items() : Menu();
}

void Control::setProperty(ControlProperty name, std::any value) const
{
    // Removing a property stores an empty std::any here, which property() then reports as nullopt.
    if (widget_)
        StateOf(widget_).properties[name] = std::move(value);
}

std::any Control::anyProperty(ControlProperty name) const
{
    // Looking up an unknown name adds an empty entry for it. The caller's type must match the
    // stored one exactly: an int read as a double yields nullopt.
    return widget_ ? StateOf(widget_).properties[name] : std::any();
}

} // namespace corvane
