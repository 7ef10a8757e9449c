#include "paper/stock_library_browser.h"

#include "model/ticket_fields.h"

#include <QSet>
#include <QUuid>

namespace corvane {

namespace {

constexpr int kFirstOptionalColumn = kPaperColumns.size() - kOptionalColumnCount;

ListColumn AddedColumn(FourCC id)
{
    return {.id = id, .width = 150, .minimumWidth = 100, .maximumWidth = 300, .centerTitle = true};
}

} // namespace

void StockLibraryBrowser::ConfigureStockLibraryListAndInstallCallbacks(JobContext jobContext)
{
    const auto cell = [this](ItemID item, FourCC column) {
        return StockLibraryListItemDataCallback(papers_[item], column);
    };
    const auto sortsBefore = [this](ItemID one, ItemID other, FourCC column) {
        return StockLibraryListItemCompareCallback(papers_[one], papers_[other], column);
    };
    const auto helpTag = [this, jobContext](ItemID item, FourCC column) {
        return StockLibraryListGetHelpContentCallback(bundle_, jobContext, papers_[item], column);
    };
    view_.setSource({cell, sortsBefore, helpTag});
    view_.sortAscending(paper_columns::Name);
}

void StockLibraryBrowser::BuildDataBrowserControl(const StockLibraryPrefs& prefs) const
{
    for (int option = 0; option < kOptionalColumnCount; ++option) {
        const int position = kFirstOptionalColumn + option;
        const FourCC column = kPaperColumns[position].id;
        if (!prefs.showsColumn[option])
            view_.removeColumn(column);
        else if (!view_.columnWidth(column))
            view_.addColumn(AddedColumn(column), position);
    }
    SetDataBrowserColumnTitle();
    view_.autoSizeColumns();
}

void StockLibraryBrowser::load(const StockLibraryList& list, const QString& alsoShown)
{
    QSet<QString> selected;
    for (const ItemID item : view_.selection())
        selected += papers_[item].uuid();

    papers_.clear();
    papers_.reserve(list.stockList().size());
    for (const auto& [uuid, entry] : list.stockList().asKeyValueRange())
        papers_.emplace_back(bundle_, uuid, entry);
    RankTexts(papers_);

    view_.setRows(itemsWhere([&](const PaperRow& paper) {
        return paper.matches(search_) || selected.contains(paper.uuid()) || paper.uuid() == alsoShown;
    }));
    view_.select(itemsWhere([&](const PaperRow& paper) { return selected.contains(paper.uuid()); }));
}

void StockLibraryBrowser::clear()
{
    view_.setRows({});
    papers_.clear();
}

void StockLibraryBrowser::UpdateStockLibraryBrowser(const QString& search)
{
    search_ = search;
    view_.setRows(itemsWhere([&](const PaperRow& paper) { return paper.matches(search); }));
    view_.scrollToTopLeft();
}

std::vector<PaperRow> StockLibraryBrowser::selection() const
{
    std::vector<PaperRow> papers;
    for (const ItemID item : view_.selection())
        papers.push_back(papers_[item]);
    return papers;
}

std::optional<PaperRow> StockLibraryBrowser::soleSelection() const
{
    const std::vector<ItemID> items = view_.selection();
    return items.size() == 1 ? std::optional(papers_[items.front()]) : std::nullopt;
}

void StockLibraryBrowser::setColumnWidths(const Dictionary& preferences) const
{
    const Dictionary widths = DictionaryOf(preferences[library_keys::ColumnWidths]);
    for (const FourCC column : view_.columns()) {
        if (const auto width = widths[column.toString()].integer())
            view_.setColumnWidth(column, *width);
    }
}

void StockLibraryBrowser::storeColumnWidths(Dictionary& preferences) const
{
    Dictionary widths;
    for (const FourCC column : view_.columns())
        widths.set(column.toString(), view_.columnWidth(column).value_or(0));
    preferences.set(library_keys::ColumnWidths, widths);
}

void StockLibraryBrowser::setSelectedRow(const Dictionary& preferences) const
{
    const QUuid stored(preferences[library_keys::SelectedRow].string().value_or(QString()));
    const std::vector<ItemID> items =
        itemsWhere([&](const PaperRow& paper) { return QUuid(paper.uuid()) == stored; });
    if (!stored.isNull() && !items.empty())
        view_.reveal(items.front());
}

void StockLibraryBrowser::storeSelectedRow(Dictionary& preferences) const
{
    if (const auto paper = soleSelection())
        preferences.set(library_keys::SelectedRow, paper->uuid());
}

void StockLibraryBrowser::SetDataBrowserColumnTitle() const
{
    for (const auto& [column, title] : kPaperColumns) {
        if (title)
            view_.setColumnTitle(column, bundle_.localized(*title));
    }
}

std::vector<ItemID> StockLibraryBrowser::itemsWhere(const std::function<bool(const PaperRow&)>& wanted) const
{
    std::vector<ItemID> items;
    for (ItemID item = 0; item < std::ssize(papers_); ++item) {
        if (wanted(papers_[item]))
            items.push_back(item);
    }
    return items;
}

} // namespace corvane
