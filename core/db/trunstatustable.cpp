// The store side of the run-status refresh: every project's runs with their
// status read in one pass, the changed status rows written back, and the
// notes of saves that left a project's status for the next refresh.
#include "trunstatustable.h"

#include <db/edbconflict.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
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

QSqlQuery Prepared(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        ThrowDatabaseError(query.lastError(), QStringLiteral("prepare"), sql);
    return query;
}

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
        QSqlQuery rows = Prepared(db, sql);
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

    QSqlQuery rows = Prepared(db, cRunsWithStatus);
    Run(rows);
    TProjectRunStatus project;
    // The project list has a row per distinct substance GUID, NULL being one of them.
    QSet<QString> substances;
    // The runs of a project mostly share their substance: compared before hashed.
    QString lastSubstance;
    bool nullSubstance = false;
    const auto finish = [&] {
        project.ListRows = int(substances.size()) + (nullSubstance ? 1 : 0);
        visit(project);
        project.Runs.clear();
        substances.clear();
        nullSubstance = false;
    };
    bool any = false;
    while (rows.next()) {
        if (rows.value(0).isNull() || !projects.Contains(rows.value(0).toInt()))
            continue;
        const int projectID = rows.value(0).toInt();
        if (any && projectID != project.ProjectID)
            finish();
        any = true;
        project.ProjectID = projectID;
        const QVariant guid = rows.value(2);
        if (guid.isNull())
            nullSubstance = true;
        else if (substances.isEmpty() || guid.toString() != lastSubstance)
            substances.insert(lastSubstance = guid.toString());
        // A run that lacks only its status row is handed over with empty
        // flags: the refresh writes the row anew.
        const bool listed = locations.Contains(rows.value(4).toInt()) && crops.Contains(rows.value(5).toInt())
                            && schemes.Contains(rows.value(6).toInt());
        if (!listed)
            continue;
        TRunStatusRow run;
        run.RunID = rows.value(1).toInt();
        run.SubstanceGUID = guid.toString();
        run.SubstanceCheckSum = rows.value(3).toString();
        run.Incomplete = rows.value(8).toString();
        run.Changed = rows.value(9).toString();
        run.Ambiguous = rows.value(10).toString();
        run.Export = rows.value(11).toString();
        project.Runs.push_back(run);
    }
    if (rows.lastError().isValid())
        ThrowDatabaseError(rows.lastError(), QStringLiteral("fetch"), rows.lastQuery());
    if (any)
        finish();
}

void TRunStatusTable::UpdateRunStatuses(const std::vector<TRunStatusRow> &rows)
{
    if (rows.empty())
        return;
    TDbTransaction transaction(FModule);
    // A run whose status row is missing gets it again.
    QSqlQuery update
        = Prepared(FModule.Database(), QStringLiteral("UPDATE OR INSERT INTO RunStatus (Incomplete, "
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
