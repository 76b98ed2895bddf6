#include "tprojectlistmodel.h"

#include <commands/projectcommands.h>
#include <domain/tproject.h>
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

void TProjectListModel::SetProjects(const std::vector<std::unique_ptr<TProject>> &projects)
{
    beginResetModel();
    FProjects.clear();
    for (const std::unique_ptr<TProject> &project : projects)
        FProjects.push_back(project.get());
    endResetModel();
}

TProject *TProjectListModel::Project(int row) const
{
    return row >= 0 && row < int(FProjects.size()) ? FProjects[row] : nullptr;
}

QSet<int> TProjectListModel::ListedIDs() const
{
    QSet<int> ids;
    for (const TProject *project : FProjects)
        ids.insert(project->ID);
    return ids;
}

int TProjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FProjects.size());
}

QVariant TProjectListModel::data(const QModelIndex &index, int role) const
{
    const TProject *project = Project(index.row());
    if (!project)
        return {};
    if (role == Qt::ToolTipRole && index.column() == colStatus)
        return ExportStatusReason(*project);
    const std::optional<int> exported = project->ExportedReferenceData;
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
    return RemoveRowsOf(FProjects, row, count, parent);
}
