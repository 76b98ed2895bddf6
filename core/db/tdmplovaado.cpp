/*
 * Owns one named QIBASE connection and runs the statements, nested transactions and ID numbering
 * of the application database on it. After Connect, Query, SelectValue and Execute run under
 * Watched, which reports a cancelled lock wait as EDbConflict. Within a transaction, IDs come from
 * ranges reserved in SysTables through autonomous transactions, which a rollback does not undo.
 * The outermost commit therefore returns the unused tail, then stages directories, commits and
 * runs the after-commit work; a rollback puts the old SysTables values back and drops that work.
 */
#include "tdmplovaado.h"

#include <db/databaseinuse.h>
#include <db/edbbusy.h>
#include <db/edbconflict.h>
#include <db/retryonce.h>
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>
#include <util/logging.h>

#include <QSqlError>

#include <algorithm>

std::unique_ptr<TdmPlovaADO> dmPlovaADO;

namespace {

// IDs per table that a transaction reserves at first.
constexpr int cReservedIDs = 32;

// Qt keeps connections in a registry by name, so each module needs a name of its own; the first
// gets plova-1.
int NextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

TdmPlovaADO::TdmPlovaADO()
    : FConnectionName(QStringLiteral("plova-%1").arg(NextConnectionNumber()))
{}

TdmPlovaADO::~TdmPlovaADO()
{
    // Qt wants no handle of the connection left in use when it is removed. The close drops FWatch,
    // and its own local handle is gone once it returns.
    CloseDataBasePLOVA();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TdmPlovaADO::Connect(const TDatabaseStore &store)
{
    store.CheckCredentials();
    // A second Connect reuses the registered connection. The false stops Qt from opening it before
    // the store's settings are applied.
    QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
                          ? QSqlDatabase::database(FConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName);
    store.ApplyTo(db);
    FServerStore = store.IsServer();
    qCDebug(lcDatabase) << "opening" << store.Database();
    const bool opened = db.open();
    // The driver needs it only to open: the connection keeps no copy.
    db.setPassword(QString());
    if (!opened) {
        ThrowIfDatabaseInUse(db.lastError().text());
        throw EPlovaError(db.lastError().text());
    }
    // Made only for an open connection, with the timeout set so far.
    FWatch = std::make_unique<TStatementWatch>(db, FLockTimeoutMs);
}

void TdmPlovaADO::SetLockTimeoutMs(int milliseconds)
{
    FLockTimeoutMs = milliseconds;
    // A watch gets its timeout when it is made, so a new value needs a new watch. Before Connect
    // the value is just kept for later.
    if (FWatch)
        FWatch = std::make_unique<TStatementWatch>(Database(), FLockTimeoutMs);
}

void TdmPlovaADO::Watched(const std::function<void()> &statement)
{
    const TStatementWatch::TGuard guard(FWatch.get());
    try {
        statement();
    } catch (const EPlovaError &error) {
        // Cancelled() tells a lock wait that was cut off from other errors, which pass on
        // unchanged. A timeout of 2500 ms is reported as 2.5 s.
        if (guard.Cancelled())
            throw EDbConflict(QStringLiteral("A lock of another user's save was not released within %1 s")
                                  .arg(FLockTimeoutMs / 1000.0),
                              error.Operation(), error.Statement());
        throw;
    }
}

void TdmPlovaADO::Connect(const QString &databaseFile)
{
    Connect(TDatabaseStore::Embedded(databaseFile));
}

bool TdmPlovaADO::Connected() const
{
    return QSqlDatabase::contains(FConnectionName) && Database().isOpen();
}

void TdmPlovaADO::CloseDataBasePLOVA()
{
    if (!QSqlDatabase::contains(FConnectionName))
        return;
    QSqlDatabase db = Database();
    FStatements.SetCaching(false);
    // Rolls back the whole transaction, however deeply it is nested. Ranges reserved by it are not
    // returned on this path, so SysTables keeps them as a gap in the numbering.
    if (FNesting.Active())
        db.rollback();
    FNesting.Clear();
    FCommitWork.Clear();
    ForgetTransaction();
    FWatch.reset();
    db.close();
}

QSqlDatabase TdmPlovaADO::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TdmPlovaADO::BeginTransaction()
{
    // A nested begin only counts a level; the database transaction is started by the outermost
    // one.
    if (!FNesting.Begin())
        return;
    QSqlDatabase db = Database();
    if (!db.transaction()) {
        // Takes back the level just counted, or the next begin would pass for one nested in a
        // transaction that never started.
        FNesting.Clear();
        ThrowDatabaseError(db.lastError(), QStringLiteral("start transaction"));
    }
    FStatements.SetCaching(true);
}

void TdmPlovaADO::CommitTransaction()
{
    if (!FNesting.Commit())
        return;
    QSqlDatabase db = Database();
    // The steps that can fail come before the database commit, so a failure in one of them can
    // still roll everything back.
    try {
        FNesting.RefuseRolledBack();
        // With the statements the transaction has prepared already.
        ReturnUnusedIDs(true);
        FCommitWork.StageDirectories();
    } catch (...) {
        // The reservations were committed on their own, so the rollback below does not undo them;
        // this puts back the values from before.
        ReturnUnusedIDs(false);
        FStatements.SetCaching(false);
        db.rollback();
        FCommitWork.Clear();
        ForgetTransaction();
        throw;
    }
    // The driver's statements belong to the transaction that ends now.
    FStatements.SetCaching(false);
    ForgetTransaction();
    if (!db.commit()) {
        // Fetched before the rollback, which may overwrite the connection's last error.
        const QSqlError error = db.lastError();
        db.rollback();
        FCommitWork.Clear();
        ThrowDatabaseError(error, QStringLiteral("commit"));
    }
    // Cleared only after success: after a failure the sizes stay, so that a repeated attempt
    // reserves enough at its first request.
    FWanted.clear();
    FCommitWork.Finish();
}

void TdmPlovaADO::RollbackTransaction()
{
    if (!FNesting.Rollback())
        return;
    ReturnUnusedIDs(false);
    FStatements.SetCaching(false);
    Database().rollback();
    FCommitWork.Clear();
    ForgetTransaction();
}

void TdmPlovaADO::ForgetTransaction()
{
    // FWanted is left out on purpose, as it has to survive a failed attempt.
    FReserved.clear();
    FClaimedProjects.clear();
    FSavingProject.clear();
}

int TdmPlovaADO::HighestID(const QString &table, const QString &column)
{
    // Without a transaction nothing is reserved: the answer is just the highest ID at this moment,
    // 0 for an empty table.
    if (!InTransaction()) {
        const QVariant highest = SelectValue(HighestIDQuery(table, column));
        return highest.isNull() ? 0 : highest.toInt();
    }
    // The first call for a table in a transaction reserves a range, so even this question moves
    // HighestID on.
    return HighestUsed(table, Reservation(table, column));
}

int TdmPlovaADO::HighestUsed(const QString &table, const TReservation &range)
{
    // Rows above the range's base that this transaction sees are its own.
    const QVariant used = SelectValue(
        QStringLiteral("SELECT max(%2) FROM %1 WHERE %2 > ?").arg(table, range.Column), {range.Base});
    // With base 100 and own rows 101 to 103 the result is 103; without own rows it is 100.
    return std::max(range.Base, used.isNull() ? 0 : used.toInt());
}

TdmPlovaADO::TReservation &TdmPlovaADO::Reservation(const QString &table, const QString &column)
{
    // Ranges are kept by table name alone, so a table must be used with one ID column throughout.
    const auto found = FReserved.find(table);
    if (found != FReserved.end())
        return found->second;
    const auto wanted = FWanted.find(table);
    const int count = std::max(cReservedIDs, wanted == FWanted.end() ? 0 : wanted->second);
    // Its own transaction: the SysTables row is held only while it moves on.
    // Above every ID reserved, and every one in use (rows stored by a
    // program that did not reserve).
    TDataSet reserved;
    RetryingConflicts(
        [&] {
            reserved
                = Query(QStringLiteral(
                            "EXECUTE BLOCK (N INTEGER = ?) RETURNS (WAS INTEGER, TOP INTEGER) AS BEGIN "
                            "IN AUTONOMOUS TRANSACTION DO BEGIN "
                            "UPDATE SysTables s SET HighestID = COALESCE((SELECT max(%2) FROM %1 "
                            "WHERE %2 > COALESCE(s.HighestID, 0)), COALESCE(s.HighestID, 0)) + :N "
                            "WHERE TableName = '%3' RETURNING OLD.HighestID, NEW.HighestID INTO :WAS, :TOP; "
                            "IF (ROW_COUNT = 0) THEN INSERT INTO SysTables (TableName, HighestID) "
                            "VALUES ('%3', (SELECT COALESCE(max(%2), 0) FROM %1) + :N) RETURNING HighestID "
                            "INTO :TOP; "
                            "END SUSPEND; END")
                            .arg(table, column, table.toUpper()),
                        {count});
        },
        FBusyTimeoutMs);
    if (reserved.Field(1).isNull())
        throw EPlovaError(QStringLiteral("No IDs of %1 could be reserved in SysTables").arg(table));
    TReservation range;
    range.Column = column;
    // Null when SysTables had no row for the table or no value in it. It is kept as a QVariant so
    // that a rollback can write the null back.
    range.Was = reserved.Field(0);
    range.Top = reserved.Field(1).toInt();
    // With HighestID 100 and 32 IDs requested, Top is 132 and Base 100, which leaves 101 to 132
    // for this transaction. If a stored row already has ID 110, Top is 142 and Base 110, while Was
    // stays 100.
    range.Base = range.Top - count;
    return FReserved.emplace(table, range).first->second;
}

void TdmPlovaADO::Reserve(const QString &table, const QString &column, int id)
{
    if (!InTransaction())
        return;
    TReservation &range = Reservation(table, column);
    if (id <= range.Top)
        return;
    // The next run of the work reserves what this one needed so far, twice over.
    int &wanted = FWanted[table];
    // Noted before the move below, so it is kept even if that fails. ID 140 above base 100 asks
    // for 80 next time.
    wanted = std::max(wanted, 2 * (id - range.Base));
    // Each move doubles the range: a save of n rows moves HighestID about
    // log2(n / 32) times, each move being a commit of its own.
    const int top = std::max(id, range.Top + std::max(cReservedIDs, range.Top - range.Base));
    // Moves on only if HighestID still equals Top; otherwise the IDs above it belong to somebody
    // else. With base 100 and top 132, ID 140 moves the top to 164, and the move after that goes
    // to 228.
    if (!MoveHighestID(table, range.Top, top))
        throw EDbConflict(QStringLiteral("Another user took IDs of %1 above %2").arg(table).arg(range.Top));
    range.Top = top;
}

bool TdmPlovaADO::MoveHighestID(const QString &table, int from, const QVariant &to)
{
    // Stays 0 when HighestID no longer equals `from`, which the caller sees as false. `to` may be
    // null, which clears the value.
    int moved = 0;
    RetryingConflicts(
        [&] {
            moved = SelectValue(QStringLiteral("EXECUTE BLOCK (F INTEGER = ?, T INTEGER = ?) "
                                               "RETURNS (MOVED INTEGER) AS BEGIN "
                                               "IN AUTONOMOUS TRANSACTION DO BEGIN "
                                               "UPDATE SysTables SET HighestID = :T "
                                               "WHERE TableName = '%1' AND HighestID = :F; "
                                               "MOVED = ROW_COUNT; END SUSPEND; END")
                                    .arg(table.toUpper()),
                                {from, to})
                        .toInt();
        },
        FBusyTimeoutMs);
    return moved > 0;
}

void TdmPlovaADO::ReturnUnusedIDs(bool committing)
{
    // On commit HighestID drops to the highest ID used: with top 132 and IDs used up to 103 it
    // becomes 103. Taken also counts IDs that were recorded but have no row in the table.
    for (auto &[table, range] : FReserved) {
        // A rollback puts back what was there before the range.
        const QVariant highest
            = committing ? QVariant(std::max(range.Taken, HighestUsed(table, range))) : range.Was;
        // Nothing to give back, which saves a commit of its own.
        if (highest == QVariant(range.Top))
            continue;
        try {
            // Top must follow the move: if a later step of the commit fails, the second call with
            // false compares SysTables with it, and would not restore Was from an outdated value.
            if (MoveHighestID(table, range.Top, highest) && committing)
                range.Top = highest.toInt();
        } catch (const EPlovaError &error) {
            // Then the tail just stays unused: another user moves HighestID
            // on right now, or a rollback has a cause of its own.
            const bool busy
                = dynamic_cast<const EDbConflict *>(&error) || dynamic_cast<const EDbBusy *>(&error);
            // Thrown on only while committing, where CommitTransaction turns it into a rollback.
            // During a rollback it would hide the error that caused it.
            if (committing && !busy)
                throw;
        }
    }
}

void TdmPlovaADO::CreateDirectoryAtCommit(const QString &dir)
{
    FCommitWork.AddDirectory(dir);
    // No commit will follow here, so both steps run at once.
    if (!InTransaction()) {
        FCommitWork.StageDirectories();
        FCommitWork.Finish();
    }
}

void TdmPlovaADO::AfterCommit(std::function<void()> action)
{
    FCommitWork.AddAfterCommit(std::move(action));
    if (!InTransaction())
        FCommitWork.Finish();
}

// If HighestID is null or its row is missing, the comparison matches nothing and the maximum of
// the whole table is read. With HighestID 100, rows up to 104 give 104; rows up to 90 only give
// 90, through the second select. RDB$DATABASE has a single row, so one value comes back.
QString TdmPlovaADO::HighestIDQuery(const QString &table, const QString &column)
{
    // COALESCE reads its second value only when the first is null.
    return QStringLiteral(
               "SELECT COALESCE((SELECT max(%2) FROM %1 WHERE %2 >= (SELECT HighestID FROM SysTables "
               "WHERE TableName = '%3')), (SELECT max(%2) FROM %1)) FROM RDB$DATABASE")
        .arg(table, column, table.toUpper());
}

QString TdmPlovaADO::GetDatabaseBoolStr(bool flag)
{
    return flag ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Reads a stored flag: "yes" in any letter case is true, and any other text, an empty one
// included, is false.
bool TdmPlovaADO::SetDatabaseBoolStr(const QString &text)
{
    return text.toUpper() == QLatin1String("YES");
}

void TdmPlovaADO::OpenDataSet(TDataSet &dataSet)
{
    // Closing first lets a data set that is still open be used again with a new statement.
    dataSet.Close();
    dataSet.Open(FStatements, Database());
}

int TdmPlovaADO::Execute(const QString &sql, const QVariantList &values)
{
    int rows = 0;
    Watched([&] {
        // The row count is taken in the callback, from the query that has just run.
        // ClaimProjectChange relies on 0 meaning that no row matched.
        FStatements.Run(Database(), sql, values,
                        [&rows](QSqlQuery &query) { rows = query.numRowsAffected(); });
    });
    return rows;
}

QVariant TdmPlovaADO::SelectValue(const QString &sql, const QVariantList &values)
{
    return Query(sql, values).Field(0);
}

TDataSet TdmPlovaADO::Query(const QString &sql, const QVariantList &values)
{
    TDataSet dataSet(sql);
    dataSet.SetParameters(values);
    Watched([&] { dataSet.Open(FStatements, Database()); });
    return dataSet;
}

// ---- The running transaction's save and the schema version ----

void TdmPlovaADO::ClaimProjectChange(int aProjectID, const QString &aCaption, int &aChangeCount)
{
    if (!InTransaction())
        throw EPlovaError(QStringLiteral("Internal error: a project is saved without a transaction"));
    // A further save of the project in the same transaction must stop here: the stored ChangeCount
    // is already one higher while aChangeCount rises only after the commit, so the update would
    // match no row and look like another user's change.
    if (!FClaimedProjects.insert(aProjectID).second)
        return;
    FSavingProject = aCaption;
    // A concurrent save of the project that is still open makes this wait,
    // and meet an update conflict once that one commits.
    if (Execute(QStringLiteral("UPDATE Projects SET ChangeCount = ChangeCount + 1 "
                               "WHERE ProjectID = ? AND ChangeCount = ?"),
                {aProjectID, aChangeCount})
        == 0)
        throw EPlovaError(QStringLiteral("The project \"%1\" was changed by another user since you opened "
                                         "it. Reload it and make your change again.")
                              .arg(aCaption));
    // Held by reference, so the caller's counter must live until the outermost commit. After a
    // rollback it is unchanged and still matches the stored value, so the save can be tried again.
    AfterCommit([&aChangeCount] { ++aChangeCount; });
}

int TdmPlovaADO::GetDBVersion()
{
    const QVariant version = SelectValue(QStringLiteral("SELECT FIRST 1 DBVERSION FROM SYSDBINFO"));
    // A database without a recorded version counts as version 1.
    return version.isNull() ? 1 : version.toInt();
}

// ---- Identifiers ----

int TdmPlovaADO::GetLastProjectID()
{
    return HighestID(QStringLiteral("Projects"), QStringLiteral("ProjectID"));
}

int TdmPlovaADO::GetLastRunID()
{
    return HighestID(QStringLiteral("Runs"), QStringLiteral("RunID"));
}

int TdmPlovaADO::GetLastApplicationSchemesID()
{
    return HighestID(QStringLiteral("ApplicationSchemes"), QStringLiteral("ApplicationSchemeID"));
}

int TdmPlovaADO::GetLastApplicationID()
{
    return HighestID(QStringLiteral("AbsoluteApplications"), QStringLiteral("AbsoluteApplicationID"));
}

void TdmPlovaADO::UpdateProjectIDinSysTables(int aProjectID)
{
    RecordID(QStringLiteral("Projects"), QStringLiteral("ProjectID"), aProjectID);
}

void TdmPlovaADO::UpdateRunIDinSysTables(int aRunID)
{
    RecordID(QStringLiteral("Runs"), QStringLiteral("RunID"), aRunID);
}

void TdmPlovaADO::UpdateApplicationsinSysTables()
{
    // A transaction's reservations hold every ID it uses.
    if (InTransaction())
        return;
    // SysTables keeps table names in upper case, as the toUpper() calls elsewhere in this module
    // expect.
    Execute(QStringLiteral("update SysTables set HighestID = %1 where TableName = 'APPLICATIONSCHEMES'")
                .arg(GetLastApplicationSchemesID()));
    Execute(QStringLiteral("update SysTables set HighestID = %1 where TableName = 'ABSOLUTEAPPLICATIONS'")
                .arg(GetLastApplicationID()));
}

int TdmPlovaADO::GetLastCFUpstreamCatchmentID()
{
    return HighestID(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"), QStringLiteral("CFID"));
}

void TdmPlovaADO::UpdateCFUpstreamCatchmentInSysTables(int aCFID)
{
    RecordID(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"), QStringLiteral("CFID"), aCFID);
}

void TdmPlovaADO::RecordID(const QString &table, const QString &column, int id)
{
    if (!InTransaction()) {
        Execute(QStringLiteral("update SysTables set HighestID = ? where TableName = ?"),
                {id, table.toUpper()});
        return;
    }
    // Has to come before Taken is set: it widens the range until it holds the ID, and may throw
    // EDbConflict.
    Reserve(table, column, id);
    TReservation &range = Reservation(table, column);
    // IDs may be recorded in any order. The highest one keeps ReturnUnusedIDs from giving it back
    // at commit.
    range.Taken = std::max(range.Taken, id);
}
