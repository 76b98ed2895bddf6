#include "tapplicationgridmodel.h"

#include <domain/tapplicationscheme.h>

#include <algorithm>

TApplicationGridModel::TApplicationGridModel(TRunsEditor &editor, QObject *parent)
    : TGridModel(
        {tr("Nr of Appl."), tr("Rate (kg/ha)"), tr("Chemical application Method"), tr("Depth Incorporated")},
        parent)
    , FEditor(editor)
{}

void TApplicationGridModel::SetRun(int index)
{
    beginResetModel();
    FRun = index >= 0 && index < FEditor.RunCount() ? index : -1;
    endResetModel();
}

QVector<QStringList> TApplicationGridModel::Rows() const
{
    return FRun >= 0 ? TRunsEditor::ApplicationRows(FEditor.Run(FRun)) : QVector<QStringList>();
}

int TApplicationGridModel::ApplicationCount() const
{
    const TApplicationScheme *scheme = FRun >= 0 ? FEditor.Run(FRun).ApplicationScheme.get() : nullptr;
    return scheme ? scheme->GetCount() : 0;
}

int TApplicationGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, ApplicationCount());
}

QVariant TApplicationGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Rows().value(index.row()).value(index.column());
}

Qt::ItemFlags TApplicationGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != acNr && ApplicationCount() > 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TApplicationGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QVector<QStringList> rows = Rows();
    rows[index.row()][index.column()] = value.toString();
    if (!FEditor.UpdateApplications(FRun, rows)) {
        // The run kept its old value: show it again.
        emit dataChanged(index, index);
        emit EditRefused(index);
        return false;
    }
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    return true;
}
