/*
 * Works out each column's width as the largest of its designed width, its contents and its
 * pick-list editor, then lets the window grow by what the columns still overflow. The second step
 * reads the header's total length and the viewport's width, so it belongs after the fitting and
 * once the window is laid out.
 */
#include "gridcolumns.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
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
