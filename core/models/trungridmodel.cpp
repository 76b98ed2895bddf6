/*
 * Presents the editor's runs as a table and sends cell edits back through the editor; cell texts
 * are formatted afresh from the run on each request. An edit goes from setData() to
 * CheckRunEdit(), which prepares a pattern, then to UpdateRunsWithSameGroupCode(), and its notices
 * leave by EditChecked. The single-applications flag turns two columns from editable to
 * informative, which flags() and data() both follow. Call Reset() when the number of runs may have
 * changed; RunsChanged() is enough when only their contents did.
 */
#include "trungridmodel.h"

#include <util/daynumbers.h>
#include <util/eplovaerror.h>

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
    // The runs live in the editor and are already replaced at this point, so nothing stands
    // between the two calls; they make views drop old indexes and ask for the row count again.
    beginResetModel();
    endResetModel();
}

void TRunGridModel::RunsChanged()
{
    // An empty table has no last cell: rowCount() - 1 would be -1 and give an invalid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool TRunGridModel::IsEditableColumn(int column) const
{
    if (FSingleApplications && (column == rcNrOfAppls || column == rcMinInterval))
        return false;
    // Relies on the editable columns forming one unbroken range, so a column placed inside it
    // becomes editable too.
    return column >= cFirstEditableRunColumn && column <= rcMinInterval;
}

bool TRunGridModel::IsInfoColumn(int column) const
{
    if (FSingleApplications && (column == rcNrOfAppls || column == rcMinInterval))
        return true;
    // Not the exact opposite of IsEditableColumn(): a column past rcMinInterval other than these
    // two days is neither editable nor shaded.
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
    // Display and edit roles share one text, so a cell editor opens with what the cell shows.
    return Text(index.row(), index.column());
}

QString TRunGridModel::Text(int row, int column) const
{
    const TRun &run = FEditor.Run(row);
    switch (column) {
    case rcID:
        return QString::number(run.RunID);
    case rcScenario:
        return run.GetLocationCaption();
    case rcCrop:
        return run.GetCropCaption();
    case rcNrInSeason:
        return run.CropNr;
    case rcWaterbody:
        return run.WaterbodyTypeCode;
    case rcMethod:
        return run.ApplicationMethod;
    case rcNrOfAppls:
        return QString::number(run.NumberOfApplications);
    case rcFirstDay:
        return DayNrToDayStr(run.FirstDayInYearApplication);
    case rcFirstDayNr:
        return QString::number(run.FirstDayInYearApplication);
    case rcLastDay:
        return DayNrToDayStr(run.LastDayInYearApplication);
    case rcLastDayNr:
        return QString::number(run.LastDayInYearApplication);
    case rcMinInterval:
        return QString::number(run.MinimumIntervalBetweenApplications);
    case rcGroupCode:
        return run.LocationGroupCode;
    case rcEmergenceDay:
        return DayNrToDayStr(run.EmergenceDate());
    case rcEmergenceDayNr:
        return QString::number(run.EmergenceDate());
    case rcHarvestDay:
        return DayNrToDayStrHarvest(run.HarvestDate());
    case rcHarvestDayNr:
        return QString::number(run.HarvestDate());
    default:
        return QString();
    }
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
    TPatternInput input;
    input.Read(RunPatternField(index.column()), value.toString());
    TDefaultPatterns::TPattern pattern;
    TEditCheck notices = FEditor.CheckRunEdit(index.row(), input, pattern);
    // Taken before the repetition adds its own notices, so the signal and the return value report
    // the check alone.
    const bool accepted = notices.Accepted();
    if (accepted) {
        try {
            notices.Add(FEditor.UpdateRunsWithSameGroupCode(index.row(), pattern));
        } catch (const EPlovaError &error) {
            // The edit stands; what the store refused on the way is shown.
            notices.AddError(error.Message());
        }
        // Related runs changed too.
        RunsChanged();
    }
    // An edit turned away by the guard at the top never gets here and sends no signal.
    emit EditChecked(index, accepted, notices);
    return accepted;
}
