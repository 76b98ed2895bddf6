/*
 * Keeps one named Qt database connection and runs statements on it, with transactions that nest by
 * counting their depth. Only the outermost begin and commit reach the driver; an inner rollback
 * marks the whole transaction as lost. Statements are cached while a transaction runs, and the
 * cache is switched off before the transaction ends. Identifier allocation goes through the
 * SysTables rows, which are brought up to date just before the commit. Directories and actions
 * that belong to a commit wait in FCommitWork and are carried out or dropped with the transaction.
 */
#include "tdmplovaado.h"

#include <db/databaseinuse.h>
#include <db/edbconflict.h>
#include <db/tdatabasestore.h>
#include <util/eplovaerror.h>
#include <util/logging.h>

#include <QSqlError>

std::unique_ptr<TdmPlovaADO> dmPlovaADO;

namespace {

int NextConnectionNumber()
{
    // Qt finds connections by name, and adding one under a name in use replaces the earlier one,
    // so each module object needs a name of its own.
    static int number = 0;
    return ++number;
}

} // namespace

TdmPlovaADO::TdmPlovaADO()
    : FConnectionName(QStringLiteral("plova-%1").arg(NextConnectionNumber()))
{}

TdmPlovaADO::~TdmPlovaADO()
{
    // Closing comes first: Qt wants no handle or query of a connection in use when the connection
    // is removed.
    CloseDataBasePLOVA();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TdmPlovaADO::Connect(const TDatabaseStore &store)
{
    store.CheckCredentials();
    // A connection closed earlier stays registered under its name and is taken up again; the false
    // keeps Qt from opening it before the store's settings are applied.
    QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
                          ? QSqlDatabase::database(FConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName);
    store.ApplyTo(db);
    qCDebug(lcDatabase) << "opening" << store.Database();
    if (!db.open()) {
        // A database held by another program gets its own error from here; other failures fall
        // through to the driver's text.
        ThrowIfDatabaseInUse(db.lastError().text());
        throw EPlovaError(db.lastError().text());
    }
}

void TdmPlovaADO::Connect(const QString &databaseFile)
{
    Connect(TDatabaseStore::Embedded(databaseFile));
}

bool TdmPlovaADO::Connected() const
{
    // The registration is tested first, because before the first Connect there is no connection to
    // ask.
    return QSqlDatabase::contains(FConnectionName) && Database().isOpen();
}

void TdmPlovaADO::CloseDataBasePLOVA()
{
    if (!QSqlDatabase::contains(FConnectionName))
        return;
    QSqlDatabase db = Database();
    // Cached statements go before the rollback and the close, as they belong to the connection
    // that ends here.
    FStatements.SetCaching(false);
    if (FTransactionDepth > 0)
        db.rollback();
    // All transaction state is reset, so that a later Connect on the same object starts at depth 0
    // with no waiting directories, actions or allocations.
    FTransactionDepth = 0;
    FRollbackOnly = false;
    FCommitWork.Clear();
    ForgetTransaction();
    db.close();
}

QSqlDatabase TdmPlovaADO::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TdmPlovaADO::BeginTransaction()
{
    if (FTransactionDepth == 0) {
        QSqlDatabase db = Database();
        // The depth is raised only after the driver has started the transaction, so a failure here
        // leaves it at 0 and needs no matching rollback.
        if (!db.transaction())
            ThrowDatabaseError(db.lastError());
        FRollbackOnly = false;
        FStatements.SetCaching(true);
    }
    ++FTransactionDepth;
}

// Inner calls only lower the depth; the outermost one does the work. Identifiers are recorded and
// directories staged while a failure can still roll back the rows. Then comes the commit, and only
// after it are the staged directories put in place and the actions run. An exception from Finish
// therefore arrives when the rows are already stored.
void TdmPlovaADO::CommitTransaction()
{
    if (FTransactionDepth == 0)
        throw EPlovaError(QStringLiteral("Internal error: commit without a transaction"));
    // Lowered before anything can throw, so a RollbackTransaction that follows a failed outermost
    // commit finds depth 0 and does nothing.
    if (--FTransactionDepth > 0)
        return;
    QSqlDatabase db = Database();
    try {
        if (FRollbackOnly)
            throw EPlovaError(QStringLiteral("Internal error: the transaction was rolled back"));
        // With the statements the transaction has prepared already.
        RecordHighestIDs();
        FCommitWork.StageDirectories();
    } catch (...) {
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
        // The error is copied before the rollback, which may replace the connection's last error.
        const QSqlError error = db.lastError();
        db.rollback();
        FCommitWork.Clear();
        ThrowDatabaseError(error);
    }
    FCommitWork.Finish();
}

void TdmPlovaADO::RollbackTransaction()
{
    if (FTransactionDepth == 0)
        return;
    if (--FTransactionDepth > 0) {
        // An inner level cannot undo its part alone. With depth 2, the inner rollback leaves depth
        // 1 and this mark, and the outer commit then rolls back and throws.
        FRollbackOnly = true;
        return;
    }
    FStatements.SetCaching(false);
    Database().rollback();
    FRollbackOnly = false;
    FCommitWork.Clear();
    ForgetTransaction();
}

void TdmPlovaADO::ForgetTransaction()
{
    FAllocating.clear();
    FClaimedProjects.clear();
}

// Returns the highest number in use, or 0 for a table without rows. Inside a transaction, emplace
// succeeds only for the first call with a table and column, so the locking update runs once per
// pair; outside one, no row is taken.
int TdmPlovaADO::HighestID(const QString &table, const QString &column)
{
    // The first allocation of a table in a transaction takes its SysTables
    // row until the commit: a second saver waits there, and meets an update
    // conflict (retried) once the first has committed.
    if (FTransactionDepth > 0 && FAllocating.emplace(table, column).second)
        Execute(QStringLiteral("UPDATE SysTables SET HighestID = HighestID WHERE TableName = ?"),
                {table.toUpper()});
    const QVariant highest = SelectValue(HighestIDQuery(table, column));
    return highest.isNull() ? 0 : highest.toInt();
}

void TdmPlovaADO::TakeAllocations(const TAllocations &tables)
{
    // In the map's order: savers that take several rows take them alike.
    for (const auto &[table, column] : tables)
        HighestID(table, column);
}

void TdmPlovaADO::RecordHighestIDs()
{
    // Never below what the transaction recorded itself: numbers handed out
    // for rows stored later stay taken.
    for (const auto &[table, column] : FAllocating) {
        // The depth is already 0 when the commit calls this, so HighestID only reads and leaves
        // FAllocating unchanged while the loop walks over it.
        const int highest = HighestID(table, column);
        Execute(QStringLiteral("UPDATE SysTables SET HighestID = ? WHERE TableName = ? "
                               "AND (HighestID IS NULL OR HighestID < ?)"),
                {highest, table.toUpper(), highest});
    }
}

void TdmPlovaADO::CreateDirectoryAtCommit(const QString &dir)
{
    // Outside a transaction there is no commit to wait for, so the directory is staged and put in
    // place at once.
    FCommitWork.AddDirectory(dir);
    if (FTransactionDepth == 0) {
        FCommitWork.StageDirectories();
        FCommitWork.Finish();
    }
}

void TdmPlovaADO::AfterCommit(std::function<void()> action)
{
    FCommitWork.AddAfterCommit(std::move(action));
    if (FTransactionDepth == 0)
        FCommitWork.Finish();
}

// The inner maximum looks only at rows from the recorded number up, which spares reading the whole
// table. With 40 recorded and rows up to 42 it gives 42. When nothing is recorded, or no row
// reaches the recorded number, it is null and the maximum of the whole table is taken.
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

bool TdmPlovaADO::SetDatabaseBoolStr(const QString &text)
{
    // The text is not trimmed: "yes" counts as true, "YES " with a trailing blank as false.
    return text.toUpper() == QLatin1String("YES");
}

void TdmPlovaADO::OpenDataSet(TDataSet &dataSet)
{
    dataSet.Close();
    dataSet.Open(FStatements, Database());
}

int TdmPlovaADO::Execute(const QString &sql, const QVariantList &values)
{
    int rows = 0;
    // The count is read inside the callback, while the executed query is at hand.
    FStatements.Run(Database(), sql, values, [&rows](QSqlQuery &query) { rows = query.numRowsAffected(); });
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
    dataSet.Open(FStatements, Database());
    return dataSet;
}
