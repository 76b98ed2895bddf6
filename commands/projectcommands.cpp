/*
 * Checks and stores the changes made to projects, their runs and their scenarios. The commands
 * write to the store under RetryOnce, which may run the whole lambda a second time after a
 * conflict, so everything inside must be repeatable: lists are cleared first, and changes to the
 * runs in memory wait for the commit. ApplyListedRuns has no retry of its own and leaves that to
 * its callers, SaveListedRuns and SaveProjects. Project directories cannot be rolled back, so they
 * are removed last.
 */
#include "projectcommands.h"

#include <db/retryonce.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

namespace {

/// Rows 0 and 1 of the overview hold the example projects.
constexpr int cExampleRows = 2;

const QString cCopyFailed = QStringLiteral("Failed to make a copy of the project.");

std::unique_ptr<TAggregationList> AllowedLocations(const TProject &project)
{
    return dmPlovaADO->GetAllowedLocations(project.SelectedCrops, project.SelectedWaterBodyTypes);
}

const TLocation *FindLocation(const TAggregationList &locations, const QString &name)
{
    // A name that reads as a number is compared with the LocationID only: "12" finds location 12
    // and never a location whose caption is "12". Other names must equal the caption exactly,
    // including case.
    bool isNumber = false;
    const int id = name.toInt(&isNumber);
    for (int i = locations.getFirstIndex(); i <= locations.getLastIndex(); ++i) {
        const TLocation *location = locations.getItemAs<TLocation>(i);
        if (isNumber ? location->LocationID() == id : location->Caption() == name)
            return location;
    }
    throw EPlovaError(QStringLiteral("Scenario not allowed for the project's crops and waterbody types: ")
                      + name);
}

} // namespace

void SelectAllowedLocations(TProject &project)
{
    // The project keeps copies of its scenarios: the allowed list can go.
    const std::unique_ptr<TAggregationList> allowed = AllowedLocations(project);
    QList<const TLocation *> scenarios;
    for (int i = allowed->getFirstIndex(); i <= allowed->getLastIndex(); ++i)
        scenarios << allowed->getItemAs<TLocation>(i);
    project.UpdateSelectedLocations(allowed.get(), scenarios);
}

void SelectNamedLocations(TProject &project, const QStringList &names)
{
    const std::unique_ptr<TAggregationList> allowed = AllowedLocations(project);
    QList<const TLocation *> scenarios;
    // An unknown name throws here, before the project is touched, so its earlier selection
    // remains. A name given twice is passed on twice.
    for (const QString &name : names)
        scenarios << FindLocation(*allowed, name);
    project.UpdateSelectedLocations(allowed.get(), scenarios);
}

void CreateProject(TProject &project)
{
    RetryOnce(*dmPlovaADO, [&] { project.SaveProject(true); });
}

void ApplyListedRuns(TProject &project, const TListedRuns &listed)
{
    // A project without a run list is left alone and not even claimed. An empty listed is
    // different: it removes every run.
    if (!project.Runs)
        return;
    TDbTransaction transaction(*dmPlovaADO);
    // Claimed inside the transaction and before the first run is written, so that a failed claim
    // leaves the runs unchanged.
    project.ClaimChange();
    const TAggregationList &runs = *project.Runs;
    // A run listed once per application method is one stored run.
    QSet<int> done;
    // With runs 4, 4 and 7 and only 4 listed, run 4 is updated once and run 7 is removed. A run
    // that the store no longer has makes the update return false, and the exception then skips the
    // Commit.
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const int runID = runs.getItemAs<TRun>(i)->RunID;
        if (done.contains(runID))
            continue;
        done.insert(runID);
        const auto found = listed.constFind(runID);
        if (found == listed.constEnd())
            dmPlovaADO->RemoveRun(runID);
        else if (!dmPlovaADO->UpdateRunSelectedForExport(runID, found.value()))
            throw EPlovaError(QStringLiteral("Run with RunID %1 not found").arg(runID));
    }
    // The project in memory changes only with the store, so that a second
    // run of the save after a conflict finds the same runs.
    dmPlovaADO->AfterCommit([&project, listed] {
        // This may run after the function has returned, when the caller's transaction commits. The
        // list is therefore captured by value, while the project is captured by reference and must
        // still exist then.
        TAggregationList &kept = *project.Runs;
        // Goes backwards because deleteAt shifts the entries behind it. Repeated run IDs are not
        // skipped here, since each entry in memory has to be removed or updated.
        for (int i = kept.getLastIndex(); i >= kept.getFirstIndex(); --i) {
            TRun &run = *kept.getItemAs<TRun>(i);
            const auto found = listed.constFind(run.RunID);
            if (found == listed.constEnd())
                kept.deleteAt(i);
            else
                run.SelectedForExport = found.value();
        }
    });
    transaction.Commit();
}

