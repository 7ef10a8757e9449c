// A list with columns, whose owner supplies the cells on demand.
#pragma once

#include "platform/control.h"

#include <QImage>

namespace corvane {

/// Whatever number the owner knows a row by.
using ItemID = int;

struct ListCell {
    QString text;
    QImage icon;
};

struct ListSource {
    std::function<ListCell(ItemID, FourCC column)> cell;
    /// A strict weak order. Without it the rows stay as they were given and the headers do not sort.
    std::function<bool(ItemID, ItemID, FourCC column)> sortsBefore;
    /// Without it a cell's help tag is its text.
    std::function<QString(ItemID, FourCC column)> helpTag;
};

struct ListColumn {
    FourCC id;
    QString title;
    int width = 100;
    /// The limits within which the user and autoSizeColumns() may size the column.
    int minimumWidth = 20;
    int maximumWidth = 1000;
    bool centerTitle = false;
    /// Shown at least as wide as the longest of its texts in view, beyond the limits, so that the list
    /// scrolls to the end of each; it grows as the rows scroll by, and starts again from its width when they
    /// change.
    bool fitsLongestText = false;
};

/// The operations of a list view control. Its nib property `columns` lists the first columns as "NaMe 150".
/// Any number of rows can be selected; a text too long for its cell is cut at the end, but in a column that
/// fits its texts. The keys are those of a desktop list: from no selection Down selects the first row; Up,
/// Down, Home, End, Page Up and Page Down select the row they lead to, with Shift they extend the selection,
/// with Ctrl they move only the focus, and Space adds or removes the row with the focus. A selection by key
/// is told as one by the mouse.
class ListView : public Control {
public:
    ListView() = default;
    explicit ListView(const Control& control) : Control(control) {}

    /// The functions must stay valid until the control goes or gets another source.
    void setSource(ListSource source) const;

    /// In the order shown.
    std::vector<ItemID> rows() const;
    /// Replaces all rows and drops the selection.
    void setRows(std::vector<ItemID> items) const;
    /// Asks the source again for cells and order, keeping the selection.
    void refresh() const;

    /// In the order shown.
    std::vector<ItemID> selection() const;
    void select(const std::vector<ItemID>& items) const;
    /// Scrolls the row to the middle of the view.
    void reveal(ItemID item) const;
    void scrollToTopLeft() const;

    std::vector<FourCC> columns() const;
    /// `position` counts from 0.
    void addColumn(const ListColumn& column, int position) const;
    void removeColumn(FourCC column) const;
    void setColumnTitle(FourCC column, const QString& title) const;
    /// Nothing for a column that the list does not have.
    std::optional<int> columnWidth(FourCC column) const;
    void setColumnWidth(FourCC column, int width) const;
    /// The column grows to its longest text in view; see ListColumn::fitsLongestText.
    void fitToLongestText(FourCC column) const;
    /// Widens each column to its title and to the texts of the first rows.
    void autoSizeColumns() const;
    void sortAscending(FourCC column) const;
};

} // namespace corvane
