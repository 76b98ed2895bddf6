// Column widths of the grids. The designed widths assume another platform's
// fonts; with these a day text or caption would be cut at them.
#pragma once

#include <QHash>
#include <QStringList>
#include <QVector>

class QTableView;
class QWidget;

/// Gives every shown column of `grid` the width of its header, its widest
/// text or the pick-list editor of its widest entry in `pickLists`, but at
/// least its designed width in `leastWidths` (a column beyond the list has
/// no least width). Hidden columns stay hidden. Windows call it once, when
/// a grid is first filled: later fills keep the widths, the user's too.
void FitColumnWidths(QTableView &grid, const QVector<int> &leastWidths,
                     const QHash<int, QStringList> &pickLists = {});

/// The width a column of `grid` needs to show `text` whole in its cells.
int TextColumnWidth(const QTableView &grid, const QString &text);

/// Widens columns `first` to `last` of `grid` evenly, as far as needed for
/// them to be `width` wide together (a caption above them).
void SpanColumns(QTableView &grid, int first, int last, int width);

/// Widens `window` (shown) so that `grid` shows every column without a
/// horizontal scroll bar, as far as the screen allows; a window wider than
/// the screen then takes the screen's width.
void WidenToShowColumns(QWidget &window, const QTableView &grid);
