// The store side of the run-status refresh: every project's runs with their
// status read in one pass, the changed status rows written back, and the
// notes of saves that left a project's status for the next refresh.
#include "trunstatustable.h"

#include <db/edbconflict.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <db/tpreparedstatements.h>
#include <util/eplovaerror.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

// Every run with its status row, by project and run: the store's index on
// (ProjectID, RunID) gives this order without a sort, so the engine holds
// no copy of the result. The partners a listed run needs are checked
// against the small sets read before.
const QString cRunsWithStatus = QStringLiteral(
    "SELECT r.ProjectID, r.RunID, r.SubstanceGUID, r.SubstanceCheckSum, r.LocationID, r.CropID, "
    "r.ApplicationSchemeID, s.RunID, s.Incomplete, s.Changed, s.Ambiguous, s.Export "
    "FROM Runs r LEFT JOIN RunStatus s ON s.RunID = r.RunID ORDER BY r.ProjectID, r.RunID");

// The runs of one project with their status row, as cRunsWithStatus, and
// in the last column whether GetRuns lists the run: the partners it joins
// looked up for this project's runs alone.
const QString cRunsOfProjectWithStatus = QStringLiteral(
    "SELECT r.ProjectID, r.RunID, r.SubstanceGUID, r.SubstanceCheckSum, r.LocationID, r.CropID, "
    "r.ApplicationSchemeID, s.RunID, s.Incomplete, s.Changed, s.Ambiguous, s.Export, "
    "CASE WHEN EXISTS (SELECT 1 FROM Locations l JOIN WaterLayer w ON w.WaterLayerID = l.WaterLayerID "
    "WHERE l.LocationID = r.LocationID) AND EXISTS (SELECT 1 FROM OrbikCrops c WHERE c.CropID = r.CropID) "
    "AND EXISTS (SELECT 1 FROM AbsoluteApplications a JOIN OrbikPrzmApplicationMethods m "
    "ON m.ApplicationMethodID = a.OrbikPrzmApplicationMethodID "
    "WHERE a.ApplicationsSchemeID = r.ApplicationSchemeID) THEN 1 ELSE 0 END "
    "FROM Runs r LEFT JOIN RunStatus s ON s.RunID = r.RunID WHERE r.ProjectID = ? "
    "AND EXISTS (SELECT 1 FROM Projects p WHERE p.ProjectID = r.ProjectID AND p.Orbik = 'YES') "
    "ORDER BY r.ProjectID, r.RunID");

void Run(QSqlQuery &query)
{
    if (!query.exec())
        ThrowDatabaseError(query.lastError(), QStringLiteral("execute"), query.lastQuery());
}

// The distinct values of the first column, sorted: a few bytes per row,
// as the refresh's memory should not grow much with the store.
class TIntegerSet
{
public:
    TIntegerSet(const QSqlDatabase &db, const QString &sql)
    {
        QSqlQuery rows = PrepareStatement(db, sql);
        Run(rows);
        while (rows.next())
            FValues.push_back(rows.value(0).toInt());
        std::sort(FValues.begin(), FValues.end());
        FValues.erase(std::unique(FValues.begin(), FValues.end()), FValues.end());
        FValues.shrink_to_fit();
    }

    bool Contains(int value) const { return std::binary_search(FValues.begin(), FValues.end(), value); }

private:
    std::vector<int> FValues;
};

} // namespace

namespace {

// Gathers the rows of cRunsWithStatus into projects, handing each over when
// the next one begins.
class TProjectRuns
{
public:
    explicit TProjectRuns(const std::function<void(const TRunStatusTable::TProjectRunStatus &)> &visit)
        : FVisit(visit)
    {}

    /// A row of an ORBIK project's run; `listed`: GetRuns lists the run.
    void Add(const QSqlQuery &rows, bool listed)
    {
        const int projectID = rows.value(0).toInt();
        if (FAny && projectID != FProject.ProjectID)
            Finish();
        FAny = true;
        FProject.ProjectID = projectID;
        const QVariant guid = rows.value(2);
        if (guid.isNull())
            FNullSubstance = true;
        else if (FSubstances.isEmpty() || guid.toString() != FLastSubstance)
            FSubstances.insert(FLastSubstance = guid.toString());
        // A run that lacks only its status row is handed over with empty
        // flags: the refresh writes the row anew.
        if (!listed)
            return;
        TRunStatusTable::TRunStatusRow run;
        run.RunID = rows.value(1).toInt();
        run.SubstanceGUID = guid.toString();
        run.SubstanceCheckSum = rows.value(3).toString();
        run.Incomplete = rows.value(8).toString();
        run.Changed = rows.value(9).toString();
        run.Ambiguous = rows.value(10).toString();
        run.Export = rows.value(11).toString();
        FProject.Runs.push_back(run);
    }

    /// Hands over the last project.
    void End()
    {
        if (FAny)
            Finish();
        FAny = false;
    }

private:
    void Finish()
    {
        FProject.ListRows = int(FSubstances.size()) + (FNullSubstance ? 1 : 0);
        FVisit(FProject);
        FProject.Runs.clear();
        FSubstances.clear();
        FNullSubstance = false;
    }

