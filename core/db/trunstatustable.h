// The store side of the run-status refresh: every project's runs with their
// status read in one pass, the changed status rows written back, and the
// notes of saves that left a project's status for the next refresh.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

class TdmPlovaADO;

class TRunStatusTable
{
public:
    explicit TRunStatusTable(TdmPlovaADO &module);
    TRunStatusTable(const TRunStatusTable &) = delete;
    TRunStatusTable &operator=(const TRunStatusTable &) = delete;

    /// The status of one run as the run-status refresh reads and writes it:
    /// the flags as stored texts, or as the texts to store.
    struct TRunStatusRow
    {
        int RunID = 0;
        QString SubstanceGUID;
        QString SubstanceCheckSum;
        QString Incomplete;
        QString Changed;
        QString Ambiguous;
        QString Export;
    };
    /// One project of the project list with the runs GetRuns would list
    /// for it (RunID order, each once), and those that lack only their
    /// status row (flags empty), and its number of rows in the list (one per
    /// substance of its runs).
    struct TProjectRunStatus
    {
        int ProjectID = 0;
        int ListRows = 0;
        std::vector<TRunStatusRow> Runs;
    };
    /// Hands each project of the project list to `visit`, by ProjectID,
    /// reading the store with one statement and holding one project at a time.
    void ForEachProjectRunStatus(const std::function<void(const TProjectRunStatus &)> &visit);
    /// The same for the projects of `projectIDs` of the list alone, with one
    /// statement per project.
    void ForEachProjectRunStatus(const std::set<int> &projectIDs,
                                 const std::function<void(const TProjectRunStatus &)> &visit);
    /// The projects with a run of the substance; reading stops once more
    /// than `limit` are found (then `limit` + 1 of them).
    std::set<int> ProjectsOfSubstance(const QString &substanceGUID, int limit);
    /// Writes the flags of each row into its run's status row, inserting a
    /// missing one, with one prepared statement, in one transaction.
    void UpdateRunStatuses(const std::vector<TRunStatusRow> &rows);
    /// Notes that the project's status rows were written with flags of the
    /// caller's, for the next refresh to compute: a row of its own per call,
    /// so that saves at once never meet on one.
    void MarkRunStatusPending(int aProjectID);
    /// The notes of MarkRunStatusPending: project ID by note.
    std::map<QString, int> PendingRunStatus();
    /// Removes the notes `pending` (as read): those made since stay.
    void ClearPendingRunStatus(const std::map<QString, int> &pending);

private:
    TdmPlovaADO &FModule;
};
