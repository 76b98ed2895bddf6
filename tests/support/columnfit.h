// What a user sees of a grid's columns: none narrower than designed, none
// cutting its header or a cell's text.
#pragma once

#include <QHeaderView>
#include <QTableView>
#include <QVector>

#include <gtest/gtest.h>

/// Width 0 in `leastWidths` means the column is hidden.
inline void ExpectColumnsFit(const QTableView &grid, const QVector<int> &leastWidths)
{
    const QAbstractItemModel &model = *grid.model();
    ASSERT_EQ(model.columnCount(), leastWidths.size());
    for (int column = 0; column < model.columnCount(); ++column) {
        if (leastWidths[column] == 0) {
            EXPECT_TRUE(grid.isColumnHidden(column)) << column;
            continue;
        }
        EXPECT_GE(grid.columnWidth(column), leastWidths[column]) << column;
        EXPECT_GE(grid.columnWidth(column), grid.horizontalHeader()->sectionSizeHint(column)) << column;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = model.index(row, column).data().toString();
            EXPECT_GT(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(text))
                << row << "," << column;
        }
    }
}

/// No column cut and no horizontal scroll bar: every shown column lies
/// within the grid's viewport.
inline void ExpectAllColumnsInView(const QTableView &grid)
{
    EXPECT_LE(grid.horizontalHeader()->length(), grid.viewport()->width()) << grid.objectName().toStdString();
}
