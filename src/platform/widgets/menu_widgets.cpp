/*
 * Builds a toolkit popup from a platform menu each time a button is pressed or gets the Up or Down
 * key, and paints the two buttons that use it. A triggered item comes back through the event loop
 * as its menu and number, and goes out as a command, if it has one, and then a hit. Items are
 * numbered from 1.
 */
#include "platform/widgets/control_state.h"
#include "platform/widgets/simple_widgets.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kArrowWidth = 20;
constexpr int kPopupTextIndent = 6;

} // namespace

MenuOwner::MenuOwner(QWidget* parent) : QPushButton(parent)
{
    menu_.setChangeListener([this] { update(); });
    connect(this, &QPushButton::pressed, this, &MenuOwner::showMenu);
}

MenuOwner::~MenuOwner()
{
    // The listener holds this button's address; left in place, a later change to the menu could
    // call update() on a destroyed widget.
    menu_.setChangeListener({});
}

void MenuOwner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        showMenu();
    else
        QPushButton::keyPressEvent(event);
}

void MenuOwner::showMenu()
{
    // The popup takes the mouse release that would otherwise let the button up.
    setDown(false);
    if (menu_.count() == 0)
        return;
    auto* shown = new QMenu(this);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    // Without this, a click on the button to close the popup would be replayed and open it again.
    shown->setAttribute(Qt::WA_NoMouseReplay);
    shown->setMinimumWidth(width());
    fill(*shown, menu_);
    shown->popup(mapToGlobal(QPoint(0, height())));
    // A separator is an action too, so item 3 is action 2. For item 0, value(-1) gives null and no
    // action is preselected.
    if (QAction* current = shown->actions().value(currentItem() - 1); current && !current->menu())
        shown->setActiveAction(current);
}

void MenuOwner::fill(QMenu& shown, const Menu& menu)
{
    for (int index = 1; index <= menu.count(); ++index) {
        const MenuItem item = menu.item(index);
        if (item.text == kSeparatorText) {
            shown.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item.submenu) {
            QMenu* submenu = shown.addMenu(WithoutMnemonics(item.text));
            fill(*submenu, item.submenu);
            action = submenu->menuAction();
        } else {
            action = shown.addAction(WithoutMnemonics(item.text));
            // Queued, so that the menu is gone before a handler opens a dialog.
            connect(
                action, &QAction::triggered, this, [this, menu, index] { choose(menu, index); },
                Qt::QueuedConnection);
        }
        action->setEnabled(item.enabled);
        // The same number in a submenu is another item, so the menu is compared too.
        if (item.checked || (menu == menu_ && index == currentItem())) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

void MenuOwner::choose(const Menu& menu, int index)
{
    const Control control(this);
    // Runs before both events, so their handlers meet the button as the choice left it.
    if (menu == menu_)
        itemChosen(index);
    if (const FourCC command = menu.item(index).command)
        Send(control, CommandEvent{command, menu, index});
    SendHit(control);
}

QSize MenuButton::sizeHint() const
{
    return QPushButton::sizeHint() + QSize(kArrowWidth, 0);
}

void MenuButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);
    painter.drawControl(QStyle::CE_PushButtonBevel, button);

    // Copied before the label's rectangle shrinks. In a button 100 wide with a label, the arrow
    // starts at 80 and the label ends at 84; without one, the arrow has the whole button.
    QStyleOption arrow = button;
    if (!text().isEmpty() || !icon().isNull()) {
        arrow.rect.setLeft(width() - kArrowWidth);
        button.rect.setRight(arrow.rect.left() + 4);
        painter.drawControl(QStyle::CE_PushButtonLabel, button);
    }
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

int PopupButton::value() const
{
    // The stored value may exceed the menu: 5 reads as 3 while there are three items, and as 5
    // once there are five. An empty menu gives 0.
    return std::min(value_, items().count());
}

void PopupButton::setValue(int value)
{
    value_ = std::max(value, 1);
    update();
}

int PopupButton::textRoom() const
{
    return width() - kPopupTextIndent - kArrowWidth;
}

void PopupButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox box;
    box.initFrom(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, box);
    painter.drawItemText(QRect(kPopupTextIndent, 0, textRoom(), height()),
                         Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(),
                         fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom()),
                         QPalette::ButtonText);
}

} // namespace corvane
