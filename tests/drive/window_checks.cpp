/*
 * Checks a window for faults that a user would notice: missing strings, cut-off text, controls
 * that Tab cannot reach, children outside their parent and controls on top of each other.
 * CheckWindow tests the text of an alert first and then, if the window is a control, lets an
 * Inspection walk down its visible children. The walk collects faults instead of stopping at the
 * first, and they are thrown together as one StepError. Leaves are remembered for the whole walk,
 * so overlaps are found between different branches too.
 */
#include "drive/window_checks.h"

#include "drive/screen.h"
#include "drive/steps.h"
#include "platform/standard_dialogs.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

namespace corvane {

namespace {

void CollectMenuTexts(const Menu& menu, QStringList& texts)
{
    // Menu items count from 1. The recursion ends at a submenu without items, for which the loop
    // does not run.
    for (int index = 1; index <= menu.count(); ++index) {
        texts += menu.item(index).text;
        CollectMenuTexts(menu.item(index).submenu, texts);
    }
}

bool LacksAString(const Control& control)
{
    constexpr int kRowsLookedAt = 20;
    // Gathers all texts into one list, so that a single search for the marker covers the control
    // with its tooltip, title, menus and columns.
    QStringList texts = control.items();
    texts << control.text() << As(control)->toolTip() << As(control)->windowTitle();
    CollectMenuTexts(control.menu(), texts);
    if (const auto* list = As<ListWidget>(control)) {
        for (const ListColumn& column : list->list().columns)
            texts += column.title;
        // Bounds the work on long lists: of 500 rows only the first 20 are read.
        for (int row = 0; row < std::min(list->list().rowCount(), kRowsLookedAt); ++row)
            texts += CellsOfRow(*list, row);
    }
    return texts.join('\n').contains(kStringNotFound);
}

/// The size that the control's text needs.
QSize NeededSize(const Control& control, const std::vector<Bundle>& bundles)
{
    constexpr int kLeastPadding = 12;
    const QWidget* widget = As(control);
    const QString text = control.text();
    const int textWidth = widget->fontMetrics().size(0, text).width();
    if (const auto* label = As<QLabel>(control)) {
        // A wrapping label is measured within its own width, so a long text asks for more height.
        // Without wrapping it asks for more width.
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // A default QSize is -1 by -1 and so demands nothing from the caller's comparison.
        return text.isEmpty() ? QSize()
                              : label->fontMetrics().boundingRect(label->rect(), flags, text).size();
    }
    if (const auto* popup = As<PopupButton>(control)) {
        // What the user has typed may be of any length; the bundle's own texts must fit.
        const bool isOwnText =
            textWidth > popup->textRoom() && std::ranges::any_of(bundles, [&](const Bundle& bundle) {
                // Searches the strings backwards, from text to key, and a null key means that this
                // bundle has no such text. The cheap width test comes first and spares the search
                // when the text fits.
                return !bundle.strings().key(text).isNull();
            });
        // What the popup needs beside its text is its width less the text room. With a width of
        // 120, room for 90 and a text of 110 it needs 140. The height of 0 demands nothing.
        return isOwnText ? QSize(popup->width() - popup->textRoom() + textWidth, 0) : QSize();
    }
    if (const auto* tabs = As<TabControl>(control))
        return tabs->findChild<QTabBar*>()->size();
    if (text.isEmpty())
        return {};
    // The size hint includes the mark beside the text. This test must precede the next one, since
    // check boxes and radio buttons are abstract buttons too and would get the plain padding.
    if (As<QCheckBox>(control) || As<QRadioButton>(control) || As<MenuButton>(control))
        return {widget->sizeHint().width(), widget->fontMetrics().size(0, text).height()};
    if (As<QAbstractButton>(control) || As<QGroupBox>(control))
        return {textWidth + kLeastPadding, widget->fontMetrics().size(0, text).height()};
    return {};
}

bool TakesTabFocus(const QWidget& widget)
{
    return widget.focusPolicy() & Qt::TabFocus;
}

/// Whether a control that the user can change takes no focus from the Tab key. Of a set of radio buttons one
/// is a stop, the chosen one when it is shown, and the arrow keys lead to the others.
bool IsUnreachableByKeyboard(const QWidget& widget)
{
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        // The set is judged as a whole, so one reachable member clears all of them. A button
        // without a set falls through to the ordinary test.
        if (const auto set = RadioSet(*radio); !set.isEmpty()) {
            return radio->isEnabled() && std::ranges::none_of(set, [](const QAbstractButton* one) {
                       const bool shownChoice = one->isChecked() && one->isVisibleTo(one->window());
                       return one->isEnabled() && (shownChoice || TakesTabFocus(*one));
                   });
        }
    }
    const bool takesInput =
        qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
        qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
        qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget);
    // A disabled control is no fault, because it cannot be used with the mouse either.
    return takesInput && widget.isEnabled() && !TakesTabFocus(widget);
}

