#include "windowinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

void Click(const QWidget &window, const char *button)
{
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

void ClickCell(QTableWidget *grid, int row, int column)
{
    QTableWidgetItem *item = grid->item(row, column);
    ASSERT_NE(item, nullptr);
    grid->scrollToItem(item);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    // A refused move is undone once the view is done with the click.
    QApplication::processEvents();
}

QWidget *OpenEditor(QTableWidget *grid, int row, int column)
{
    ClickCell(grid, row, column);
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(grid->currentColumn(), column);
    QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(grid->model()->index(row, column));
}

void TypeIntoCell(QTableWidget *grid, int row, int column, const QString &text)
{
    auto *editor = qobject_cast<QLineEdit *>(OpenEditor(grid, row, column));
    ASSERT_NE(editor, nullptr) << "no text editor in column " << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits a Return-confirmed edit from its event queue.
    QApplication::processEvents();
}

QStringList PickList(QTableWidget *grid, int row, int column)
{
    auto *editor = qobject_cast<QComboBox *>(OpenEditor(grid, row, column));
    EXPECT_NE(editor, nullptr) << "no pick list in column " << column;
    QStringList items;
    for (int i = 0; editor && i < editor->count(); ++i)
        items << editor->itemText(i);
    if (editor) {
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return items;
}

void PickInCell(QTableWidget *grid, int row, int column, const QString &text)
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
    QTimer::singleShot(0, context, [context, look, tries] {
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
