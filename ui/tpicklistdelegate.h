// Cell editors of an editable grid: a pick list for the columns that have
// one, a line edit for the others, and a check of every edit before it is
// written.
#pragma once

#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class TPickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// Whether the edit of `index` to `text` may be written; it has shown why not.
    using TCheck = std::function<bool(const QModelIndex &index, const QString &text)>;

    explicit TPickListDelegate(QObject *parent = nullptr);

    void SetPickList(int column, const QStringList &items);
    QStringList PickList(int column) const { return FPickLists.value(column); }
    void SetCheck(TCheck check) { FCheck = std::move(check); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    /// Writes the edited text only when it differs and the check accepts it.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QHash<int, QStringList> FPickLists;
    TCheck FCheck;
    /// A message box of the check takes the focus from the editor, which
    /// would commit the same edit a second time.
    mutable bool FChecking = false;
};
