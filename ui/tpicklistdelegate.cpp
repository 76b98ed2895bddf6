/*
 * Creates the cell editors of a grid and carries text between them and the model. createEditor
 * chooses the editor by column; setEditorData and setModelData then go by the editor's class, so a
 * column without a pick list falls through to the standard handling or the line edit.
 */
#include "tpicklistdelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

TPickListDelegate::TPickListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

void TPickListDelegate::SetPickList(int column, const QStringList &items)
{
    // Replaces an earlier list of the column; an editor already open keeps the items it was
    // created with.
    FPickLists.insert(column, items);
}

QWidget *TPickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!FPickLists.contains(index.column()))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *combo = new QComboBox(parent);
    combo->addItems(FPickLists.value(index.column()));
    return combo;
}

void TPickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A value outside the list stays selectable, so that opening the list
    // and leaving it changes nothing.
    const QString current = index.data(Qt::EditRole).toString();
    int position = combo->findText(current);
    if (position < 0 && !current.isEmpty()) {
        combo->insertItem(0, current);
        position = 0;
    }
    // An empty cell whose list has no empty entry leaves position at -1: the box shows no choice,
    // its text is empty, and closing it changes nothing.
    combo->setCurrentIndex(position);
}

void TPickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        text = combo->currentText();
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        text = line->text();
    else
        return;
    if (FChecking || text == index.data(Qt::EditRole).toString())
        return;
    // Cleared on leaving the method, even by an exception, so later edits are not blocked.
    QScopedValueRollback<bool> checking(FChecking, true);
    model->setData(index, text, Qt::EditRole);
}
