#include "platform/widgets/list_widget.h"

#include "platform/events.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <unordered_set>

namespace corvane {

namespace {

constexpr int kRowHeight = 22;
/// How many rows autoSizeColumns looks at, so that its time does not grow with the list.
constexpr int kMeasuredRows = 30;

} // namespace

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !source.cell)
        return {};
    const ItemID item = rows[index.row()];
    const FourCC column = columns[index.column()].id;
    switch (role) {
    case Qt::DisplayRole:
        return source.cell(item, column).text.replace('\n', ' ');
    case Qt::DecorationRole:
        if (const QImage icon = source.cell(item, column).icon; !icon.isNull())
            return icon;
        return {};
    case Qt::ToolTipRole: {
        const QString tag = source.helpTag ? source.helpTag(item, column) : source.cell(item, column).text;
        return tag.isEmpty() ? tag : Qt::convertFromPlainText(tag, Qt::WhiteSpaceNormal);
    }
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columns[section].title;
    if (role == Qt::TextAlignmentRole)
        return ((columns[section].centerTitle ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
    return {};
}

int ListModel::positionOf(FourCC column) const
{
    const auto found = std::ranges::find(columns, column, &ListColumn::id);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

void ListModel::reset(const std::function<void()>& change)
{
    beginResetModel();
    change();
    if (source.sortsBefore && sortColumn) {
        const bool ascending = sortOrder == Qt::AscendingOrder;
        const auto before = [&](ItemID a, ItemID b) {
            return source.sortsBefore(ascending ? a : b, ascending ? b : a, sortColumn);
        };
        if (!std::ranges::is_sorted(rows, before))
            std::ranges::stable_sort(rows, before);
    }
    endResetModel();
}

ListWidget::ListWidget(QWidget* parent) : QTableView(parent)
{
    setModel(&list_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(ListColumn().minimumWidth);
    horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);

    // A click on a title sorts; the toolkit would select the column.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListWidget::sortBy);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int position, int /*oldWidth*/, int width) { keepWidth(position, width); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ListWidget::fitToShownRows);
    connect(this, &QTableView::doubleClicked, this,
            [this] { Send(Control(this), DoubleClickEvent{Control(this)}); });
}

ListWidget::~ListWidget()
{
    // An event from here would reach a window that is already half gone.
    changingFromCode_ = true;
    setModel(nullptr);
}

void ListWidget::change(const std::function<void(ListModel&)>& edit)
{
    const QScopedValueRollback quiet(changingFromCode_, true);
    const std::vector<ItemID> selected = selection();
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    list_.reset([&] { edit(list_); });

    for (int position = 0; position < list_.columnCount(); ++position)
        setColumnWidth(position, list_.columns[position].width);
    const bool sorts = static_cast<bool>(list_.source.sortsBefore);
    horizontalHeader()->setSectionsClickable(sorts);
    horizontalHeader()->setSortIndicatorShown(sorts);
    horizontalHeader()->setSortIndicator(list_.positionOf(list_.sortColumn), list_.sortOrder);
    select(selected);
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
    fitToShownRows();
}

std::vector<ItemID> ListWidget::selection() const
{
    std::vector<bool> isSelected(list_.rows.size());
    for (const QItemSelectionRange& range : selectionModel()->selection())
        std::fill(isSelected.begin() + range.top(), isSelected.begin() + range.bottom() + 1, true);
    std::vector<ItemID> items;
    for (std::size_t row = 0; row < isSelected.size(); ++row) {
        if (isSelected[row])
            items.push_back(list_.rows[row]);
    }
    return items;
}

void ListWidget::select(const std::vector<ItemID>& items)
{
    const QScopedValueRollback quiet(changingFromCode_, true);
    const std::unordered_set<ItemID> wanted(items.begin(), items.end());
    const auto isWanted = [&](int row) { return row < list_.rowCount() && wanted.contains(list_.rows[row]); };
    QItemSelection ranges;
    for (int row = 0; !wanted.empty() && row < list_.rowCount(); ++row) {
        if (!isWanted(row))
            continue;
        const int first = row;
        while (isWanted(row + 1))
            ++row;
        ranges.select(list_.index(first, 0), list_.index(row, list_.columnCount() - 1));
    }
    // Through the view rather than its selection model, so that Shift then extends from here rather than from
    // a row the keys left before; the view selects that row alone, and the whole selection follows.
    if (ranges.isEmpty()) {
        // So that the next arrow key starts from the top again.
        setCurrentIndex({});
    } else {
        // The arrow keys go on from the selection, but the view stays where it is.
        setAutoScroll(false);
        setCurrentIndex(ranges.first().topLeft());
        setAutoScroll(true);
    }
    selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
}

void ListWidget::reveal(int row)
{
    if (isVisible())
        scrollTo(list_.index(row, 0), PositionAtCenter);
    else
        rowToReveal_ = row;
}

void ListWidget::autoSizeColumns()
{
    for (int position = 0; position < list_.columnCount(); ++position) {
        const int needed =
            std::max(horizontalHeader()->sectionSizeHint(position), sizeHintForColumn(position));
        if (!list_.columns[position].title.isEmpty())
            keepWidth(position, std::max(needed, list_.columns[position].width));
    }
}

void ListWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The toolkit would also scroll sideways to the clicked cell, and a cell wider than the view would push
    // the first columns out of sight.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void ListWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (!changingFromCode_)
        Send(Control(this), SelectionChangedEvent{Control(this)});
}

void ListWidget::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // Return belongs to the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
    } else if (event->key() == Qt::Key_Space && currentIndex().isValid() &&
               (plain || event->modifiers() == Qt::ControlModifier)) {
        // The row with the focus joins or leaves the selection, also after Ctrl moved the focus alone.
        selectionModel()->select(currentIndex(), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    } else if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // Rows are selected whole, so the arrows across move the view rather than a cell.
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
    } else {
        QTableView::keyPressEvent(event);
        // The toolkit leaves the selection alone when the focus cannot move, as at the end of the list; a
        // list selects the row with the focus then too.
        const QModelIndex current = currentIndex();
        const bool isMove = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                            event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                            event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        const QModelIndexList selected = selectionModel()->selectedRows();
        if (plain && isMove && current.isValid() &&
            (selected.size() != 1 || selected[0].row() != current.row()))
            selectionModel()->select(current,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void ListWidget::focusInEvent(QFocusEvent* event)
{
    // When the window comes to the front, the toolkit puts the focus on the first row without selecting it,
    // so that the first Down would select the second, and in a list of one row nothing. Until the user moves
    // it, the focus is on no row.
    const bool hadRow = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!hadRow && selectionModel()->selection().isEmpty())
        selectionModel()->clearCurrentIndex();
}

QModelIndex ListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = list_.rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    // Rows are chosen whole, so Home and End go to the first and the last row, as in any list, rather than
    // along the row; and from no row, every key but End begins at the first.
    if (action == MoveEnd)
        return list_.index(rows - 1, column);
    if (action == MoveHome || !current.isValid())
        return list_.index(0, column);
    return QTableView::moveCursor(action, modifiers);
}

void ListWidget::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    fitToShownRows();
    if (const auto row = std::exchange(rowToReveal_, std::nullopt)) {
        doItemsLayout();
        reveal(*row);
    }
}

