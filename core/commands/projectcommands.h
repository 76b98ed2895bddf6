// The changes of data that the project wizards and the project overview
// make, and the checks and choices before them. Each command that writes is
// one transaction: it stores all of its work or, throwing EPlovaError with
// the user's text, nothing. Questions and messages go through
// util/messages, so the windows only call and show.
#pragma once

#include <util/tnotices.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TAggregationList;
class TProject;

/// The ORBIK wizard's scenarios: every location allowed for the project's
/// crops and waterbody types.
void SelectAllowedLocations(TProject &project);

/// A user's own choice of scenarios among those allowed for the project's
/// crops and waterbody types, each named by its caption or LocationID, in
/// the given order. Throws EPlovaError "Scenario not allowed for the
/// project's crops and waterbody types: " with the name.
void SelectNamedLocations(TProject &project, const QStringList &names);

/// The user-defined wizard's scenarios: those of `allowed` with the given
/// LocationIDs, in the order of the IDs; an ID not allowed is left out.
void SelectLocationsByID(TProject &project, const TAggregationList *allowed, const QList<int> &locationIDs);

/// The user-defined wizard's name for a project of the substance that the
/// pick list shows as `substanceText`: "project_" and the text, or
/// "enter_projectname" when the name rule refuses that.
void ProposeProjectName(TProject &project, const QString &substanceText);

/// The name and description of a new project, checked as both wizards do
/// before they save and as plova-batch create does. Throws EPlovaError
/// "Enter project name" for an empty name, "Project name and description
/// take no characters of code 128 or more" (the wizards' fields strip them
/// as they are typed), "Project name already exists" when a stored project
/// has the name in any letter case.
void CheckNewProjectTexts(const QString &name, const QString &description);

/// The user-defined wizard's check at "Finish": "Enter project name" unless
/// the project has a name, a substance, a crop and a scenario; then the
/// checks above.
void CheckNewProjectComplete(const TProject &project);

/// The folder chosen for a new project, with a trailing "/", made when it
/// is missing, becomes the project's path. Throws EPlovaError "Cannot
/// create the directory " with the folder; the path stays as it was then.
void SetProjectFolder(TProject &project, const QString &folder);

/// The wizards' question after a folder was chosen: when it differs from
/// the default project path, asks "Save as default project path?" and on
/// Yes makes it the default, in the settings too.
void OfferAsDefaultProjectPath(const QString &folder);

/// Stores a new project with its runs, directory and run status under the
/// busy cursor, retried once after a conflict (RetryOnce). Throws EPlovaError
/// with the store's text and "Error creating runs" on its last line; nothing
/// is stored then. Answers "Created runs: n" for the caller to show.
TNotices CreateProject(TProject &project);

/// The run list that the overview shows for a project: run ID and whether
/// the run is selected for export. Runs of the project missing from it are
/// the ones the user removed.
using TListedRuns = QHash<int, bool>;

/// Claims the project (TProject::ClaimChange), stores the selection of every
/// listed run and deletes the runs that are not listed from the store; the
/// project in memory follows once the outermost transaction commits.
/// Touches nothing when the list changes nothing. Joins the caller's
/// transaction.
void ApplyListedRuns(TProject &project, const TListedRuns &listed);

/// The overview's "save first" of one project's run list: the listed runs
/// applied and the selection stored.
void SaveListedRuns(TProject &project, const TListedRuns &listed);

/// The overview's save: the run list of `current` (when given) applied,
/// every project not in `kept` deleted from the store and, once that is
/// committed, from disk. Only the projects it changes are claimed: the kept
/// ones' selections were stored as they changed.
void SaveProjects(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                  TProject *current, const TListedRuns *listed);

/// The example projects stand in rows 0 and 1 of the overview's project
/// list; `row` is 0-based. Throw "Not allowed to delete example project" or
/// "Not allowed to delete a run from an example project".
void CheckProjectRemovable(int row);
void CheckRunRemovable(int projectRow);

/// What a removal of runs came to.
enum class TRunRemoval { Declined, Runs, Project };

/// The overview's "Remove run" (and plova-batch remove with runs): the runs
/// `removed` (RunIDs) leave `project`, the one in `row` of `projects`, whose
/// run list shows `listed`. When no run is left, asks "Remove of last run of
/// the project includes removal of the whole project. Are you sure?" and on
/// OK removes the whole project at once (SaveProjects with `listed` applied,
/// the projects in `kept` staying): Project. Otherwise asks "Remove run: %1
/// ?" for each removed run: Runs when every answer is Yes, the caller taking
/// them out of its list and storing it when it saves (SaveListedRuns).
/// Throws CheckRunRemovable's refusal.
TRunRemoval RemoveRuns(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                       TProject &project, int row, const TListedRuns &listed, const QList<int> &removed);

/// Copies the project under the new name and description and stores the
/// copy without run creation; answers "Created runs: n" and "New project
/// created: " with the name, for the caller to show. A name in use throws
/// ECopyNameTaken ("New project name is not unique.", then "Failed to make
/// a copy of the project."). Throws EPlovaError with the name rule's or the
/// store's text, "Project name and description take no characters of code
/// 128 or more" (the copy dialog strips them as they are typed), or "Failed
/// to make a copy of the project."; nothing of the copy is stored then.
TNotices CopyProjectAs(const TProject &project, const QString &newName, const QString &newDescription);

/// Why the project may not be exported, one reason a line from its status
/// flags; empty when it may.
QString ExportStatusReason(const TProject &project);