QString Describe(const Control& control)
{
    const QRect frame = control.frame();
    return Format("%@ \"%@\" (%d, %d, %d x %d)", NameOf(*As(control)), control.text().left(40), frame.x(),
                  frame.y(), frame.width(), frame.height());
}

// Serves one window, as the leaves it has seen are never cleared. It keeps a reference to the
// bundles, which must outlive it.
class Inspection {
public:
    explicit Inspection(const std::vector<Bundle>& bundles) : bundles_(bundles) {}

    void inspect(const Control& control)
    {
        if (LacksAString(control))
            faults_ += Describe(control) + " shows " + kStringNotFound;
        const QSize size = control.frame().size();
        // expandedTo takes the larger of each dimension, so the size stays the same only if the
        // need fits. A control of 80 x 20 that needs 95 x 16 expands to 95 x 20 and is reported.
        if (const QSize needed = NeededSize(control, bundles_); size.expandedTo(needed) != size)
            faults_ +=
                Format("%@ is cut off: it needs %d x %d", Describe(control), needed.width(), needed.height());

        if (IsUnreachableByKeyboard(*As(control)))
            faults_ += Describe(control) + " cannot be reached with Tab";

        const std::vector<Control> children = control.children();
        // Only controls without children are compared, since a parent always lies under its own
        // children. Hidden children count here, so a control that has nothing else is no leaf.
        if (children.empty())
            checkOverlap(control);
        for (const Control& child : children) {
            // An open menu is a window of its own, placed where the screen has room.
            if (!As(child)->isVisible() || As(child)->isWindow())
                continue;
            // The child's frame is relative to its parent, which is why it is held against rect()
            // and not against the parent's frame. Empty frames take no room and are passed over.
            if (!child.frame().isEmpty() && !As(control)->rect().contains(child.frame()))
                faults_ += Describe(child) + " is outside " + Describe(control);
            inspect(child);
        }
    }

    const QStringList& faults() const { return faults_; }

private:
    void checkOverlap(const Control& leaf)
    {
        const QWidget* widget = As(leaf);
        // Leaves of different parents can be compared only in the coordinates of the window they
        // share.
        const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
        // Looks at earlier leaves only and adds this one afterwards, so each pair is compared once
        // and no leaf with itself.
        for (const auto& [other, otherPlace] : leaves_) {
            if (place.intersects(otherPlace))
                faults_ += Describe(leaf) + " is over " + Describe(other);
        }
        leaves_.emplace_back(leaf, place);
    }

    const std::vector<Bundle>& bundles_;
    std::vector<std::pair<Control, QRect>> leaves_;
    QStringList faults_;
};

} // namespace

void CheckWindow(QWidget* window, const std::vector<Bundle>& bundles)
{
    // Comes before the test for a control, so that an alert is checked for missing strings even if
    // it is not one.
    if (window && window->objectName() == kAlertWindowName && ShownText(*window).contains(kStringNotFound))
        throw StepError{Format("the alert shows %@", kStringNotFound)};
    if (!IsControl(window))
        return;
    Inspection inspection(bundles);
    inspection.inspect(Control(window));
    // Reports all faults of the window at once, a line for each.
    if (!inspection.faults().isEmpty())
        throw StepError{
            Format("in the window \"%@\":\n  %@", window->windowTitle(), inspection.faults().join("\n  "))};
}

} // namespace corvane
