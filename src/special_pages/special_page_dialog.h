// What the Covers, Inserts and Exceptions dialogs have in common.
#pragma once

#include "paper/stock_menu.h"

namespace corvane {

constexpr int kSummaryFontSize = 9;

/// Shows the job's paper beside the page's own, for comparison. It must outlive the dialog.
void ShowJobPaper(ModalDialog& dialog, ControlID summary, ControlID picture,
                  const std::optional<Stock>& jobPaper);

/// What a paper menu of the dialog needs to show its paper in these two controls.
StockMenuCommandEventHandlerData PaperMenuData(const ModalDialog& dialog, ControlID summary,
                                               ControlID picture, Stock* paper, DialogMode mode,
                                               JobContext context);

/// Lets the field take page ranges only, and lets OK follow whether the user leaves any text in it.
void SetUpPagesField(ModalDialog& dialog, ControlID field);

/// Lets the pane show the picture of the pop-up's item: the first picture for the first item, and so on.
void ShowPictureOfChoice(ModalDialog& dialog, ControlID pane, ControlID popup, const QStringList& pictures);

} // namespace corvane
