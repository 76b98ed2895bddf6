/*
 * Rebuilds a table widget from an executed query: the columns come from the query's record, then
 * one row of read-only items is added per result row.
 */
#include "querytable.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

void FillTable(QTableWidget &table, QSqlQuery &query)
{
    // With sorting on, setting an item in the sorted column could move the row, and its remaining
    // cells would land in another one.
    table.setSortingEnabled(false);
    table.clear();
    table.setRowCount(0);
    const QSqlRecord record = query.record();
    // The record is known without fetching, so a query with no rows still shows its headers.
    table.setColumnCount(record.count());
    QStringList headers;
    for (int column = 0; column < record.count(); ++column)
        headers << record.fieldName(column);
    table.setHorizontalHeaderLabels(headers);
    while (query.next()) {
        const int row = table.rowCount();
        table.insertRow(row);
        for (int column = 0; column < record.count(); ++column) {
            const QVariant value = query.value(column);
            auto *item = new QTableWidgetItem(value.isNull() ? QString() : value.toString());
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table.setItem(row, column, item);
        }
    }
    // Rows stay in the query's order until the user sorts by a column.
    table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's indicator, so that has to be cleared
    // first.
    table.setSortingEnabled(true);
    table.horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}
