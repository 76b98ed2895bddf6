/*
 * Shows a project list as a table without holding the projects: rows, projects and IDs are asked
 * of the pages object handed to SetProjects(). Drawing a cell can therefore read from the store,
 * because data() fetches its project through Project(). The version given to
 * SetCurrentReferenceData() decides which exported projects are shown as older.
 */
#include "tprojectlistmodel.h"

#include <commands/projectcommands.h>
#include <domain/tproject.h>
#include <models/tprojectpages.h>
#include <util/regionalsettings.h>

TProjectListModel::TProjectListModel(QObject *parent)
    : TGridModel({tr("ID"), tr("Caption"), tr("Description"), tr("Created"), tr("Path"), tr("Status"),
                  tr("Reference data")},
                 parent)
{}

void TProjectListModel::SetCurrentReferenceData(int version)
{
    beginResetModel();
    FCurrentReferenceData = version;
    endResetModel();
}

void TProjectListModel::SetProjects(TProjectPages *pages)
{
    beginResetModel();
    FPages = pages;
    endResetModel();
}

TProject *TProjectListModel::Project(int row) const
{
    return FPages ? FPages->Project(row) : nullptr;
}

QSet<int> TProjectListModel::ListedIDs() const
{
    return FPages ? FPages->ListedIDs() : QSet<int>();
}

int TProjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !FPages ? 0 : FPages->Count();
}

QVariant TProjectListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which no project is found, so it ends in the branch below.
    const TProject *project = Project(index.row());
    if (!project) {
        // Gone from the store since the list was read: its ID is all there is.
        const bool idCell = index.isValid() && index.column() == colID && role == Qt::DisplayRole;
        // ID() indexes unchecked, so the row is tested first; without pages rowCount() is 0 and
        // FPages is not touched.
        return idCell && index.row() < rowCount() ? QVariant(FPages->ID(index.row())) : QVariant();
    }
    if (role == Qt::ToolTipRole && index.column() == colStatus)
        return ExportStatusReason(*project);
    const std::optional<int> exported = project->ExportedReferenceData;
    // With 5 as the current version, an export under 4 is older, one under 5 is not, and a project
    // with no recorded version never is.
    const bool older = exported && *exported < FCurrentReferenceData;
    if (role == Qt::ToolTipRole && index.column() == colReferenceData && older)
        return tr("Exported with reference data v. %1; the reference data is now v. %2. Export again for "
                  "results on it.")
            .arg(*exported)
            .arg(FCurrentReferenceData);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case colID:
        return project->ID;
    case colCaption:
        return project->GetName();
    case colDescription:
        return project->Description;
    case colCreated:
        return UserShortDateTime(project->CreationDate);
    case colPath:
        return project->GetPath();
    case colStatus:
        return project->CanExport() ? tr("OK") : tr("Not OK");
    case colReferenceData:
        if (!exported)
            return QString();
        return older ? tr("v. %1, older").arg(*exported) : tr("v. %1").arg(*exported);
    default:
        return {};
    }
}

bool TProjectListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Each removal moves the later rows up, so the same row is removed again: row 3 with count 2
    // takes the former rows 3 and 4.
    for (int i = 0; i < count; ++i)
        FPages->RemoveRow(row);
    endRemoveRows();
    return true;
}
