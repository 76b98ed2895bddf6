/*
 * Decides whether a database fits this application and, if it is older, takes it step by step to
 * the current schema version. UpdateDB compares versions and asks or informs the user, then
 * Upgrade makes the backup, opens the log and passes each due step's lines and action to
 * TDACDatabase::SingleVersionUpdate, which raises the stored version. Steps that bring reference
 * rows take them from the SQL text in the program's resources. The answer travels back to the
 * connecting code, which closes the database on false.
 */
#include "tfrmdbupdate.h"

#include <DBUpdater/tdacdatabase.h>
#include <db/treferencedata.h>
#include <db/tsqlscript.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/messages.h>

namespace {

// The SQL text the pristine database is made from.
const QString cReferenceScript = QStringLiteral(":/sql/plova_reference.sql");

// A step that gives an existing database a reference table's rows as the
// pristine database has them, taken from the same text, so that the two
// cannot disagree. One statement: the table is never left half replaced.
QStringList ReplaceReferenceRows(const QString &table)
{
    // The trailing space ends the table name, so a table whose name merely starts the same way is
    // not matched.
    const QString insert = QStringLiteral("INSERT INTO %1 ").arg(table);
    QStringList lines{QStringLiteral("EXECUTE BLOCK AS BEGIN"), QStringLiteral("DELETE FROM %1;").arg(table)};
    for (const QString &statement : TSqlScript::ReadStatements(cReferenceScript))
        if (statement.startsWith(insert, Qt::CaseInsensitive))
            lines << statement + QLatin1Char(';');
    // Two lines mean that only the block's head and the DELETE are there; running that would empty
    // the table, so it is refused.
    if (lines.size() == 2)
        throw EPlovaError(QStringLiteral("%1 holds no rows of %2.").arg(cReferenceScript, table));
    // The single marker at the end makes SingleVersionUpdate send everything from EXECUTE BLOCK to
    // END as one statement.
    return lines << QStringLiteral("END") << QStringLiteral("<commit>");
}

// The table as the schema step creates it; the rows (each table's status and
// version) are those the reference data itself brings, so that an upgraded
// database and a new one say the same about their tables.
QStringList ReferenceDataLines()
{
    QStringList lines{
        QStringLiteral("CREATE TABLE ReferenceData (TableName VARCHAR(63) NOT NULL PRIMARY KEY, "
                       "Status VARCHAR(12) NOT NULL, DataVersion INTEGER NOT NULL, "
                       "Meaning VARCHAR(250), RowsCount INTEGER, CheckSum VARCHAR(64))"),
        QStringLiteral("<commit>"), QStringLiteral("ALTER TABLE Projects ADD ExportedReferenceData INTEGER"),
        QStringLiteral("<commit>")};
    // Each row is a statement of its own here, with its own marker; without the markers the
    // INSERTs would be joined into one invalid statement.
    for (const QString &statement : TSqlScript::ReadStatements(cReferenceScript))
        if (statement.startsWith(QLatin1String("INSERT INTO ReferenceData "), Qt::CaseInsensitive))
            lines << statement << QStringLiteral("<commit>");
    return lines;
}

} // namespace

TfrmDBUpdate::TfrmDBUpdate(TLogFactory makeLog, TNotices &notices)
    : FMakeLog(std::move(makeLog))
    , FNotices(notices)
{}

// With the application at version 8, a database at 8 is accepted untouched, one at 9 gives a
// warning and false, and one at 3 is upgraded once the user agrees or the update is forced. False
// makes the caller close the connection.
bool TfrmDBUpdate::UpdateDB(TDACDatabase &database, int aCurrentDBVersion, bool aForceUpdates)
{
    if (aCurrentDBVersion == cCurrentDBVersion)
        return true;
    const QString needsUpdate = VersionText(FApplicationTitle, aCurrentDBVersion);
    if (aCurrentDBVersion > cCurrentDBVersion) {
        FNotices.Warn(needsUpdate);
        return false;
    }
    // Forced, the question's text announces the upgrade before its log opens.
    if (aForceUpdates)
        InfoMes(needsUpdate);
    else if (!Confirm(needsUpdate
                      + QStringLiteral("\rPerforming this update could invalidate all output !\r\r"
                                       "Do you want to continue updating this database ?")))
        return false;
    return Upgrade(database, aCurrentDBVersion);
}

// Meant for versions that differ: an equal one would also get the "needs updating" text.
QString TfrmDBUpdate::VersionText(const QString &applicationTitle, int aDBVersion)
{
    const QString subject = QStringLiteral("The ") + applicationTitle
                            + QStringLiteral(" database with version ") + QString::number(aDBVersion);
    if (aDBVersion > cCurrentDBVersion)
        return subject
               + QStringLiteral(" is too high for this application, try to use a newer "
                                "version of this application and try again.");
    return subject + QStringLiteral(" needs updating to version %1.").arg(cCurrentDBVersion);
}