void SaveListedRuns(TProject &project, const TListedRuns &listed)
{
    RetryOnce(*dmPlovaADO, [&] { ApplyListedRuns(project, listed); });
}

void SaveProjects(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                  TProject *current, const TListedRuns *listed)
{
    // Borrowed pointers: the caller's vector owns the projects and keeps them alive until their
    // directories are removed.
    std::vector<const TProject *> removed;
    RetryOnce(*dmPlovaADO, [&] {
        // A second attempt would otherwise add the same projects again.
        removed.clear();
        if (current && listed)
            ApplyListedRuns(*current, *listed);
        for (const std::unique_ptr<TProject> &project : projects) {
            if (!kept.contains(project->ID)) {
                // Nor is a project removed that another user changed meanwhile.
                project->ClaimChange();
                dmPlovaADO->RemoveProject(project->ID);
                removed.push_back(project.get());
            } else if (project.get() != current || !listed) {
                // Skipped for the current project when its list was applied above. Its runs in
                // memory still hold the old flags until the commit, and storing them here would
                // overwrite the listed ones.
                project->UpdateRunSelection();
            }
        }
        dmPlovaADO->UpdateApplicationsinSysTables();
    });
    // The directories go only once their projects' rows are gone for good.
    for (const TProject *project : removed)
        project->RemoveProjectDirectory();
}

void CheckProjectRemovable(int row)
{
    // The test goes by position in the list, not by project ID, so it relies on the example
    // projects standing first. Row 2 is the first that may be deleted.
    if (row < cExampleRows)
        throw EPlovaError(QStringLiteral("Not allowed to delete example project"));
}

void CheckRunRemovable(int projectRow)
{
    if (projectRow < cExampleRows)
        throw EPlovaError(QStringLiteral("Not allowed to delete a run from an example project"));
}

void CopyProjectAs(const TProject &project, const QString &newName, const QString &newDescription)
{
    if (!dmPlovaADO->IsUniqueProjectName(newName)) {
        ErrorOkCancel(QStringLiteral("New project name is not unique."));
        throw EPlovaError(cCopyFailed);
    }
    // The copy is made inside the lambda, so a second attempt starts with a fresh one instead of
    // one that a failed save has already worked on.
    RetryOnce(*dmPlovaADO, [&] { project.CopyProject(newName, newDescription, false)->SaveProject(false); });
    InfoMes(QStringLiteral("New project created: ") + newName);
}

QString ExportStatusReason(const TProject &project)
{
    if (project.CanExport())
        return QString();
    // The flags are tested independently, so a project that is both incomplete and changed gets
    // two lines.
    QStringList reasons;
    if (project.Incomplete())
        reasons << QStringLiteral("The substance or a metabolite lacks attributes the models need.");
    if (project.Changed())
        reasons << QStringLiteral("The substance changed in the library after the runs were made.");
    if (project.Ambiguous())
        reasons << QStringLiteral("The metabolite scheme of the substance is ambiguous.");
    // New runs stay blocked until the next run-status refresh.
    if (reasons.isEmpty())
        reasons << QStringLiteral("The run status has not been checked yet.");
    return reasons.join(QLatin1Char('\n'));
}
