/*
 * Reads and writes a SQLite file through one named Qt connection, sending its row statements
 * through Execute and the statement cache. Open registers and sets up the connection and turns
 * caching on; closing drops the cached statements first. FNesting decides which begin, commit or
 * rollback reaches the database, and while it is active CloseDataBaseMACRO does nothing. The four
 * writes of runs and applications go to FPlan while one is set, otherwise to the tables.
 */
#include "tdmmacroado.h"

#include <db/edbconflict.h>
#include <export/tmacrorowplan.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

std::unique_ptr<TdmMacroADO> dmMacroADO;

namespace {

const QString cCompound = QStringLiteral("compound");
const QString cMetab = QStringLiteral("metab");

QStringList Columns(const TMacroValues &values)
{
    QStringList columns;
    for (const auto &value : values)
        columns << value.first;
    return columns;
}

// Walks the pairs in the same order as Columns; the positional placeholders meet their values
// through that alone.
QVariantList Values(const TMacroValues &values)
{
    QVariantList list;
    for (const auto &value : values)
        list << value.second;
    return list;
}

// "a = ?" for each column, joined by `separator`.
QString Assignments(const TMacroValues &values, const QString &separator)
{
    QStringList assignments;
    for (const QString &column : Columns(values))
        assignments << column + QStringLiteral(" = ?");
    return assignments.join(separator);
}

// Qt keeps connections by name for the whole process, so a second module under a used name would
// replace the first one's connection.
int NextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

TdmMacroADO::TdmMacroADO()
    : FConnectionName(QStringLiteral("macro-%1").arg(NextConnectionNumber()))
    , FDbDirFileNameExt(ProvideWritableFile(QStringLiteral("MACRO/pest_orbik.mdb")))
{}

// The nesting is cleared first, since CloseDataBaseMACRO would otherwise return early and leave
// the connection open.
TdmMacroADO::~TdmMacroADO()
{
    // No transaction outlives the module.
    FNesting.Clear();
    CloseDataBaseMACRO();
    // Comes after the close has finalized the cached statements: Qt wants no query in use on a
    // connection that is removed.
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TdmMacroADO::OpenDataBaseMACRO()
{
    if (!Open())
        throw EPlovaError(OpenFailure());
}

void TdmMacroADO::CloseDataBaseMACRO()
{
    // The outermost transaction closes the connection when it ends.
    if (FNesting.Active())
        return;
    FStatements.SetCaching(false);
    if (QSqlDatabase::contains(FConnectionName))
        QSqlDatabase::database(FConnectionName, false).close();
}

QSqlDatabase TdmMacroADO::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TdmMacroADO::BeginTransaction()
{
    if (!FNesting.Begin())
        return;
    if (!Database().transaction()) {
        // Otherwise the nesting would count a transaction that never started, and the connection
        // could not be closed.
        FNesting.Clear();
        ThrowDatabaseError(Database().lastError(), QStringLiteral("start transaction"));
    }
}

void TdmMacroADO::CommitTransaction()
{
    if (!FNesting.Commit())
        return;
    QSqlDatabase db = Database();
    // A refusal by RefuseRolledBack and a failed commit both lead to the rollback, so that no
    // transaction is left open, and the caller still gets the error.
    try {
        FNesting.RefuseRolledBack();
        if (!db.commit())
            ThrowDatabaseError(db.lastError(), QStringLiteral("commit"));
    } catch (...) {
        db.rollback();
        throw;
    }
}

void TdmMacroADO::RollbackTransaction()
{
    if (FNesting.Rollback())
        Database().rollback();
}

bool TdmMacroADO::GetEmptyCompoundTable()
{
    return EmptyTable(cCompound);
}

bool TdmMacroADO::GetEmptyMetabTable()
{
    return EmptyTable(cMetab);
}

bool TdmMacroADO::HasColumn(const QString &table, const QString &column) const
{
    return Database().record(table).contains(column);
}

void TdmMacroADO::AppendCompound(const TMacroValues &values)
{
    AppendRow(cCompound, values);
}

qint64 TdmMacroADO::FindMetab(const QString &name)
{
    qint64 row = -1;
    Execute(QStringLiteral("SELECT min(rowid) FROM metab WHERE name = ?"), {name}, [&row](QSqlQuery &query) {
        // min() answers one row even without a match, holding NULL; without the null test that
        // would read as row 0 instead of -1.
        if (query.next() && !query.isNull(0))
            row = query.value(0).toLongLong();
    });
    return row;
}

// Does not look for an existing row of that name: a caller that wants one row per name asks
// FindMetab first.
qint64 TdmMacroADO::AppendMetab(const QString &name)
{
    qint64 row = -1;
    Execute(QStringLiteral("INSERT INTO metab (name) VALUES (?)"), {name},
            [&row](QSqlQuery &query) { row = query.lastInsertId().toLongLong(); });
    return row;
}

void TdmMacroADO::UpdateMetab(qint64 row, const TMacroValues &values)
{
    const QString sql
        = QStringLiteral("UPDATE metab SET %1 WHERE rowid = ?").arg(Assignments(values, QStringLiteral(",")));
    // The row number goes last, as its placeholder follows those of SET. `values` must hold at
    // least one column, or the SET clause is empty and the statement fails.
    Execute(sql, Values(values) << row);
}

void TdmMacroADO::RemoveProjectRuns(const QString &ProjectName)
{
    if (FPlan) {
        FPlan->RemoveProjectRuns(ProjectName);
        return;
    }
    // The applications go first: they are found through the run rows that the second delete
    // removes.
    Execute(QStringLiteral(
                "DELETE FROM applications WHERE RunID IN (SELECT runid FROM run WHERE projectName = ?)"),
            {ProjectName});
    Execute(QStringLiteral("DELETE FROM run WHERE projectName = ?"), {ProjectName});
}

void TdmMacroADO::PostRun(int runid, const TMacroValues &values)
{
    if (FPlan) {
        FPlan->PostRun(runid, values);
        return;
    }
    PostRow(QStringLiteral("run"), {{QStringLiteral("runid"), runid}}, values);
}

void TdmMacroADO::PostApplication(int RunID, int ApplicationNr, double Dose)
{
    if (FPlan) {
        FPlan->PostApplication(RunID, ApplicationNr, Dose);
        return;
    }
    PostRow(QStringLiteral("applications"),
            {{QStringLiteral("RunID"), RunID}, {QStringLiteral("ApplicationNr"), ApplicationNr}},
            {{QStringLiteral("Dose"), Dose}});
}

void TdmMacroADO::RemoveApplications(int RunID)
{
    if (FPlan) {
        FPlan->RemoveApplications(RunID);
        return;
    }
    Execute(QStringLiteral("DELETE FROM applications WHERE RunID = ?"), {RunID});
}

bool TdmMacroADO::Open()
{
    // SQLite would silently create a missing file; MACRO's database belongs to its shell.
    if (!QFileInfo::exists(FDbDirFileNameExt))
        return false;
    // Opening again would close the connection and end its transaction.
    if (Database().isOpen())
        return true;
    QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
                          ? QSqlDatabase::database(FConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(FDbDirFileNameExt);
    // Opening again finalizes the statements of the previous opening.
    FStatements.SetCaching(false);
    if (!db.open())
        return false;
    // A commit survives a power loss: in the rollback journal MACRO's shell
    // reads, the journal's removal is synced with its folder.
    if (!QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = EXTRA"))) {
        db.close();
        return false;
    }
    FStatements.SetCaching(true);
    return true;
}

QString TdmMacroADO::OpenFailure() const
{
    QString text = QStringLiteral("Unable to open MACRO database: ") + FDbDirFileNameExt;
    // A missing file never reached the driver.
    const QString driver = Database().lastError().text();
    if (QFileInfo::exists(FDbDirFileNameExt) && !driver.isEmpty())
        text += QLatin1Char('\n') + driver;
    return text;
}

bool TdmMacroADO::EmptyTable(const QString &table)
{
    // The table names are this module's own constants.
    if (Database().record(table).isEmpty())
        return false;
    Execute(QStringLiteral("DELETE FROM %1").arg(table), {});
    return true;
}

void TdmMacroADO::PostRow(const QString &table, const TMacroValues &keys, const TMacroValues &values)
{
    // Table and column names are this module's own constants; every value is bound.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table, Assignments(values, QStringLiteral(",")),
                                 Assignments(keys, QStringLiteral(" AND ")));
    int updated = 0;
    Execute(sql, Values(values) + Values(keys),
            [&updated](QSqlQuery &query) { updated = query.numRowsAffected(); });
    // SQLite counts matched rows even when their values stay the same, so 0 means that no row has
    // the keys. Dose 0.3 for run 5, application 2 updates with 0.3, 5, 2 and, when nothing
    // matched, inserts 5, 2, 0.3.
    if (updated == 0)
        AppendRow(table, keys + values);
}

void TdmMacroADO::AppendRow(const QString &table, const TMacroValues &values)
{
    const QStringList placeholders(values.size(), QStringLiteral("?"));
    Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, Columns(values).join(','), placeholders.join(',')),
            Values(values));
}

void TdmMacroADO::Execute(const QString &sql, const QVariantList &values,
                          const std::function<void(QSqlQuery &)> &read)
{
    // Calling an empty std::function throws, so the test lets statements without a result go
    // without a reader.
    FStatements.Run(Database(), sql, values, [&read](QSqlQuery &query) {
        if (read)
            read(query);
    });
}