// The From values run from 1 to 7 without a gap, and the last one plus 1 must equal
// cCurrentDBVersion, or Upgrade never reports completion. A new step therefore needs the next From
// at the end of the list and a raised constant. Step 2 has no lines and only raises the version.
const std::vector<TfrmDBUpdate::TUpdateStep> &TfrmDBUpdate::UpdateSteps()
{
    // Built on the first call and then kept, so the SQL text is read for it once. If building
    // throws, the list stays unset and the next call tries again.
    static const std::vector<TUpdateStep> steps = {
        {1,
         QStringLiteral("Clear project paths"),
         {QStringLiteral("update projects set path='' where projectid in (1,2,3)"),
          QStringLiteral("<commit>")}},
        {2, QStringLiteral("Update project 3"), {}},
        {3,
         QStringLiteral("Change counter of projects"),
         {QStringLiteral("ALTER TABLE Projects ADD ChangeCount INTEGER DEFAULT 0 NOT NULL"),
          QStringLiteral("<commit>")}},
        {4, QStringLiteral("published drift regressions"),
         ReplaceReferenceRows(QStringLiteral("OrbikRegression"))},
        {5,
         QStringLiteral("Export intents"),
         {QStringLiteral("CREATE TABLE ExportIntents (ProjectID INTEGER NOT NULL PRIMARY KEY, "
                         "Generation INTEGER NOT NULL, StagingPath VARCHAR(1024), "
                         "MacroRows BLOB SUB_TYPE BINARY, Finished VARCHAR(3))"),
          QStringLiteral("<commit>")}},
        {cReferenceDataStep, QStringLiteral("Reference-data versions"), ReferenceDataLines(),
         [](QSqlDatabase &connection) {
             // ReferenceData is created and filled by this step's own lines, so work on it has to
             // wait for the action that follows them.
             TReferenceData::WriteChecksums(connection);
         }},
        // Every stored substance starts as not computed: the first refresh
        // computes all projects once.
        {7,
         QStringLiteral("Substance library states"),
         {QStringLiteral(
              "CREATE TABLE SubstanceStates (SubstanceGUID VARCHAR(64) NOT NULL PRIMARY KEY, "
              "Known VARCHAR(3), Incomplete VARCHAR(3), Ambiguous VARCHAR(3), CheckSum VARCHAR(100))"),
          QStringLiteral("<commit>"),
          QStringLiteral("CREATE TABLE PendingRunStatus (Token VARCHAR(36) NOT NULL PRIMARY KEY, "
                         "ProjectID INTEGER NOT NULL)"),
          QStringLiteral("<commit>"),
          QStringLiteral(
              "INSERT INTO SubstanceStates (SubstanceGUID) SELECT DISTINCT SubstanceGUID FROM Runs "
              "WHERE SubstanceGUID IS NOT NULL"),
          QStringLiteral("<commit>")}},
    };
    return steps;
}

bool TfrmDBUpdate::Upgrade(TDACDatabase &database, int aCurrentDBVersion)
{
    // Comes before anything is changed: if the copy fails, the exception leaves here with no step
    // run and no log opened. For a server database the call makes no copy.
    database.CreateDBBackupFile(aCurrentDBVersion);
    const std::unique_ptr<IDBUpdateLog> log = FMakeLog();
    log->SetApplicationTitle(FApplicationTitle);

    int version = aCurrentDBVersion;
    // One pass is enough because the steps stand in ascending order. From version 5, steps 1 to 4
    // are skipped, then 5, 6 and 7 run and leave version 8. A version that no step starts from,
    // such as 0, runs nothing and ends as not complete.
    for (const TUpdateStep &step : UpdateSteps()) {
        if (step.From != version)
            continue;
        const int target = step.From + 1;
        log->AddLine(target, version, false, step.Title);
        // Stays -1 when the step throws; no target has that value, so the log line reads as failed
        // and the loop stops.
        int reached = -1;
        try {
            reached = database.SingleVersionUpdate(step.Lines, step.AfterScript);
        } catch (const EPlovaError &error) {
            LogFailure(QStringLiteral("Database upgrade"), error);
            FNotices.Fail(error.Message());
        }
        log->AddLine(target, reached, true, step.Title);
        if (reached != target)
            break;
        // Moves on only after success, which is what makes the next step match.
        version = reached;
    }

    // Steps finished before a failure keep their raised version in the database, so a later
    // upgrade starts at the step that failed.
    const bool complete = version == cCurrentDBVersion;
    log->AddText(complete ? QStringLiteral("The database upgrade is complete")
                          : QStringLiteral("INTERNAL ERROR: the database upgrade is not complete"));
    // Reached after a failed step too, so the user can read what happened before the result is
    // returned.
    log->Finish();
    return complete;
}
