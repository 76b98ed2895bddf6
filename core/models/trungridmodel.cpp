#include "trungridmodel.h"

TRunGridModel::TRunGridModel(TRunsEditor &editor, QObject *parent)
    : TGridModel({tr("ID"), tr("Scenario"), tr("Crop"), tr("Nr in season"), tr("Waterbody"),
                  tr("Appl. Method"), tr("# Appls."), tr("First"), tr("DayNr"), tr("Last"), tr("DayNr"),
                  tr("Min. Interval (d)"), tr("Groupcode"), tr("Emergence Day"), tr("Emergence DayNr"),
                  tr("Harvest Day"), tr("Harvest DayNr")},
                 parent)
    , FEditor(editor)
{}

void TRunGridModel::SetSingleApplications(bool value)
{
    FSingleApplications = value;
    RunsChanged();
}

void TRunGridModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void TRunGridModel::RunsChanged()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool TRunGridModel::IsEditableColumn(int column) const
{
    if (FSingleApplications && (column == rcNrOfAppls || column == rcMinInterval))
        return false;
    return column >= cFirstEditableRunColumn && column <= rcMinInterval;
}

bool TRunGridModel::IsInfoColumn(int column) const
{
    if (FSingleApplications && (column == rcNrOfAppls || column == rcMinInterval))
        return true;
    return column < cFirstEditableRunColumn || column == rcEmergenceDay || column == rcHarvestDay;
}

int TRunGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FEditor.RunCount();
}

QVariant TRunGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FEditor.RunCount())
        return {};
    if (role == Qt::BackgroundRole)
        return IsInfoColumn(index.column()) ? QVariant(FInfoBrush) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return FEditor.RunRow(index.row()).value(index.column());
}

Qt::ItemFlags TRunGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && IsEditableColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TRunGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !IsEditableColumn(index.column())
        || index.row() >= FEditor.RunCount())
        return false;
    QStringList texts = FEditor.RunRow(index.row());
    const bool accepted = TRunsEditor::CheckRunEdit(texts, index.column(), value.toString());
    if (accepted) {
        FEditor.UpdateRunsWithSameGroupCode(index.row(), texts);
        // Related runs changed too.
        RunsChanged();
    }
    emit EditChecked(index, accepted);
    return accepted;
}
