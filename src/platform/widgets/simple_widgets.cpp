/*
 * Paints and drives small controls on the toolkit's widgets, and reports what the user does with
 * them through Send and SendHit. The values of groups, arrows and tabs are set without sending a
 * hit from here, so a handler may set a value without calling itself again. Radio buttons find
 * their rivals through RadioSet, and a group switches them through SetChecked. The arrows keep
 * their pressed half and a timer between press and release.
 */
#include "platform/widgets/simple_widgets.h"

#include "platform/widgets/control_state.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace corvane {

void UserPane::setImage(const QImage& image)
{
    image_ = image;
    update();
}

// Draws the image in the middle, then lets the handlers draw over it with the same painter, so a
// disabled pane dims their drawing too unless they set the opacity themselves.
void UserPane::paintEvent(QPaintEvent* /*event*/)
{
    constexpr qreal kDisabledOpacity = 0.4;
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(kDisabledOpacity);
    // Measured in device-independent pixels, so an image for a dense screen is centred by the size
    // it is shown at. In a pane 100 wide, an image 60 wide starts at 20; one 120 wide starts at
    // -10 and loses as much on either side.
    const QSize margin = size() - image_.deviceIndependentSize().toSize();
    painter.drawImage(margin.width() / 2, margin.height() / 2, image_);
    const Control control(this);
    Send(control, DrawEvent{control, painter, rect()});
}

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent)
{
    // The toolkit makes radio buttons exclude their siblings by default; outside a group that has
    // to be off, or unrelated buttons of one pane would switch each other off.
    setAutoExclusive(dynamic_cast<RadioGroup*>(parent) != nullptr);
}

void RadioButton::nextCheckState()
{
    // A set turns its last choice off this way when another button is turned on.
    const QButtonGroup* set = group();
    // A button that is off goes on, and one that is on stays on, unless its set already counts
    // another as the checked one.
    setChecked(!isChecked() || !set || set->checkedButton() == this);
}

