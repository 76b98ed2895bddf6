// Driving a shown window as the user does: its named children, button
// clicks, grid cells edited through their editors, and modal windows.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

class QAbstractButton;
class QObject;
class QTableView;

/// The child `name` of `window`; a failure when there is none.
template<typename T> T *Child(const QWidget &window, const char *name)
{
    T *child = window.findChild<T *>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Click(const QWidget &window, const char *button);

/// The button's text as shown: without the ampersand that marks its access key.
QString ShownText(const QAbstractButton &button);

/// What the grid shows: the text of a cell, a header, its rows, its current cell.
QString CellText(const QTableView *grid, int row, int column);
QString HeaderText(const QTableView *grid, int column);
int RowCount(const QTableView *grid);
int CurrentRow(const QTableView *grid);
int CurrentColumn(const QTableView *grid);
/// The check box of a cell.
Qt::CheckState CheckState(const QTableView *grid, int row, int column);

/// A click on the cell; a move the window refuses is undone before it returns.
void ClickCell(QTableView *grid, int row, int column);

/// Opens the cell's editor with F2, as the user does; null when the cell cannot be edited.
QWidget *OpenEditor(QTableView *grid, int row, int column);

/// Replaces the cell's text as typed and confirmed with Return.
void TypeIntoCell(QTableView *grid, int row, int column, const QString &text);

/// The items of the cell's pick list, left with Escape.
QStringList PickList(QTableView *grid, int row, int column);

/// Picks `text` from the cell's pick list and confirms with Return.
void PickInCell(QTableView *grid, int row, int column, const QString &text);

/// Runs `look` on the next modal window as soon as it is up.
void WhenModal(QObject *context, std::function<void(QWidget *)> look, int tries = 1000);