    const std::function<void(const TRunStatusTable::TProjectRunStatus &)> &FVisit;
    TRunStatusTable::TProjectRunStatus FProject;
    // The project list has a row per distinct substance GUID, NULL being one of them.
    QSet<QString> FSubstances;
    // The runs of a project mostly share their substance: compared before hashed.
    QString FLastSubstance;
    bool FNullSubstance = false;
    bool FAny = false;
};

void ThrowOnFailedFetch(const QSqlQuery &rows)
{
    if (rows.lastError().isValid())
        ThrowDatabaseError(rows.lastError(), QStringLiteral("fetch"), rows.lastQuery());
}

} // namespace

TRunStatusTable::TRunStatusTable(TdmPlovaADO &module)
    : FModule(module)
{}

void TRunStatusTable::ForEachProjectRunStatus(const std::function<void(const TProjectRunStatus &)> &visit)
{
    const QSqlDatabase db = FModule.Database();
    const TIntegerSet projects(db, QStringLiteral("SELECT ProjectID FROM Projects WHERE Orbik = 'YES'"));
    // What GetRuns joins a run to: a location with its water layer, a crop,
    // and an application of its scheme whose method exists.
    const TIntegerSet locations(
        db, QStringLiteral(
                "SELECT l.LocationID FROM Locations l JOIN WaterLayer w ON w.WaterLayerID = l.WaterLayerID"));
    const TIntegerSet crops(db, QStringLiteral("SELECT CropID FROM OrbikCrops"));
    const TIntegerSet schemes(db,
                              QStringLiteral("SELECT a.ApplicationsSchemeID FROM AbsoluteApplications a "
                                             "JOIN OrbikPrzmApplicationMethods m "
                                             "ON m.ApplicationMethodID = a.OrbikPrzmApplicationMethodID"));

    QSqlQuery rows = PrepareStatement(db, cRunsWithStatus);
    Run(rows);
    TProjectRuns collected(visit);
    while (rows.next()) {
        if (rows.value(0).isNull() || !projects.Contains(rows.value(0).toInt()))
            continue;
        collected.Add(rows, locations.Contains(rows.value(4).toInt()) && crops.Contains(rows.value(5).toInt())
                                && schemes.Contains(rows.value(6).toInt()));
    }
    ThrowOnFailedFetch(rows);
    collected.End();
}

void TRunStatusTable::ForEachProjectRunStatus(const std::set<int> &projectIDs,
                                              const std::function<void(const TProjectRunStatus &)> &visit)
{
    QSqlQuery rows = PrepareStatement(FModule.Database(), cRunsOfProjectWithStatus);
    TProjectRuns collected(visit);
    for (const int projectID : projectIDs) {
        rows.bindValue(0, projectID);
        Run(rows);
        while (rows.next())
            collected.Add(rows, rows.value(12).toInt() == 1);
        ThrowOnFailedFetch(rows);
    }
    collected.End();
}

std::set<int> TRunStatusTable::ProjectsOfSubstance(const QString &substanceGUID, int limit)
{
    // Read as the index gives them, without sorting: the reading stops at
    // the limit.
    QSqlQuery rows = PrepareStatement(FModule.Database(),
                                      QStringLiteral("SELECT ProjectID FROM Runs WHERE SubstanceGUID = ?"));
    rows.bindValue(0, substanceGUID);
    Run(rows);
    std::set<int> projects;
    while (int(projects.size()) <= limit && rows.next())
        if (!rows.value(0).isNull())
            projects.insert(rows.value(0).toInt());
    ThrowOnFailedFetch(rows);
    return projects;
}

void TRunStatusTable::UpdateRunStatuses(const std::vector<TRunStatusRow> &rows)
{
    if (rows.empty())
        return;
    TDbTransaction transaction(FModule);
    // A run whose status row is missing gets it again.
    QSqlQuery update
        = PrepareStatement(FModule.Database(), QStringLiteral("UPDATE OR INSERT INTO RunStatus (Incomplete, "
                                                              "Changed, Ambiguous, Export, RunID) "
                                                              "VALUES (?, ?, ?, ?, ?) MATCHING (RunID)"));
    for (const TRunStatusRow &row : rows) {
        update.bindValue(0, row.Incomplete);
        update.bindValue(1, row.Changed);
        update.bindValue(2, row.Ambiguous);
        update.bindValue(3, row.Export);
        update.bindValue(4, row.RunID);
        Run(update);
    }
    transaction.Commit();
}

void TRunStatusTable::MarkRunStatusPending(int aProjectID)
{
    FModule.Execute(
        QStringLiteral(
            "INSERT INTO PendingRunStatus (Token, ProjectID) VALUES (UUID_TO_CHAR(GEN_UUID()), ?)"),
        {aProjectID});
}

std::map<QString, int> TRunStatusTable::PendingRunStatus()
{
    std::map<QString, int> pending;
    TDataSet rows = FModule.Query(QStringLiteral("SELECT Token, ProjectID FROM PendingRunStatus"));
    for (rows.First(); !rows.Eof(); rows.Next())
        pending.emplace(rows.Field(0).toString(), rows.Field(1).toInt());
    return pending;
}

void TRunStatusTable::ClearPendingRunStatus(const std::map<QString, int> &pending)
{
    TDbTransaction transaction(FModule);
    for (const auto &note : pending)
        FModule.Execute(QStringLiteral("DELETE FROM PendingRunStatus WHERE Token = ?"), {note.first});
    transaction.Commit();
}