void RadioButton::keyPressEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    const bool forth = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    const QList<QAbstractButton*> set = RadioSet(*this);
    if (!(back || forth) || set.isEmpty() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The toolkit would look for a button in the arrow's direction, which a column of titles of different
    // lengths leaves to chance for Left and Right.
    const qsizetype step = back ? -1 : 1;
    // Starts beside this button and passes over disabled and hidden ones. There is no wrapping: at
    // either end the loop finds nothing, and the key is used up without effect.
    for (qsizetype index = set.indexOf(this) + step; index >= 0 && index < set.size(); index += step) {
        QAbstractButton* next = set[index];
        if (next->isEnabled() && next->isVisibleTo(window())) {
            // As a click does; then the focus follows, wherever the dialog put it on that hit.
            next->click();
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

// Counts from 1 in the order of findChildren, which setValue shares: with the third button on this
// is 3, and with none on it is 0.
int RadioGroup::value() const
{
    const auto radios = findChildren<QRadioButton*>();
    const auto on = std::ranges::find_if(radios, &QRadioButton::isChecked);
    return on == radios.end() ? 0 : static_cast<int>(on - radios.begin()) + 1;
}

void RadioGroup::setValue(int value)
{
    const auto radios = findChildren<QRadioButton*>();
    // A value past the end picks the last button: 5 among three gives index 2. 0 gives -1, which
    // matches no button, so all go off.
    const auto chosen = std::min<qsizetype>(value, radios.size()) - 1;
    for (qsizetype i = 0; i < radios.size(); ++i)
        SetChecked(*radios[i], i == chosen);
}

QList<QAbstractButton*> RadioSet(const QRadioButton& radio)
{
    if (const QButtonGroup* set = radio.group())
        return set->buttons();
    if (!dynamic_cast<const RadioGroup*>(radio.parentWidget()))
        return {};
    const auto siblings = radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return {siblings.begin(), siblings.end()};
}

void SetChecked(QAbstractButton& button, bool checked)
{
    if (checked || !button.isChecked()) {
        button.setChecked(checked);
        return;
    }
    // The toolkit refuses to turn off the one button that is on in an exclusive set.
    QButtonGroup* set = button.group();
    const bool exclusive = set ? set->exclusive() : button.autoExclusive();
    // Exclusion is lifted just for this one change and then put back as it was, on the set if
    // there is one and otherwise on the button.
    set ? set->setExclusive(false) : button.setAutoExclusive(false);
    button.setChecked(false);
    set ? set->setExclusive(exclusive) : button.setAutoExclusive(exclusive);
}

LittleArrows::LittleArrows(QWidget* parent) : QWidget(parent)
{
    connect(&repeat_, &QTimer::timeout, this, [this] {
        constexpr int kRepeatMs = 60;
        // The first wait is set by the mouse press; from here on the shorter one holds. The timer
        // is restarted before the step, so that a release handled while the handlers run can still
        // stop it.
        repeat_.start(kRepeatMs);
        step();
    });
}

void LittleArrows::setValue(int value)
{
    value_ = std::clamp(value, minimum_, maximum_);
}

void LittleArrows::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, since std::clamp needs its limits in order.
    // setRange(10, 5) leaves 10 as the one value allowed, and the current value is moved there.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void LittleArrows::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, frame);
    for (const Held half : {Held::Up, Held::Down}) {
        QStyleOption arrow;
        arrow.initFrom(this);
        // Each half is inset by two pixels at the sides and its outer edge. At a height of 24 the
        // upper arrow takes 2 to 12 and the lower one 12 to 22.
        arrow.rect = QRect(2, half == Held::Up ? 2 : height() / 2, width() - 4, height() / 2 - 2);
        if (half == held_)
            painter.fillRect(arrow.rect, palette().mid());
        painter.drawPrimitive(half == Held::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                              arrow);
    }
}

void LittleArrows::mousePressEvent(QMouseEvent* event)
{
    constexpr int kFirstRepeatMs = 400;
    if (event->button() != Qt::LeftButton)
        return;
    held_ = event->position().y() < height() / 2.0 ? Held::Up : Held::Down;
    repeat_.start(kFirstRepeatMs);
    update();
    step();
}

void LittleArrows::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    repeat_.stop();
    update();
    // The repaint asked for above comes later, when no half is held any more. A release that ends
    // no press of the arrows sends no hit.
    if (std::exchange(held_, Held::None) != Held::None)
        SendHit(Control(this));
}

// Only reports which half is held and leaves value_ alone; changing it is up to the handlers. Both
// callers run while a half is held, as a release stops the timer before it clears held_.
void LittleArrows::step()
{
    const Control control(this);
    Send(control, TrackEvent{control, held_ == Held::Up ? ControlPart::UpButton : ControlPart::DownButton});
}

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    // Reached when the user picks a tab; setValue and setTitles block the bar's signals and so
    // send no hit.
    connect(bar_, &QTabBar::currentChanged, this, [this] {
        update();
        SendHit(Control(this));
    });
}

int TabControl::value() const
{
    return bar_->currentIndex() + 1;
}

void TabControl::setValue(int value)
{
    const QSignalBlocker quiet(bar_);
    // Tabs count from 1: with three of them, 5 picks the last and 0 the first. Without tabs the
    // index comes out as 0, which the bar ignores; std::clamp could not be used there, as its
    // upper limit would lie below the lower.
    bar_->setCurrentIndex(std::max(1, std::min(value, bar_->count())) - 1);
    update();
}

QStringList TabControl::titles() const
{
    QStringList titles;
    // Undoes the doubling that setTitles does, so a title comes back as it was given.
    for (int i = 0; i < bar_->count(); ++i)
        titles += bar_->tabText(i).replace("&&", "&");
    return titles;
}

void TabControl::setTitles(const QStringList& titles)
{
    const QSignalBlocker quiet(bar_);
    // Read before the tabs go, since removing them changes the current index. Setting it again
    // keeps the position, not the title: with tab 3 chosen and two new titles, tab 2 is chosen.
    const int chosen = value();
    while (bar_->count() > 0)
        bar_->removeTab(0);
    for (const QString& title : titles)
        bar_->addTab(WithoutMnemonics(title));
    bar_->adjustSize();
    setValue(chosen);
}

void TabControl::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts two pixels above the bar's lower edge, so the bar, a child painted over it,
    // covers the seam.
    frame.rect.setTop(bar_->height() - 2);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace corvane
