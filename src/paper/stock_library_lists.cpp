/*
 * Holds the shared paper lists behind static pointers and builds a list when its accessor finds
 * the pointer empty, handing out a reference that stays good until that pointer is reset.
 */
#include "paper/stock_library_lists.h"

namespace corvane {

namespace {

std::unique_ptr<StockLibraryList> _stockLibraryList;
std::unique_ptr<StockLibraryOrderList> _stockLibraryOrderList;
PaperList gCurrentPaperList = PaperList::User;

template <class List, class... Arguments>
List& MadeOnFirstUse(std::unique_ptr<List>& list, Arguments... arguments)
{
    if (!list)
        list = std::make_unique<List>(arguments...);
    return *list;
}

} // namespace

std::unique_ptr<StockLibraryList> gPrinterStockLibraryList;

StockLibraryList& UserStockLibraryList()
{
    return MadeOnFirstUse(_stockLibraryList);
}

StockLibraryOrderList& UserStockLibraryOrderList()
{
    return MadeOnFirstUse(_stockLibraryOrderList);
}

// References obtained earlier from the user accessors dangle after this. The printer's list is
// kept, yet the current choice goes back to User, so the next currentStockLibraryList call builds
// the user's list again.
void ReleaseUserStockLibraryLists()
{
    _stockLibraryList.reset();
    _stockLibraryOrderList.reset();
    gCurrentPaperList = PaperList::User;
}

StockLibraryList& PrinterStockLibraryList()
{
    return MadeOnFirstUse(gPrinterStockLibraryList, /*transient=*/true);
}

StockLibraryList& currentStockLibraryList()
{
    return gCurrentPaperList == PaperList::User ? UserStockLibraryList() : PrinterStockLibraryList();
}

PaperList CurrentPaperList()
{
    return gCurrentPaperList;
}

void SetCurrentPaperList(PaperList list)
{
    gCurrentPaperList = list;
}

StockLibrary EntryForStock(const Stock& stock)
{
    StockLibrary entry;
    entry.setStock(stock);
    entry.setName(stock.customName());
    return entry;
}

} // namespace corvane
