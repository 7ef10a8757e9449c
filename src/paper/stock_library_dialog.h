// The named-paper dialog, in which the user keeps a library of papers and picks one for the job.
#pragma once

#include "common/modal_dialog.h"
#include "common/setting_map.h"
#include "model/stock.h"

namespace corvane {

/// Ok is "Use In Job": `stock` is then the chosen paper, passed through validateAndFixStockEntry.
DialogResult RunModalStockLibraryDialog(const Bundle& bundle, JobContext jobContext, Stock& stock);

/// Unsets the values that the printer does not offer. A paper that is changed by this loses its name.
void validateAndFixStockEntry(Stock& stock);

/// Draws the two marks of a legend, for a window that has panes for them.
OSStatus StockLibraryDrawEventHandler(const DrawEvent& event, const Control& inUseLegend,
                                      const Control& unsupportedLegend);

} // namespace corvane
