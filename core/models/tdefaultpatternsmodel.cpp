#include "tdefaultpatternsmodel.h"

#include <commands/defaultpatterns.h>

namespace {

/// A row as the defaults commands take it: one text per column.
QStringList Padded(QStringList texts)
{
    while (texts.size() < cDefaultsColumnCount)
        texts << QString();
    return texts;
}

} // namespace

TDefaultPatternsModel::TDefaultPatternsModel(QObject *parent)
    : TGridModel({tr("Crop"), tr("Nr in season"), tr("Scenario"), tr("Method"), tr("# Appls"), tr("First"),
                  tr("DayNr"), tr("Last"), tr("DayNr"), tr("Min. Interval (d)")},
                 parent)
    , FRows{Padded({})}
{}

void TDefaultPatternsModel::SetRows(const QVector<QStringList> &rows)
{
    beginResetModel();
    FRows.clear();
    for (const QStringList &row : rows)
        FRows << Padded(row);
    if (FRows.isEmpty())
        FRows << Padded({});
    endResetModel();
}

bool TDefaultPatternsModel::HoldsPatterns() const
{
    return FRows.size() > 1 || (FRows.size() == 1 && !FRows[0].value(colCrop).isEmpty());
}

int TDefaultPatternsModel::AddRow(const QStringList &texts)
{
    if (!HoldsPatterns()) {
        SetRow(0, texts);
        return 0;
    }
    const int row = int(FRows.size());
    beginInsertRows(QModelIndex(), row, row);
    FRows << Padded(texts);
    endInsertRows();
    return row;
}

bool TDefaultPatternsModel::RemovePattern(int row)
{
    if (FRows.size() <= 1) {
        SetRow(0, QStringList());
        return true;
    }
    if (row < 0 || row >= FRows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.removeAt(row);
    endRemoveRows();
    return true;
}

void TDefaultPatternsModel::SetRow(int row, const QStringList &texts)
{
    FRows[row] = Padded(texts);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TDefaultPatternsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

QVariant TDefaultPatternsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FRows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return FRows[index.row()].value(index.column());
}

Qt::ItemFlags TDefaultPatternsModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool TDefaultPatternsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= FRows.size())
        return false;
    QStringList texts = FRows[index.row()];
    if (!CheckDefaultPatternEdit(texts, index.column(), value.toString()))
        return false;
    SetRow(index.row(), texts);
    return true;
}
