/*
 * Carries out what users do with projects: choosing scenarios, naming, creating and copying
 * projects, and removing runs or whole projects. Input checks throw EPlovaError before the store
 * is written. The saves run inside RetryOnce, so their bodies have to stand being run a second
 * time from the same starting state. A TListedRuns maps a run's ID to its export selection, and a
 * run of the project that is not in it is to be removed. Changes to the runs in memory and the
 * final removal of directories therefore wait until the store has taken the save.
 */
#include "projectcommands.h"

#include <commands/ecopynametaken.h>
#include <db/retryonce.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/registry.h>
#include <util/tdirectoryremoval.h>
#include <util/textfunctions.h>
#include <util/twaitcursor.h>

#include <QCoreApplication>

namespace {

/// Rows 0 and 1 of the overview hold the example projects.
constexpr int cExampleRows = 2;

// The macro only marks the text for the translators; the translation happens where it is used,
// with the same context.
const char *const cCopyFailed = QT_TRANSLATE_NOOP("projectcommands", "Failed to make a copy of the project.");

// The caller owns the list, and pointers to its locations are good only as long as it lives.
std::unique_ptr<TAggregationList> AllowedLocations(const TProject &project)
{
    return dmPlovaADO->Reference().GetAllowedLocations(project.SelectedCrops, project.SelectedWaterBodyTypes);
}

int FindLocationID(const TAggregationList &locations, const QString &name)
{
    bool isNumber = false;
    const int id = name.toInt(&isNumber);
    for (int i = locations.getFirstIndex(); i <= locations.getLastIndex(); ++i) {
        const TLocation *location = locations.getItemAs<TLocation>(i);
        // A name that reads as a whole number is compared with the identifiers alone: "12" finds
        // the scenario with ID 12, not one whose caption is "12". Other names must equal the
        // caption exactly.
        if (isNumber ? location->LocationID() == id : location->Caption() == name)
            return location->LocationID();
    }
    throw EPlovaError(
        QCoreApplication::translate("projectcommands",
                                    "Scenario not allowed for the project's crops and waterbody types: ")
        + name);
}

// The windows' name and description fields strip such characters as they
// are typed; plova-batch takes its texts as given.
void CheckPlainAscii(const QString &name, const QString &description)
{
    if (HasExtendedAscii(name) || HasExtendedAscii(description))
        throw EPlovaError(
            QStringLiteral("Project name and description take no characters of code 128 or more"));
}

// Whether the listed runs remove a run of the project or change its selection.
bool ChangesRuns(const TProject &project, const TListedRuns &listed)
{
    const TAggregationList &runs = *project.Runs;
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const TRun &run = *runs.getItemAs<TRun>(i);
        const auto found = listed.constFind(run.RunID);
        if (found == listed.constEnd() || found.value() != run.SelectedForExport)
            return true;
    }
    return false;
}

} // namespace

void SelectAllowedLocations(TProject &project)
{
    // The project keeps copies of its scenarios: the allowed list can go.
    const std::unique_ptr<TAggregationList> allowed = AllowedLocations(project);
    QList<const TLocation *> scenarios;
    for (int i = allowed->getFirstIndex(); i <= allowed->getLastIndex(); ++i)
        scenarios << allowed->getItemAs<TLocation>(i);
    // `scenarios` points into `allowed`, so the list has to live until this call is done.
    project.UpdateSelectedLocations(allowed.get(), scenarios);
}

void SelectNamedLocations(TProject &project, const QStringList &names)
{
    // Every name is resolved before the project is touched: one that is not allowed throws and
    // leaves the selection as it was.
    const std::unique_ptr<TAggregationList> allowed = AllowedLocations(project);
    QList<int> ids;
    for (const QString &name : names)
        ids << FindLocationID(*allowed, name);
    SelectLocationsByID(project, allowed.get(), ids);
}

