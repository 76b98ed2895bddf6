// Column widths of the grids. The designed widths assume another platform's
// fonts; with these a day text or caption would be cut at them.
#pragma once

#include <QVector>

class QTableWidget;

/// Gives every shown column of `grid` the width of its header or widest
/// text, but at least its designed width in `leastWidths` (a column beyond
/// the list has no least width). Hidden columns stay hidden.
void FitColumnWidths(QTableWidget &grid, const QVector<int> &leastWidths);
