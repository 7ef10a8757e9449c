// Small operations on tab controls and summary views.
#pragma once

#include "platform/control.h"

#include <span>

namespace corvane {

/// Shows, enables and activates the pane that the tab control's value selects, and does the opposite to the
/// rest.
void UpdateTabControl(const Control& tabControl, std::span<const Control> panes);

/// Shows and enables the `item`-th, from 1, of the controls with the tab control's signature and these
/// numbers.
void selectItemOfTabControl(const Control& tabControl, int item, std::span<const int> paneIDs);

/// The control with the signature of `control` and that number, from the innermost pane around it that has
/// one.
Control FindNear(const Control& control, int id);

/// Makes a text view of the nib an empty, read-only summary.
void SetupTextViewControl(const Control& textView, int fontSize);

void UpdateSummaryTextView(const Control& textView, const QString& text);

} // namespace corvane