// Unlike a name in SelectNamedLocations, an ID that is not among the allowed ones is skipped
// without an error. The scenarios follow the order of `locationIDs`, and an ID given twice is
// passed on twice. A null `allowed` gives an empty selection.
void SelectLocationsByID(TProject &project, const TAggregationList *allowed, const QList<int> &locationIDs)
{
    QList<const TLocation *> scenarios;
    if (allowed) {
        for (const int id : locationIDs) {
            for (int i = allowed->getFirstIndex(); i <= allowed->getLastIndex(); ++i) {
                const auto *location = allowed->getItemAs<TLocation>(i);
                if (location->LocationID() == id)
                    scenarios << location;
            }
        }
    }
    project.UpdateSelectedLocations(allowed, scenarios);
}

void ProposeProjectName(TProject &project, const QString &substanceText)
{
    // SetName may refuse a name made from the substance's text by throwing; the fixed name then
    // takes its place, so the user still gets a proposal.
    try {
        project.SetName(QStringLiteral("project_") + substanceText);
    } catch (const EPlovaError &) {
        project.SetName(QStringLiteral("enter_projectname"));
    }
}

void CheckNewProjectTexts(const QString &name, const QString &description)
{
    // The checks on the texts themselves come first; the database is asked about uniqueness only
    // for a name that passed them.
    if (name.isEmpty())
        throw EPlovaError(QCoreApplication::translate("projectcommands", "Enter project name"));
    CheckPlainAscii(name, description);
    if (!dmPlovaADO->Projects().IsUniqueProjectName(name))
        throw EPlovaError(QCoreApplication::translate("projectcommands", "Project name already exists"));
}

void CheckNewProjectComplete(const TProject &project)
{
    if (!project.Complete())
        throw EPlovaError(QCoreApplication::translate("projectcommands", "Enter project name"));
    CheckNewProjectTexts(project.GetName(), project.Description);
}

void SetProjectFolder(TProject &project, const QString &folder)
{
    // An empty folder would put the project at the root of the file system.
    if (folder.trimmed().isEmpty())
        throw EPlovaError(QCoreApplication::translate("projectcommands", "No directory given"));
    if (HasControlChar(folder))
        throw EPlovaError(
            QCoreApplication::translate("projectcommands", "The directory name holds a control character"));
    // The stored path ends in one added slash if it had none: "/data/p" becomes "/data/p/", and
    // "/data/p/" stays as it is.
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // The project takes the path only after the directory could be made, so a failure leaves its
    // former path in place.
    if (!ForceDirectories(path))
        throw EPlovaError(
            QCoreApplication::translate("projectcommands", "Cannot create the directory %1").arg(path));
    project.SetPath(path);
}

void OfferAsDefaultProjectPath(const QString &folder)
{
    // When the folder is already the default, the user is not asked.
    if (folder == cProjectsPath
        || !Ask(QCoreApplication::translate("projectcommands", "Save as default project path?")))
        return;
    // The running program takes the new default at once, and the registry keeps it for the current
    // user.
    cProjectsPath = folder;
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, folder);
}

TNotices CreateProject(TProject &project)
{
    // The cause and what it means, in one text: the wizards show it in one
    // box, plova-batch prints it.
    try {
        // Checked once, outside the retry, before anything is saved.
        project.CheckNewProjectDirectory();
        const TWaitCursor busy;
        TNotices notices;
        // The notices are assigned, not appended, so a second attempt replaces those of the first.
        RetryOnce(*dmPlovaADO, [&] { notices = project.SaveProject(true); });
        return notices;
    } catch (const std::exception &error) {
        // The cause comes first and the general text on the line below it. Standard exceptions are
        // turned into EPlovaError too, so callers have one type to handle.
        throw EPlovaError(ExceptionMessage(error) + QLatin1Char('\n')
                          + QCoreApplication::translate("projectcommands", "Error creating runs"));
    }
}