void ListWidget::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitToShownRows();
}

void ListWidget::sortBy(int position)
{
    change([position](ListModel& list) {
        const FourCC column = list.columns[position].id;
        const bool reverse = column == list.sortColumn && list.sortOrder == Qt::AscendingOrder;
        list.sortColumn = column;
        list.sortOrder = reverse ? Qt::DescendingOrder : Qt::AscendingOrder;
    });
}

void ListWidget::fitToShownRows()
{
    const int first = rowAt(0);
    if (first < 0)
        return;
    const int shownLast = rowAt(viewport()->height() - 1);
    const int last = shownLast < 0 ? list_.rowCount() - 1 : shownLast;
    const QScopedValueRollback quiet(changingFromCode_, true);
    bool grown = false;
    for (int position = 0; position < list_.columnCount(); ++position) {
        if (!list_.columns[position].fitsLongestText)
            continue;
        int longest = 0;
        for (int row = first; row <= last; ++row)
            longest = std::max(longest, sizeHintForIndex(list_.index(row, position)).width());
        if (longest > columnWidth(position)) {
            setColumnWidth(position, longest);
            grown = true;
        }
    }
    // The toolkit would set the scroll bars' range only once it is idle, and a key pressed before would stop
    // short of the end.
    if (grown)
        updateGeometries();
}

void ListWidget::keepWidth(int position, int width)
{
    if (changingFromCode_)
        return;
    ListColumn& column = list_.columns[position];
    column.width = std::clamp(width, column.minimumWidth, column.maximumWidth);
    setColumnWidth(position, column.width);
}

} // namespace corvane
