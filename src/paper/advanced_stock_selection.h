// The dialog that edits every attribute of a paper at once, for the job or as a named paper.
#pragma once

#include "common/modal_dialog.h"
#include "common/setting_map.h"
#include "model/stock.h"

namespace corvane {

class StockLibraryList;

/// Only OK changes the stock.
DialogResult RunModalAdvancedStockSelection(const Bundle& bundle, DialogMode mode, JobContext context,
                                            Stock& stock);

/// The variant that adds, edits or copies a named paper. Its name must not be taken in `uniqueIn` (null
/// allows duplicates), unless the user agrees to replace that entry. After OK, `replace` says that the user
/// agreed, or that an edited paper has kept its name.
DialogResult RunModalNamedPaperStockSelection(const Bundle& bundle, DialogMode mode, JobContext context,
                                              Stock& stock, const StockLibraryList* uniqueIn, bool& replace);

/// Asks whether the named paper of that name shall give way to a new one.
bool ConfirmReplaceNamedPaper(const Bundle& bundle, const QString& name);

} // namespace corvane
