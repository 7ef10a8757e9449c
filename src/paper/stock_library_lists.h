// The lists of named papers that the whole plug-in shares. Main thread only.
#pragma once

#include "model/stock_library.h"

namespace corvane {

/// The user's own papers and the most recently used of them. Each is read when it is first asked for, so
/// that a large library does not slow the start of the print dialog.
StockLibraryList& UserStockLibraryList();
StockLibraryOrderList& UserStockLibraryOrderList();

/// Lets go of the user's lists, so that the next print dialog reads them afresh. For the Terminate of the
/// Paper/Output panel; nothing needs calling at its start.
void ReleaseUserStockLibraryLists();

/// The papers that the printer has reported, or null before there is such a list. It is never stored, and it
/// outlives the print dialog.
extern std::unique_ptr<StockLibraryList> gPrinterStockLibraryList;

/// gPrinterStockLibraryList, made empty when it does not exist.
StockLibraryList& PrinterStockLibraryList();

enum class PaperList { User, Printer };

/// The list that the named-paper dialog shows, or showed last.
StockLibraryList& currentStockLibraryList();
PaperList CurrentPaperList();
void SetCurrentPaperList(PaperList list);

/// A new entry that goes by the paper's custom name.
StockLibrary EntryForStock(const Stock& stock);

} // namespace corvane
