// Cell editors of an editable grid: a pick list for the columns that have
// one, a line edit for the others. The grid's model checks every edit in
// its setData and refuses what its rules refuse.
#pragma once

#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

class TPickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TPickListDelegate(QObject *parent = nullptr);

    void SetPickList(int column, const QStringList &items);
    QStringList PickList(int column) const { return FPickLists.value(column); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    /// Hands the edited text to the model only when it differs.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QHash<int, QStringList> FPickLists;
    /// A message box of the model's check takes the focus from the editor, which
    /// would commit the same edit a second time.
    mutable bool FChecking = false;
};
