/*
 * Shows the applications of one run of the runs editor as an editable table. The model keeps only
 * the index of the run and reads each cell from the editor, so there is no second copy to keep in
 * step. Edits go back through the editor, which refuses by throwing EPlovaError; the model turns
 * that into the signal EditRefused.
 */
#include "tapplicationgridmodel.h"

#include <domain/tapplicationscheme.h>
#include <domain/trunapplication.h>
#include <util/eplovaerror.h>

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
    // An index outside the editor's runs becomes -1, the state without a run that ApplicationCount
    // tests before it touches the editor.
    FRun = index >= 0 && index < FEditor.RunCount() ? index : -1;
    endResetModel();
}

int TApplicationGridModel::ApplicationCount() const
{
    const TApplicationScheme *scheme = FRun >= 0 ? FEditor.Run(FRun).ApplicationScheme.get() : nullptr;
    return scheme ? scheme->GetCount() : 0;
}

int TApplicationGridModel::rowCount(const QModelIndex &parent) const
{
    // With no applications one row remains as a placeholder. A valid parent has no children, as
    // usual for a table model.
    return parent.isValid() ? 0 : std::max(1, ApplicationCount());
}

QVariant TApplicationGridModel::data(const QModelIndex &index, int role) const
{
    // The test against ApplicationCount, not rowCount, catches the placeholder row. It also
    // guarantees that the run and its scheme exist for the dereference below.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)
        || index.row() >= ApplicationCount())
        return {};
    const TRunApplication &application = *FEditor.Run(FRun).ApplicationScheme->GetApplication(index.row());
    switch (index.column()) {
    case acNr:
        return QString::number(application.NrOfAppl);
    case acRate:
        // Up to 15 significant digits without trailing zeros: 0.75 shows as 0.75, and 0.1 without
        // its binary remainder.
        return QString::number(application.Rate, 'g', 15);
    case acCAM:
        return application.CAM;
    case acDepth:
        return QString::number(application.Depi, 'g', 15);
    default:
        return {};
    }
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
    // The flag is set only when the run has applications, so past this test FRun and the row are
    // valid and the number column is ruled out.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The edit changes a copy of all the run's values. The run is touched only by
    // UpdateApplications, so a text that cannot be read leaves it alone.
    std::vector<TApplicationValues> values = TRunsEditor::ApplicationValues(FEditor.Run(FRun));
    TApplicationValues &edited = values[index.row()];
    const QString text = value.toString();
    try {
        if (index.column() == acRate)
            edited.Rate = FEditor.ReadRate(text);
        else if (index.column() == acDepth)
            edited.Depi = FEditor.ReadDepth(text);
        else {
            edited.CAM = text;
            edited.CAMTypeID = TRunsEditor::CAMTypeID(text);
        }
        FEditor.UpdateApplications(FRun, values);
    } catch (const EPlovaError &error) {
        // The run kept its old value: show it again.
        emit dataChanged(index, index);
        emit EditRefused(index, error.Message());
        return false;
    }
    // The whole grid is announced, because the update hands over every application and not just
    // the edited cell.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    return true;
}
