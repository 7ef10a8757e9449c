// The list view of the named-paper dialog: its columns, its rows, and what is remembered of both.
#pragma once

#include "paper/stock_library_prefs.h"
#include "paper/stock_library_rows.h"

namespace corvane {

/// Shows a copy of a list, so the list may change at any time; the view follows at the next load().
class StockLibraryBrowser {
public:
    StockLibraryBrowser(Bundle bundle, const Control& view) : bundle_(std::move(bundle)), view_(view) {}
    StockLibraryBrowser(const StockLibraryBrowser&) = delete;
    StockLibraryBrowser& operator=(const StockLibraryBrowser&) = delete;
    ~StockLibraryBrowser() { view_.setSource({}); }

    /// The view starts sorted by name. Its help tags describe the papers for `jobContext`.
    void ConfigureStockLibraryListAndInstallCallbacks(JobContext jobContext);
    /// Shows the columns that the preferences ask for, and titles and sizes them.
    void BuildDataBrowserControl(const StockLibraryPrefs& prefs) const;

    /// Shows the papers that pass the search. The selected ones and `alsoShown` need not pass it.
    void load(const StockLibraryList& list, const QString& alsoShown = {});
    void clear();
    /// Searches anew, which drops the selection.
    void UpdateStockLibraryBrowser(const QString& search);

    int rowCount() const { return static_cast<int>(view_.rows().size()); }
    int selectedCount() const { return static_cast<int>(view_.selection().size()); }
    /// In the order shown.
    std::vector<PaperRow> selection() const;
    /// Nothing unless exactly one row is selected.
    std::optional<PaperRow> soleSelection() const;

    // `preferences` is the contents of the named-paper preference file.

    void setColumnWidths(const Dictionary& preferences) const;
    void storeColumnWidths(Dictionary& preferences) const;
    /// Scrolls to the paper that was last used in a job, without selecting it.
    void setSelectedRow(const Dictionary& preferences) const;
    void storeSelectedRow(Dictionary& preferences) const;

private:
    void SetDataBrowserColumnTitle() const;
    std::vector<ItemID> itemsWhere(const std::function<bool(const PaperRow&)>& wanted) const;

    Bundle bundle_;
    ListView view_;
    /// An ItemID is an index into these.
    std::vector<PaperRow> papers_;
    QString search_;
};

} // namespace corvane
