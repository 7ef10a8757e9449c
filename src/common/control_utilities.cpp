/*
 * Switches the panes of tab controls, finds controls by number in the surrounding panes and sets
 * up text views as read-only summaries.
 */
#include "common/control_utilities.h"

namespace corvane {

void UpdateTabControl(const Control& tabControl, std::span<const Control> panes)
{
    int item = 0;
    for (const Control& pane : panes) {
        // Tabs count from 1, so the position is raised before it is compared. With a value of 2
        // the second pane is shown, and a value beyond the panes hides them all.
        const bool selected = ++item == tabControl.value();
        pane.setActive(selected);
        pane.setEnabled(selected);
        pane.setVisible(selected);
    }
    tabControl.redraw();
}

void selectItemOfTabControl(const Control& tabControl, int item, std::span<const int> paneIDs)
{
    int position = 0;
    for (const int id : paneIDs) {
        const Control pane = FindNear(tabControl, id);
        const bool selected = ++position == item;
        pane.setEnabled(selected);
        pane.setVisible(selected);
    }
}

Control FindNear(const Control& control, int id)
{
    // The search starts inside the control itself and moves outwards, so the nearest match wins
    // when a number occurs more than once.
    for (Control pane = control; pane; pane = pane.parent()) {
        if (Control found = pane[{control.id().signature, id}])
            return found;
    }
    return {};
}

void SetupTextViewControl(const Control& textView, int fontSize)
{
    textView.setFontSize(fontSize);
    textView.setText({});
    textView.setReadOnly(true);
}

void UpdateSummaryTextView(const Control& textView, const QString& text)
{
    textView.setText(text);
    textView.setReadOnly(true);
}

} // namespace corvane
