// What a user sees of a grid's columns: none narrower than designed, none
// cutting its header or a cell's text.
#pragma once

#include <QHeaderView>
#include <QTableWidget>
#include <QVector>

#include <gtest/gtest.h>

/// Width 0 in `leastWidths` means the column is hidden.
inline void ExpectColumnsFit(const QTableWidget &grid, const QVector<int> &leastWidths)
{
    ASSERT_EQ(grid.columnCount(), leastWidths.size());
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (leastWidths[column] == 0) {
            EXPECT_TRUE(grid.isColumnHidden(column)) << column;
            continue;
        }
        EXPECT_GE(grid.columnWidth(column), leastWidths[column]) << column;
        EXPECT_GE(grid.columnWidth(column), grid.horizontalHeader()->sectionSizeHint(column)) << column;
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (const QTableWidgetItem *item = grid.item(row, column)) {
                EXPECT_GT(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(item->text()))
                    << row << "," << column;
            }
        }
    }
}
