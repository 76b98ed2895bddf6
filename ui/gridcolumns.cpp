#include "gridcolumns.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

#include <algorithm>

namespace {

/// The width of a pick-list editor that shows the widest of `items` in full.
int PickListWidth(const QTableView &grid, const QStringList &items)
{
    int text = 0;
    for (const QString &item : items)
        text = std::max(text, grid.fontMetrics().horizontalAdvance(item));
    QStyleOptionComboBox option;
    option.initFrom(&grid);
    const QSize contents(text, grid.fontMetrics().height());
    return grid.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, nullptr).width();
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