void ApplyListedRuns(TProject &project, const TListedRuns &listed)
{
    // Without a difference the function returns before ClaimChange, so saving an unchanged list
    // does not claim the project.
    if (!project.Runs || !ChangesRuns(project, listed))
        return;
    TDbTransaction transaction(*dmPlovaADO);
    // The claim comes before the first run is written, inside the same transaction.
    project.ClaimChange();
    const TAggregationList &runs = *project.Runs;
    // A run listed once per application method is one stored run.
    QSet<int> done;
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const int runID = runs.getItemAs<TRun>(i)->RunID;
        // Without this, a run that stands in the list twice would be removed or updated twice. The
        // second removal or update would address a row already dealt with.
        if (done.contains(runID))
            continue;
        done.insert(runID);
        const auto found = listed.constFind(runID);
        // Not listed means removed; a listed run has its selection written even when that one did
        // not change. An update that finds no such run throws before the commit.
        if (found == listed.constEnd())
            dmPlovaADO->Projects().RemoveRun(runID);
        else if (!dmPlovaADO->Projects().UpdateRunSelectedForExport(runID, found.value()))
            throw EPlovaError(QStringLiteral("Run with RunID %1 not found").arg(runID));
    }
    // The project in memory changes only with the store, so that a second
    // run of the save after a conflict finds the same runs.
    dmPlovaADO->AfterCommit([&project, listed] {
        // The callback has its own copy of `listed` but only a reference to the project, so the
        // project must still exist when the commit runs it.
        TAggregationList &kept = *project.Runs;
        // Backwards, because deleting an entry moves the later ones down. Each entry is visited
        // here, including those that share a RunID, so all entries of a removed run go.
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
    // Each attempt compares the project with the list afresh; as memory is unchanged until the
    // commit, the second one finds the same work to do.
    RetryOnce(*dmPlovaADO, [&] { ApplyListedRuns(project, listed); });
}

void SaveProjects(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                  TProject *current, const TListedRuns *listed)
{
    // A removed project's directory leaves its name before the rows go, and
    // comes back when they stay: no kill leaves a half-deleted tree under
    // the name, for a new project of that name to take.
    std::vector<std::unique_ptr<TDirectoryRemoval>> removals;
    // Built outside the retry, so a second attempt does not start the directory removal again.
    // Only projects that are not kept and have a directory of their own take part.
    for (const std::unique_ptr<TProject> &project : projects)
        if (!kept.contains(project->ID) && project->HasOwnDirectory())
            removals.push_back(std::make_unique<TDirectoryRemoval>(project->GetPath()));
    RetryOnce(*dmPlovaADO, [&] {
        // Either pointer may be null, and then no run changes are applied. They are applied before
        // the removals, also when `current` is itself a project to be removed.
        if (current && listed)
            ApplyListedRuns(*current, *listed);
        for (const std::unique_ptr<TProject> &project : projects) {
            if (!kept.contains(project->ID)) {
                // Nor is a project removed that another user changed meanwhile.
                project->ClaimChange();
                // This comes after the claim, so a project whose claim throws keeps its row.
                dmPlovaADO->Projects().RemoveProject(project->ID);
            }
            // A kept project's selection is stored as it changes
            // (ApplyListedRuns): rewriting it would claim a project this
            // save does not change.
        }
        dmPlovaADO->UpdateApplicationsinSysTables();
    });
    // The directories go only once their projects' rows are gone for good.
    for (const std::unique_ptr<TDirectoryRemoval> &removal : removals)
        removal->Finish();
}

void CheckProjectRemovable(int row)
{
    // Rows count from 0: rows 0 and 1 are refused and row 2 is the first that may go. The rule
    // goes by the position in the overview, not by the project's ID, so callers must pass that
    // row.
    if (row < cExampleRows)
        throw EPlovaError(
            QCoreApplication::translate("projectcommands", "Not allowed to delete example project"));
}

void CheckRunRemovable(int projectRow)
{
    if (projectRow < cExampleRows)
        throw EPlovaError(QCoreApplication::translate("projectcommands",
                                                      "Not allowed to delete a run from an example project"));
}

// Decides by what would be left. With runs 11 and 12 listed, removing 11 leaves 12 and leads to a
// question for that run; removing both leaves none and leads to the question about the whole
// project. Only the second case writes to the store here; the answer Runs means the user agreed
// and the caller still has to take the runs out.
TRunRemoval RemoveRuns(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                       TProject &project, int row, const TListedRuns &listed, const QList<int> &removed)
{
    CheckRunRemovable(row);
    TListedRuns left = listed;
    for (const int runID : removed)
        left.remove(runID);
    if (left.isEmpty()) {
        if (!Confirm(QCoreApplication::translate(
                "projectcommands",
                "Remove of last run of the project includes removal of the whole project. Are you sure?")))
            return TRunRemoval::Declined;
        // Works on a copy of `kept` without this project. Projects already absent from `kept` are
        // removed by the same save.
        QSet<int> staying = kept;
        staying.remove(project.ID);
        const TWaitCursor busy;
        // The list goes along as it was before the removal, since the project's removal covers its
        // runs.
        SaveProjects(projects, staying, &project, &listed);
        return TRunRemoval::Project;
    }
    // One refusal declines the whole request, including runs already agreed to; nothing has been
    // changed by then.
    for (const int runID : removed) {
        const TRun *run = project.GetRun(runID);
        // A run the project does not know is named by its number.
        const QString caption = run ? run->Name : QString::number(runID);
        if (!Ask(QCoreApplication::translate("projectcommands", "Remove run: %1 ?").arg(caption)))
            return TRunRemoval::Declined;
    }
    return TRunRemoval::Runs;
}

TNotices CopyProjectAs(const TProject &project, const QString &newName, const QString &newDescription)
{
    // An empty name would make the projects directory the copy's own.
    if (newName.isEmpty())
        throw EPlovaError(QCoreApplication::translate("projectcommands", "Enter project name"));
    CheckPlainAscii(newName, newDescription);
    // The separate exception type carries two texts, the cause and the refusal, so that the caller
    // can show them one after the other.
    if (!dmPlovaADO->Projects().IsUniqueProjectName(newName))
        throw ECopyNameTaken(
            QCoreApplication::translate("projectcommands", "New project name is not unique."),
            QCoreApplication::translate("projectcommands", cCopyFailed));
    TNotices notices;
    // The copy is made inside the retry, so a second attempt starts from a fresh one instead of an
    // object that a failed save has already worked on.
    RetryOnce(*dmPlovaADO, [&] {
        const std::unique_ptr<TProject> copy = project.CopyProject(newName, newDescription, false);
        if (!copy)
            throw EPlovaError(QCoreApplication::translate("projectcommands", cCopyFailed));
        // The directory is checked on the copy, because it is the copy's location that must be
        // usable, and before the save begins.
        copy->CheckNewProjectDirectory();
        notices = copy->SaveProject(false);
    });
    // Added after the retry, so it appears once and follows the notices of the save.
    notices.Inform(QCoreApplication::translate("projectcommands", "New project created: ") + newName);
    return notices;
}

QString ExportStatusReason(const TProject &project)
{
    // An empty text means that the project can be exported; callers can tell the two cases apart
    // by that.
    if (project.CanExport())
        return QString();
    // The causes do not exclude each other: a project that is both incomplete and changed gets two
    // lines, in this order.
    QStringList reasons;
    if (project.Incomplete())
        reasons << QCoreApplication::translate(
            "projectcommands", "The substance or a metabolite lacks attributes the models need.");
    if (project.Changed())
        reasons << QCoreApplication::translate(
            "projectcommands", "The substance changed in the library after the runs were made.");
    if (project.Ambiguous())
        reasons << QCoreApplication::translate("projectcommands",
                                               "The metabolite scheme of the substance is ambiguous.");
    // New runs stay blocked until the next run-status refresh.
    if (reasons.isEmpty())
        reasons << QCoreApplication::translate("projectcommands", "The run status has not been checked yet.");
    return reasons.join(QLatin1Char('\n'));
}
