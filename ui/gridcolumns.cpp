#include "gridcolumns.h"

#include <QTableWidget>

#include <algorithm>

void FitColumnWidths(QTableWidget &grid, const QVector<int> &leastWidths)
{
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        grid.resizeColumnToContents(column);
        grid.setColumnWidth(column, std::max(leastWidths.value(column), grid.columnWidth(column)));
    }
}
