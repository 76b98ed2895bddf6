// The changes of data that the project wizards and the project overview make.
// Each command is one transaction: it stores all of its work or, throwing
// EPlovaError with the user's text, nothing. Questions and messages go
// through util/messages, so the windows only call and show.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TProject;

/// The ORBIK wizard's scenarios: every location allowed for the project's
/// crops and waterbody types.
void SelectAllowedLocations(TProject &project);

/// A user's own choice of scenarios among those allowed for the project's
/// crops and waterbody types, each named by its caption or LocationID, in
/// the given order. Throws EPlovaError "Scenario not allowed for the
/// project's crops and waterbody types: " with the name.
void SelectNamedLocations(TProject &project, const QStringList &names);

/// Stores a new project with its runs, directory and run status, retried
/// once after a conflict (RetryOnce). Throws EPlovaError with the store's
/// text; nothing is then stored.
void CreateProject(TProject &project);

/// The run list that the overview shows for a project: run ID and whether
/// the run is selected for export. Runs of the project missing from it are
/// the ones the user removed.
using TListedRuns = QHash<int, bool>;

/// Claims the project (TProject::ClaimChange), stores the selection of every
/// listed run and deletes the runs that are not listed from the store; the
/// project in memory follows once the outermost transaction commits.
/// Joins the caller's transaction.
void ApplyListedRuns(TProject &project, const TListedRuns &listed);

/// The overview's "save first" of one project's run list: the listed runs
/// applied and the selection stored.
void SaveListedRuns(TProject &project, const TListedRuns &listed);

/// The overview's save: the run list of `current` (when given) applied,
/// the selection of every project in `kept` stored, every other project
/// deleted from the store and, once that is committed, from disk.
void SaveProjects(const std::vector<std::unique_ptr<TProject>> &projects, const QSet<int> &kept,
                  TProject *current, const TListedRuns *listed);

/// The example projects stand in rows 0 and 1 of the overview's project
/// list; `row` is 0-based. Throw "Not allowed to delete example project" or
/// "Not allowed to delete a run from an example project".
void CheckProjectRemovable(int row);
void CheckRunRemovable(int projectRow);

/// Copies the project under the new name and description and stores the
/// copy without run creation; says "New project created: " with the name.
/// A name in use says "New project name is not unique." (error box with
/// Cancel). Throws EPlovaError with the name rule's or the store's text,
/// or "Failed to make a copy of the project."; nothing of the copy is
/// stored then.
void CopyProjectAs(const TProject &project, const QString &newName, const QString &newDescription);

/// Why the project may not be exported, one reason a line from its status
/// flags; empty when it may.
QString ExportStatusReason(const TProject &project);
