// The widget behind a list view.
#pragma once

#include "platform/list_view.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace corvane {

/// The rows in the order shown, and their cells as the source gives them.
class ListModel : public QAbstractTableModel {
public:
    ListSource source;
    std::vector<ItemID> rows;
    std::vector<ListColumn> columns;
    FourCC sortColumn;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// -1 for a column that the list does not have.
    int positionOf(FourCC column) const;

    /// Lets `change` alter the members above, then sorts the rows and tells the view.
    void reset(const std::function<void()>& change);
};

class ListWidget : public QTableView {
public:
    explicit ListWidget(QWidget* parent);
    ~ListWidget() override;

    const ListModel& list() const { return list_; }

    /// Changes the list without an event, keeping the selection, the widths and the scroll position.
    void change(const std::function<void(ListModel&)>& edit);

    std::vector<ItemID> selection() const;
    void select(const std::vector<ItemID>& items);
    void reveal(int row);
    void autoSizeColumns();
    /// Brings the row into view up and down only, so that the first columns stay where the user put them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void sortBy(int position);
    void keepWidth(int position, int width);
    /// Widens the columns that fit their longest text to the texts of the rows in view.
    void fitToShownRows();

    ListModel list_;
    /// The row to reveal as soon as the view is shown and knows its size.
    std::optional<int> rowToReveal_;
    bool changingFromCode_ = false;
};

} // namespace corvane
