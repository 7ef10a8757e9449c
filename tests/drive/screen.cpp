/*
 * Finds dialogs, controls and texts in the live widget tree, so that steps can act on what is on
 * the screen. The lookups build on each other: RequireFrontWindow picks the dialog, ControlsWithID
 * searches it by object name, and VisibleControl and EnabledControl narrow the result. A target
 * that is not ready raises NotYet, which can be tried again, while a malformed ID raises
 * StepError. Wording compares a scenario's text with what is shown, and ShownText flattens a
 * widget into lines.
 */
#include "drive/screen.h"

#include "drive/steps.h"
#include "platform/standard_dialogs.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBrowser>

#include <algorithm>

namespace corvane {

QString ObjectNameOf(ControlID id)
{
    // For the signature `Host` and the number 4 this gives `Host_4`.
    return Format("%@_%d", id.signature.toString(), id.id);
}

QDialog* FrontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        // A modeless dialog counts only when its parent is the active modal window. With no modal
        // window `modal` is null, and a modeless dialog without a parent matches.
        if (dialog && dialog->isVisible() && !dialog->isModal() && dialog->parentWidget() == modal)
            return dialog;
    }
    return qobject_cast<QDialog*>(modal);
}

QDialog& RequireFrontWindow()
{
    QDialog* window = FrontWindow();
    if (!window)
        throw NotYet{"no window is open"};
    // There is no window manager to do it.
    if (!window->isActiveWindow() && !QApplication::activePopupWidget())
        QApplication::setActiveWindow(window);
    return *window;
}

ControlID ParseControlID(const QString& signature, const QString& number)
{
    bool isNumber = false;
    const int id = number.toInt(&isNumber);
    // `Host 4` passes; `Hos 4` fails on the length and `Host x` on the number.
    if (signature.size() != 4 || !isNumber)
        throw StepError{Format("%@ %@ is no control's signature and number", signature, number)};
    return {FourCC::fromString(signature), id};
}

QWidgetList ControlsWithID(ControlID id)
{
    QWidgetList controls = RequireFrontWindow().findChildren<QWidget*>(ObjectNameOf(id));
    if (controls.isEmpty())
        throw NotYet{Format("the window \"%@\" has no %@", FrontWindow()->windowTitle(), ObjectNameOf(id))};
    return controls;
}

QWidget& VisibleControl(ControlID id)
{
    const QWidgetList controls = ControlsWithID(id);
    // Several widgets may share an ID, and the first visible one is taken. A widget inside a
    // hidden parent is not visible either.
    const auto visible = std::ranges::find_if(controls, &QWidget::isVisible);
    if (visible == controls.end())
        throw NotYet{ObjectNameOf(id) + " is hidden"};
    return **visible;
}

QWidget& EnabledControl(ControlID id)
{
    QWidget& control = VisibleControl(id);
    if (!control.isEnabled())
        throw NotYet{ObjectNameOf(id) + " is disabled"};
    return control;
}

QString NameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

Wording::Wording(const QString& text, const std::vector<Bundle>& bundles) : forms_{text}
{
    // A bundle without the key adds the text itself, which removeDuplicates then drops. A
    // translation thus ends up last, where quoted() picks it for messages.
    for (const Bundle& bundle : bundles)
        forms_ += bundle.strings().value(text, text);
    forms_.removeDuplicates();
}

bool Wording::isIn(const QString& shown) const
{
    return std::ranges::any_of(forms_, [&](const QString& form) { return shown.contains(form); });
}

int Wording::findIn(const QStringList& shown) const
{
    const auto found = std::ranges::find_if(shown, [this](const QString& text) { return is(text); });
    if (found == shown.end())
        throw NotYet{Format("there is no %@ among: %@", quoted(), shown.join(" | "))};
    return static_cast<int>(found - shown.begin());
}

QStringList CellsOfRow(const QWidget& list, int row)
{
    const ListModel& model = static_cast<const ListWidget&>(list).list();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells += model.index(row, column).data().toString();
    return cells;
}

QString ShownText(QWidget& widget)
{
    const Control control(&widget);
    if (const auto* field = As<QLineEdit>(control))
        return field->displayText();
    if (const auto* browser = As<QTextBrowser>(control))
        return browser->toPlainText();
    // Tabs count from 1, so value 2 reads title 1, and value 0 reads position -1, for which
    // value() returns an empty string.
    if (const auto* tabs = As<TabControl>(control))
        return tabs->titles().value(tabs->value() - 1);
    // The value counts from 1 here too, and 0 means that no button is chosen.
    if (As<RadioGroup>(control))
        return control.value() > 0 ? control.children().at(control.value() - 1).text() : QString();

    QStringList lines{control.text()};
    if (const auto* list = As<ListWidget>(control)) {
        for (int row = 0; row < list->list().rowCount(); ++row)
            lines += CellsOfRow(*list, row).join(" | ");
    } else if (widget.focusPolicy() == Qt::NoFocus || widget.isWindow()) {
        // Only a window or a widget that takes no focus is entered, so the inner widgets of a
        // focusable control add no lines. Children that are windows of their own are left out.
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow())
                lines += ShownText(*child);
        }
    }
    // Empty texts would leave blank lines, and the break marks would keep a shown text from
    // matching the scenario's words.
    lines.removeAll(QString());
    return lines.join('\n').remove(kLineBreakOpportunity);
}

} // namespace corvane
