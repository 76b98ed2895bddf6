/*
 * Turns test steps into Qt mouse and key events on a window's widgets, and reads results back
 * through the grid's model. The cell helpers build on each other: ClickCell makes a cell current,
 * OpenEditor presses F2 on it, and the typing and picking helpers work in the editor that appears.
 * They process pending events before returning, so a caller can read the committed value at once.
 */
#include "windowinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

void Click(const QWidget &window, const char *button)
{
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

QString CellText(const QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

QString HeaderText(const QTableView *grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal).toString();
}

int RowCount(const QTableView *grid)
{
    return grid->model()->rowCount();
}

int CurrentRow(const QTableView *grid)
{
    return grid->currentIndex().row();
}

int CurrentColumn(const QTableView *grid)
{
    return grid->currentIndex().column();
}

Qt::CheckState CheckState(const QTableView *grid, int row, int column)
{
    return Qt::CheckState(grid->model()->index(row, column).data(Qt::CheckStateRole).toInt());
}

void ClickCell(QTableView *grid, int row, int column)
{
    const QModelIndex cell = grid->model()->index(row, column);
    ASSERT_TRUE(cell.isValid());
    // A cell scrolled out of view has its rectangle outside the viewport, where the click would
    // miss it.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    // A refused move is undone once the view is done with the click.
    QApplication::processEvents();
}

QWidget *OpenEditor(QTableView *grid, int row, int column)
{
    ClickCell(grid, row, column);
    // If the window refused the move, F2 would open the editor of another cell; these checks say
    // so.
    EXPECT_EQ(CurrentRow(grid), row);
    EXPECT_EQ(CurrentColumn(grid), column);
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(grid->model()->index(row, column));
}

void TypeIntoCell(QTableView *grid, int row, int column, const QString &text)
{
    // The cast gives null both for a cell without an editor and for an editor of another kind.
    auto *editor = qobject_cast<QLineEdit *>(OpenEditor(grid, row, column));
    ASSERT_NE(editor, nullptr) << "no text editor in column " << column;
    // Typing then replaces the old text instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits a Return-confirmed edit from its event queue.
    QApplication::processEvents();
}

QStringList PickList(QTableView *grid, int row, int column)
{
    auto *editor = qobject_cast<QComboBox *>(OpenEditor(grid, row, column));
    EXPECT_NE(editor, nullptr) << "no pick list in column " << column;
    QStringList items;
    // The editor is tested in the loop too, since a failed EXPECT does not leave the function.
    for (int i = 0; editor && i < editor->count(); ++i)
        items << editor->itemText(i);
    if (editor) {
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return items;
}

void PickInCell(QTableView *grid, int row, int column, const QString &text)
{
    auto *editor = qobject_cast<QComboBox *>(OpenEditor(grid, row, column));
    ASSERT_NE(editor, nullptr) << "no pick list in column " << column;
    const int position = editor->findText(text);
    ASSERT_GE(position, 0) << text.toStdString();
    editor->setCurrentIndex(position);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void WhenModal(QObject *context, std::function<void(QWidget *)> look, int tries)
{
    // Call this before the step that opens the modal window: a blocking dialog runs the timer from
    // its own event loop. Each miss queues another try, and after the last one `look` is dropped
    // silently, so a test should check that it ran. The timer is dropped too when `context` is
    // destroyed.
    QTimer::singleShot(0, context, [context, look = std::move(look), tries] {
        if (QWidget *modal = QApplication::activeModalWidget())
            look(modal);
        else if (tries > 0)
            WhenModal(context, look, tries - 1);
    });
}

QString ShownText(const QAbstractButton &button)
{
    return QString(button.text()).remove(QLatin1Char('&'));
}
