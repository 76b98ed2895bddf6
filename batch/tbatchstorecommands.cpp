/*
 * Turns the arguments of two batch commands into calls on the shared project functions. Both parse
 * first and then look up the project that the first positional argument names. Removal registers
 * its answers before any question can come up, loads the projects and splits in two: with no run
 * names the whole project goes, otherwise the names are gone through as RunIDs before RemoveRuns
 * is called once for all of them. What is left of the run list is saved last.
 */
#include "tbatchstorecommands.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchmessages.h>
#include <commands/ecopynametaken.h>
#include <commands/projectcommands.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <algorithm>

namespace {

const QString cRemoveUsage = QStringLiteral("remove PROJECT [RUN...] [--confirm yes|no]");

/// The project's row in the overview's project grid.
int ProjectRow(const std::vector<std::unique_ptr<TProject>> &projects, int projectID)
{
    // Without a match this gives projects.size(), one past the last row, which the caller's
    // projects.at(row) turns into an exception.
    const auto found = std::find_if(projects.cbegin(), projects.cend(),
                                    [projectID](const auto &project) { return project->ID == projectID; });
    return int(found - projects.cbegin());
}

QSet<int> AllProjectIDs(const std::vector<std::unique_ptr<TProject>> &projects)
{
    QSet<int> ids;
    for (const std::unique_ptr<TProject> &project : projects)
        ids.insert(project->ID);
    return ids;
}

/// The whole project goes, as the overview's save removes it.
void RemoveProject(const std::vector<std::unique_ptr<TProject>> &projects, int projectID)
{
    // SaveProjects is told what stays, not what goes: with projects 3, 5 and 8, removing 5 passes
    // {3, 8}.
    QSet<int> kept = AllProjectIDs(projects);
    kept.remove(projectID);
    SaveProjects(projects, kept, nullptr, nullptr);
}

} // namespace

void TBatchStoreCommands::Copy(const QStringList &arguments)
{
    TBatchArguments parsed(QStringLiteral("copy"),
                           QStringLiteral("copy PROJECT NEWNAME [--description TEXT]"));
    parsed.AddOption(QStringLiteral("description"), QStringLiteral("TEXT"));
    parsed.Parse(arguments, 2, 2);
    const std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    // IsSet picks the default, not the text: without the option, a project described as Wheat is
    // copied as Copy_of_Wheat.
    const QString description = parsed.IsSet(QStringLiteral("description"))
                                    ? parsed.Value(QStringLiteral("description"))
                                    : QStringLiteral("Copy_of_") + project->Description;
    try {
        CopyProjectAs(*project, parsed.Positional().at(1), description).Show();
    } catch (const ECopyNameTaken &taken) {
        // The cause is shown here, and the same exception then goes on, so the caller still sees
        // the command fail.
        ShowErrorBox(taken.Cause());
        throw;
    }
}

void TBatchStoreCommands::Remove(const QStringList &arguments, TBatchMessages &messages)
{
    TBatchArguments parsed(QStringLiteral("remove"), cRemoveUsage);
    parsed.AddOption(QStringLiteral("confirm"), QStringLiteral("yes|no"));
    parsed.Parse(arguments, 1, -1);
    const std::optional<bool> confirm = parsed.YesNo(QStringLiteral("confirm"));
    // The first text is the one Ask uses below, so the two must change together.
    for (const char *question : {"Are you sure?", "Remove of last run of the project", "Remove run: "})
        messages.Answer(QLatin1String(question), QStringLiteral("confirm"), confirm);
    QStringList runNames = parsed.Positional();
    // takeFirst also shortens the list, so an empty runNames below means that no run was named.
    const int projectID = FindProject(runNames.takeFirst())->ID;
    const std::vector<std::unique_ptr<TProject>> projects = dmPlovaADO->Projects().GetProjects();
    const int row = ProjectRow(projects, projectID);
    // The reference points into projects, which owns the object and must stay alive until the last
    // save.
    TProject &project = *projects.at(row);

    if (runNames.isEmpty()) {
        CheckProjectRemovable(row);
        if (Ask(QStringLiteral("Are you sure?")))
            RemoveProject(projects, projectID);
        return;
    }
    // Refused before the run names are read, as the overview refuses before it asks.
    CheckRunRemovable(row);
    TListedRuns listed;
    const TAggregationList &runs = *project.Runs;
    // The last index is inclusive, and each run brings its export flag along for the save at the
    // end.
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const TRun &run = *runs.getItemAs<TRun>(i);
        listed.insert(run.RunID, run.SelectedForExport);
    }
    QList<int> removed;
    for (const QString &name : runNames) {
        bool isNumber = false;
        const int id = name.toInt(&isNumber);
        // The flag decides, not the value, since toInt gives 0 for text such as 12a.
        if (!isNumber)
            parsed.Fail(QStringLiteral("a run is named by its RunID, not '%1'").arg(name));
        if (!project.GetRun(id))
            throw EPlovaError(
                QStringLiteral("Run %1 is not a run of project %2").arg(name, project.GetName()));
        removed << id;
    }
    if (RemoveRuns(projects, AllProjectIDs(projects), project, row, listed, removed) != TRunRemoval::Runs)
        return;
    // With runs 4, 5 and 6 listed and 5 removed, 4 and 6 are saved with the flags read above.
    for (const int id : removed)
        listed.remove(id);
    SaveListedRuns(project, listed);
}
