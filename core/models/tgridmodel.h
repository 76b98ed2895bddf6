// The common part of the grid models: a fixed set of columns with their
// header captions, and the role by which a sorting proxy orders the rows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// The value a column sorts by, for the models that sort: numbers as
    /// numbers, check states as 0 and 2, the shown text otherwise.
    static constexpr int SortRole = Qt::UserRole;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    TGridModel(const QStringList &headers, QObject *parent);

    /// removeRows over the model's own row list.
    template<typename T>
    bool RemoveRowsOf(std::vector<T> &rows, int row, int count, const QModelIndex &parent)
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > int(rows.size()))
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        rows.erase(rows.begin() + row, rows.begin() + row + count);
        endRemoveRows();
        return true;
    }

private:
    const QStringList FHeaders;
};
