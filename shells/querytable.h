// Shows the rows of a query in a read-only table, as the stand-in shells list what PLOVA wrote.
#pragma once

class QSqlQuery;
class QTableWidget;

/// Replaces the table's contents by the query's rows (it must have run),
/// the column names as headers; NULL shows as an empty cell.
void FillTable(QTableWidget &table, QSqlQuery &query);
