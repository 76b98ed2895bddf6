#include "gridcolumns.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

/// The column width at which the pick-list editor shows the widest of
/// `items` in full: the editor fills the cell, inside the grid line.
int PickListWidth(const QTableView &grid, const QStringList &items)
{
    QComboBox editor;
    editor.setFont(grid.font());
    editor.addItems(items);
    return editor.sizeHint().width() + (grid.showGrid() ? 1 : 0);
}

} // namespace

void FitColumnWidths(QTableView &grid, const QVector<int> &leastWidths,
                     const QHash<int, QStringList> &pickLists)
{
    for (int column = 0; column < grid.horizontalHeader()->count(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        grid.resizeColumnToContents(column);
        int width = std::max(leastWidths.value(column), grid.columnWidth(column));
        if (pickLists.contains(column))
            width = std::max(width, PickListWidth(grid, pickLists.value(column)));
        grid.setColumnWidth(column, width);
    }
}

int TextColumnWidth(const QTableView &grid, const QString &text)
{
    // As the item delegate measures a cell: the text and the style's margin
    // on either side, inside the grid line.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.fontMetrics().horizontalAdvance(text) + 2 * margin + (grid.showGrid() ? 1 : 0);
}

void SpanColumns(QTableView &grid, int first, int last, int width)
{
    int span = 0;
    for (int column = first; column <= last; ++column)
        span += grid.columnWidth(column);
    const int count = last - first + 1;
    const int extra = width > span ? (width - span + count - 1) / count : 0;
    for (int column = first; column <= last && extra > 0; ++column)
        grid.setColumnWidth(column, grid.columnWidth(column) + extra);
}

void WidenToShowColumns(QWidget &window, const QTableView &grid)
{
    // Columns of 500 in a viewport of 420 give 80: the window grows by that, or up to the room
    // beside its frame.
    const int missing = grid.horizontalHeader()->length() - grid.viewport()->width();
    if (missing <= 0)
        return;
    const int frame = window.frameGeometry().width() - window.width();
    const int room = window.screen()->availableGeometry().width() - frame;
    window.resize(std::min(window.width() + missing, room), window.height());
}
