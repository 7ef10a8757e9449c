/*
 * Carries out the operations of a list view handle on the ListWidget behind it. Most reads take
 * their answer from the widget's ListModel through ListOf, and edits of the model go through
 * Change, which hands them to the widget as a function. Selection, scrolling and automatic sizing
 * are calls on the widget itself. On a handle without a ListWidget, reads find an empty list and
 * edits do nothing.
 */
#include "platform/list_view.h"

#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"

#include <QScrollBar>

#include <algorithm>

namespace corvane {

namespace {

const ListModel& ListOf(const ListView& view)
{
    // Static, so that the returned reference stays valid when there is no widget.
    static const ListModel empty;
    const auto* widget = As<ListWidget>(view);
    return widget ? widget->list() : empty;
}

void Change(const ListView& view, const std::function<void(ListModel&)>& edit)
{
    if (auto* widget = As<ListWidget>(view))
        widget->change(edit);
}

void ChangeColumn(const ListView& view, FourCC id, const std::function<void(ListColumn&)>& edit)
{
    // The position is negative for a column that the list does not have; the widget is then not
    // asked to change at all.
    if (const int position = ListOf(view).positionOf(id); position >= 0)
        Change(view, [&](ListModel& list) { edit(list.columns[position]); });
}

} // namespace

void ListView::setSource(ListSource source) const
{
    Change(*this, [&](ListModel& list) { list.source = std::move(source); });
}

std::vector<ItemID> ListView::rows() const
{
    return ListOf(*this).rows;
}

void ListView::setRows(std::vector<ItemID> items) const
{
    // The selection is dropped while the rows it refers to are still in the list.
    select({});
    Change(*this, [&](ListModel& list) { list.rows = std::move(items); });
}

void ListView::refresh() const
{
    // The edit is empty on purpose: passing through the widget's change() is what matters.
    Change(*this, [](ListModel& /*list*/) {});
}

std::vector<ItemID> ListView::selection() const
{
    const auto* table = As<ListWidget>(*this);
    return table ? table->selection() : std::vector<ItemID>();
}

void ListView::select(const std::vector<ItemID>& items) const
{
    if (auto* table = As<ListWidget>(*this))
        table->select(items);
}

void ListView::reveal(ItemID item) const
{
    const ListModel& list = ListOf(*this);
    // An item that is not in the list is ignored, and of equal items the first is taken. A found
    // row proves that the list came from a widget, not from the empty stand-by in ListOf, so the
    // pointer below needs no test.
    if (const auto row = std::ranges::find(list.rows, item); row != list.rows.end())
        As<ListWidget>(*this)->reveal(static_cast<int>(row - list.rows.begin()));
}

void ListView::scrollToTopLeft() const
{
    if (auto* table = As<ListWidget>(*this)) {
        table->scrollToTop();
        table->horizontalScrollBar()->setValue(0);
    }
}

std::vector<FourCC> ListView::columns() const
{
    std::vector<FourCC> ids;
    std::ranges::transform(ListOf(*this).columns, std::back_inserter(ids), &ListColumn::id);
    return ids;
}

void ListView::addColumn(const ListColumn& column, int position) const
{
    Change(*this, [&](ListModel& list) {
        // Positions out of range go to the nearest end: in a list of three columns, 9 becomes 3
        // and appends, and -1 becomes 0 and inserts at the front.
        list.columns.insert(list.columns.begin() + std::clamp(position, 0, list.columnCount()), column);
    });
}

void ListView::removeColumn(FourCC column) const
{
    if (const int position = ListOf(*this).positionOf(column); position >= 0)
        Change(*this, [&](ListModel& list) { list.columns.erase(list.columns.begin() + position); });
}

void ListView::setColumnTitle(FourCC column, const QString& title) const
{
    ChangeColumn(*this, column, [&](ListColumn& changed) { changed.title = title; });
}

std::optional<int> ListView::columnWidth(FourCC column) const
{
    const int position = ListOf(*this).positionOf(column);
    return position >= 0 ? std::optional(ListOf(*this).columns[position].width) : std::nullopt;
}

void ListView::setColumnWidth(FourCC column, int width) const
{
    ChangeColumn(*this, column, [&](ListColumn& changed) {
        // With the default limits of 20 and 1000, a width of 5 becomes 20 and 5000 becomes 1000.
        // std::clamp requires that the column's minimum is not above its maximum.
        changed.width = std::clamp(width, changed.minimumWidth, changed.maximumWidth);
    });
}

void ListView::fitToLongestText(FourCC column) const
{
    ChangeColumn(*this, column, [](ListColumn& changed) { changed.fitsLongestText = true; });
}

void ListView::autoSizeColumns() const
{
    if (auto* table = As<ListWidget>(*this))
        table->autoSizeColumns();
}

void ListView::sortAscending(FourCC column) const
{
    // Column and order are set in one edit, so the widget never sees the new column with the old
    // order.
    Change(*this, [&](ListModel& list) {
        list.sortColumn = column;
        list.sortOrder = Qt::AscendingOrder;
    });
}

} // namespace corvane
