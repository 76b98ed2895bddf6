/*
 * Lists a project's runs, each with a tick that is kept here and not written to the run.
 * SetProject() pairs a pointer to each run with a copy of its stored selection; ticking and
 * removing rows change only these pairs, and ListedRuns() hands back what is left. Other cell
 * texts, except the substance, are read from the run on each request.
 */
#include "trunlistmodel.h"

#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>

TRunListModel::TRunListModel(QObject *parent)
    : TGridModel({tr("ID"), tr("Caption"), tr("Substance"), tr("Crop"), tr("No in Season"), tr("Location"),
                  tr("Waterlayer"), tr("# Appls."), tr("Selected for Report")},
                 parent)
{}

void TRunListModel::SetProject(const TProject *project)
{
    beginResetModel();
    // Cleared before the test, so a null project or one without runs leaves no rows and no
    // substance of the previous project.
    FRows.clear();
    FSubstance.clear();
    if (project && project->Runs) {
        // Taken once from the project's first run, shown in every row.
        FSubstance = project->GetSubstanceName();
        const TAggregationList &runs = *project->Runs;
        // The list names its own first and last index, both included; table rows count from 0
        // regardless, so indexes 1 to 3 would become rows 0 to 2.
        for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
            const TRun *run = runs.getItemAs<TRun>(i);
            FRows.push_back({run, run->SelectedForExport});
        }
    }
    endResetModel();
}

int TRunListModel::RunID(int row) const
{
    // A row outside the list gives 0 instead of an ID.
    return row >= 0 && row < int(FRows.size()) ? FRows[row].Run->RunID : 0;
}

bool TRunListModel::IsSelected(int row) const
{
    return row >= 0 && row < int(FRows.size()) && FRows[row].Selected;
}

void TRunListModel::SetAllSelected(bool selected)
{
    for (TRow &row : FRows)
        row.Selected = selected;
    if (!FRows.empty())
        emit dataChanged(index(0, colSelected), index(int(FRows.size()) - 1, colSelected),
                         {Qt::CheckStateRole});
}

TListedRuns TRunListModel::ListedRuns() const
{
    TListedRuns listed;
    // A removed run is absent while an unticked one is present with false, so the receiver can
    // tell them apart.
    for (const TRow &row : FRows)
        listed.insert(row.Run->RunID, row.Selected);
    return listed;
}

int TRunListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

QVariant TRunListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(FRows.size()))
        return {};
    const TRow &row = FRows[index.row()];
    if (index.column() == colSelected) {
        const Qt::CheckState state = row.Selected ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::CheckStateRole || role == SortRole)
            return state;
        // The tick column has no display text, which a view would otherwise draw beside the box.
        return {};
    }
    // Sorting gets the same typed values as display, so a count of 9 sorts before 10, which as
    // text would come after it.
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    const TRun &run = *row.Run;
    switch (index.column()) {
    case colID:
        return run.RunID;
    case colCaption:
        return run.Name;
    case colSubstance:
        return FSubstance;
    case colCrop:
        return run.GetCropCaption();
    case colNoInSeason:
        return run.CropNr;
    case colLocation:
        return run.GetLocationCaption();
    case colWaterlayer:
        return run.WaterbodyTypeCode;
    case colNrOfAppls:
        return run.NumberOfApplications;
    default:
        return {};
    }
}

Qt::ItemFlags TRunListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without this flag Qt's standard delegate ignores clicks on the box and setData() is not
    // called.
    if (index.isValid() && index.column() == colSelected)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TRunListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != colSelected || !index.isValid()
        || index.row() >= int(FRows.size()))
        return false;
    // Only the full check, 2, selects the run; 0 and the partial state 1 both clear it.
    FRows[index.row()].Selected = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

bool TRunListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    return RemoveRowsOf(FRows, row, count, parent);
}
